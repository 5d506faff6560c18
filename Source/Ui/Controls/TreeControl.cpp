/*
 * Stands between a host's node tree and the platform object that shows it. Queries go to the
 * interface, which is looked up at each call, and give a neutral answer when there is none.
 * Reports come the other way: the handlers here fire their events only while event handlers are
 * enabled, and those that must answer have a default ready.
 */
#include "Ui/Controls/TreeControl.h"

#include "Core/Assert/Assert.h"

namespace zuq::ui
{

TreeControl::TreeControl() = default;

TreeControl::~TreeControl() = default;

TreeControlContextMenuInfo::~TreeControlContextMenuInfo() = default;

TreeControlInterface* TreeControl::treeInterface() const
{
    return dynamic_cast<TreeControlInterface*>(interfacePointer());
}

Guid TreeControl::getNodeImageId(Node const& node) const
{
    // The function's answer is final: even a null Guid from it is returned without asking the
    // interface.
    if (m_nodeImage)
        return m_nodeImage(node);
    auto const* tree = treeInterface();
    if (!assert::check(tree != nullptr, "Tree control interface not set."))
        return {};
    return tree->getNodeImageId(node);
}

bool TreeControl::hasIcons() const
{
    auto const* tree = treeInterface();
    // The check's result guards the call: && stops before a null tree is used.
    return assert::check(tree != nullptr, "Tree control interface not set.") && tree->hasIcons();
}

bool TreeControl::hasCheckboxes() const
{
    auto const* tree = treeInterface();
    return assert::check(tree != nullptr, "Tree control interface not set.") && tree->hasCheckboxes();
}

bool TreeControl::hasEntireTreeBeenBuilt() const
{
    auto const* tree = treeInterface();
    return assert::check(tree != nullptr, "Tree control interface not set.") &&
           tree->hasEntireTreeBeenBuilt();
}

void TreeControl::onUpdateStart()
{
    assert::check(!m_updating, "Update already started.");
    // This is a flag and not a count, so after two starts a single end clears it.
    m_updating = true;
}

void TreeControl::onUpdateEnd()
{
    assert::check(m_updating, "Update not started.");
    m_updating = false;
}

void TreeControl::onNodeSelected(Node& node)
{
    if (eventHandlersEnabled())
        nodeSelectedEvent.fire(node);
}

std::optional<attr::Colour> TreeControl::getNodeTextColour(Node const& node)
{
    if (!eventHandlersEnabled())
        return std::nullopt;
    return nodeTextColourEvent.fireOr(std::optional<attr::Colour>{}, node);
}

void TreeControl::onNodeCheckStateChanged(Node& node, bool checked)
{
    if (eventHandlersEnabled())
        nodeCheckStateChangedEvent.fire(node, checked);
}

std::pair<bool, std::optional<std::string>> TreeControl::onBeginLabelEdit(Node& node)
{
    using Answer = std::pair<bool, std::optional<std::string>>;
    // With handlers disabled the edit may still start, on the text shown. The same pair is the
    // fallback for the event below.
    if (!eventHandlersEnabled())
        return {true, std::nullopt};
    return beginLabelEditEvent.fireOr(Answer{true, std::nullopt}, node);
}

void TreeControl::onEndLabelEdit(Node& node, std::string const& text)
{
    if (eventHandlersEnabled())
        endLabelEditEvent.fire(node, text);
}

bool TreeControl::isCompatibleWith(WindowClass windowClass) const
{
    return windowClass == WindowClass::treeControl;
}

} // namespace zuq::ui
