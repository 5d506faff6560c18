#pragma once

#include "Core/Node/NodeInterface.h"

#include <cstddef>
#include <optional>
#include <typeinfo>
#include <vector>

namespace zuq::platform::windows::tree
{

// Casts nodes to NodeParentInterface for one build. The cast crosses from
// the virtual base to a sibling interface, and type names are compared as
// strings across modules, so a dynamic cast costs more than inserting the
// item. The answer depends only on the node's dynamic type and where the
// NodeInterface part lies in it, so it is worked out once for each such
// pair. Kept no longer than one build: a type's identity may be reused once
// the module that held it is gone.
class NodeParentCasts
{
public:
    zuq::node::NodeParentInterface const* cast(zuq::node::NodeInterface const& node);

private:
    // One dynamic type, and where the node's NodeInterface part lies from
    // the object's start; the parent part lies `toParent` bytes from that
    // part, or there is none.
    struct Known
    {
        std::type_info const* type = nullptr;
        std::ptrdiff_t fromTop = 0;
        std::optional<std::ptrdiff_t> toParent;
    };
    // A few types make a tree; past this many, the others are cast each time.
    static constexpr std::size_t s_maxKnown = 16;
    std::vector<Known> m_known;
};

} // namespace zuq::platform::windows::tree
