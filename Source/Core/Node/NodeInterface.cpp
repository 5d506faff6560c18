/*
 * Defines the virtual destructor that makes nodes polymorphic, as dynamic_cast requires.
 */
#include "Core/Node/NodeInterface.h"

namespace zuq::node
{

NodeInterface::~NodeInterface() = default;

} // namespace zuq::node
