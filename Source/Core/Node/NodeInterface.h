#pragma once

#include "Core/Export.h"

#include <cstddef>

namespace zuq::node
{

class NodeParentInterface;

// One node of a tree that a host shows in a tree control. The host owns its
// nodes; controls keep pointers to them only while they are shown, so a host
// deletes or rebuilds a node's items before it frees the node. Nodes are
// told apart by dynamic cast to the two interfaces below.
class ZUQ_CORE_API NodeInterface
{
public:
    virtual ~NodeInterface();
};

// A node with children, numbered from 0.
class ZUQ_CORE_API NodeParentInterface : public virtual NodeInterface
{
public:
    // The child at `index`; null when there is none.
    virtual NodeInterface* getChild(std::size_t index) const = 0;
    virtual std::size_t getChildCount() const = 0;
    // Called once before the children of one level are counted and fetched;
    // a host that makes its children lazily makes them here.
    virtual void prepareChildren() const {}
};

// A node with a parent.
class ZUQ_CORE_API NodeLeafInterface : public virtual NodeInterface
{
public:
    // Null at the top of the tree.
    virtual NodeParentInterface* getParent() const = 0;
};

} // namespace zuq::node
