/*
 * Keeps a tree in which a parent owns its children and a child points back to its parent, and
 * moves a node together with its subtree. Nodes keep their address through a move, since only the
 * owning pointer changes hands.
 */
#include "Pages/DragDropPageModel.h"

#include <algorithm>

namespace zuq::gallery
{

MovableNode& MovableNode::add(std::string name)
{
    m_children.push_back(std::make_unique<MovableNode>(std::move(name), this));
    return *m_children.back();
}

zuq::node::NodeInterface* MovableNode::getChild(std::size_t index) const
{
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

bool MovableNode::isAncestorOf(MovableNode const& node) const
{
    for (MovableNode const* parent = node.m_parent; parent != nullptr; parent = parent->m_parent)
        if (parent == this)
            return true;
    return false;
}

bool MovableNode::move(MovableNode& node, MovableNode& target, bool after)
{
    MovableNode* const from = node.m_parent;
    MovableNode* const to = target.m_parent;
    // A node without a parent can be neither moved nor dropped beside. The ancestor test prevents
    // a cycle of nodes owning each other.
    if (from == nullptr || to == nullptr || &node == &target || node.isAncestorOf(target))
        return false;
    auto const owned =
        std::ranges::find_if(from->m_children, [&](auto const& child) { return child.get() == &node; });
    std::unique_ptr<MovableNode> moving = std::move(*owned);
    from->m_children.erase(owned);
    // Searched only after the erase, which shifts positions when both share a parent. Moving A
    // after C in A B C leaves B C, finds C at 1 and inserts at 2.
    auto const at =
        std::ranges::find_if(to->m_children, [&](auto const& child) { return child.get() == &target; });
    moving->m_parent = to;
    to->m_children.insert(after ? at + 1 : at, std::move(moving));
    return true;
}

} // namespace zuq::gallery
