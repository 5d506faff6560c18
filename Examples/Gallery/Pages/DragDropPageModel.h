#pragma once

#include "Core/Node/NodeInterface.h"

#include <memory>
#include <string>
#include <vector>

namespace zuq::gallery
{

// A node of the page's tree: a name and the children it owns.
class MovableNode : public zuq::node::NodeParentInterface, public zuq::node::NodeLeafInterface
{
public:
    MovableNode(std::string name, MovableNode* parent)
        : m_name(std::move(name))
        , m_parent(parent)
    {
    }
    MovableNode& add(std::string name);
    zuq::node::NodeInterface* getChild(std::size_t index) const override;
    std::size_t getChildCount() const override { return m_children.size(); }
    zuq::node::NodeParentInterface* getParent() const override { return m_parent; }
    std::string const& name() const { return m_name; }
    // Moves `node` beside `target` (after it when `after`); false when the
    // node would go below itself.
    static bool move(MovableNode& node, MovableNode& target, bool after);

private:
    bool isAncestorOf(MovableNode const& node) const;

    std::string m_name;
    MovableNode* m_parent;
    std::vector<std::unique_ptr<MovableNode>> m_children;
};

} // namespace zuq::gallery
