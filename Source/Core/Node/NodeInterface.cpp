#include "Core/Node/NodeInterface.h"

namespace zuq::node
{

NodeInterface::~NodeInterface() = default;

std::optional<std::size_t> NodeParentInterface::getIndexOfChild(NodeInterface const& child) const
{
    std::size_t const count = getChildCount();
    for (std::size_t index = 0; index < count; ++index)
        if (getChild(index) == &child)
            return index;
    return std::nullopt;
}

} // namespace zuq::node
