#include "Platform/Windows/Window/Controls/TreeControl/NodeParentCasts.h"

#include <new>

namespace zuq::platform::windows::tree
{

zuq::node::NodeParentInterface const* NodeParentCasts::cast(zuq::node::NodeInterface const& node)
{
    using Parent = zuq::node::NodeParentInterface;
    std::type_info const* type = &typeid(node);
    auto const* at = reinterpret_cast<char const*>(&node);
    void const* const top = dynamic_cast<void const*>(&node);
    std::ptrdiff_t const fromTop = at - static_cast<char const*>(top);
    for (Known const& known : m_known)
        if (known.type == type && known.fromTop == fromTop)
            return known.toParent.has_value()
                       ? std::launder(reinterpret_cast<Parent const*>(at + *known.toParent))
                       : nullptr;
    auto const* parent = dynamic_cast<Parent const*>(&node);
    if (m_known.size() < s_maxKnown)
        m_known.push_back({type, fromTop,
                           parent != nullptr
                               ? std::optional<std::ptrdiff_t>(reinterpret_cast<char const*>(parent) - at)
                               : std::nullopt});
    return parent;
}

} // namespace zuq::platform::windows::tree
