#pragma once

#include "Core/Attributes/Colour.h"
#include "Core/Id/Guid.h"
#include "Ui/Controls/TreeControlInterface.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"
#include "Ui/Menu/ContextMenuInfo.h"
#include "Ui/Window/EventHandlerResult.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace zuq::ui
{

// A tree control over a host's node tree. The host sets the root node and
// the control's settings through its interface, then calls buildFromRoot.
// The control never owns a node: the root and every shown node must outlive
// their items (delete or rebuild the items first).
class ZUQ_UI_API TreeControl : public DialogControl
{
public:
    using Node = zuq::node::NodeInterface;

    TreeControl();
    ~TreeControl() override;

    // Null when the interface is not a tree control's.
    TreeControlInterface* treeInterface() const;

    // The node whose children are the tree; null until set (not owned).
    Node* getRootNode() const { return m_root; }
    void setRootNode(Node* root) { m_root = root; }

    // Icons: the node-image function when set, else the interface's answer.
    // Without either, asserts "Tree control interface not set." and answers a null Guid.
    void setNodeImageFunction(std::function<Guid(Node const&)> function)
    {
        m_nodeImage = std::move(function);
    }
    Guid getNodeImageId(Node const& node) const;

    // Asked of the interface; each asserts "Tree control interface not set."
    // and answers false when there is none.
    bool hasIcons() const;
    bool hasCheckboxes() const;
    bool hasEntireTreeBeenBuilt() const;

    // While an update runs, the tree draws and answers texts plainly.
    void onUpdateStart(); // asserts "Update already started." when one runs
    void onUpdateEnd();   // asserts "Update not started." when none runs
    bool isUpdateStarted() const { return m_updating; }

    // Handlers, called by the platform; each fires its event.
    virtual void onNodeSelected(Node& node);
    virtual std::optional<attr::Colour> getNodeTextColour(Node const& node);
    virtual void onNodeCheckStateChanged(Node& node, bool checked);
    // {the edit may start, the text to edit instead of the shown one}
    virtual std::pair<bool, std::optional<std::string>> onBeginLabelEdit(Node& node);
    virtual void onEndLabelEdit(Node& node, std::string const& text);

    bool isCompatibleWith(WindowClass windowClass) const override;

    EventHandlerContainer<void(Node&)> nodeSelectedEvent;
    EventHandlerContainer<void(Node&)> nodeDeselectedEvent;
    EventHandlerContainer<EventHandlerResult(Node&)> nodeDoubleClickedEvent;
    EventHandlerContainer<std::string(Node const&)> nodeToolTipEvent;
    EventHandlerContainer<std::string(Node const&)> nodeTextEvent; // UTF-8
    EventHandlerContainer<bool(Node const&)> nodeBoldEvent;
    EventHandlerContainer<std::optional<attr::Colour>(Node const&)> nodeTextColourEvent;
    EventHandlerContainer<void(Node&, bool)> nodeCheckStateChangedEvent; // true: checked
    EventHandlerContainer<void(Node&)> nodeExpandingEvent;
    EventHandlerContainer<void(Node&)> nodeCollapsingEvent;
    EventHandlerContainer<std::pair<bool, std::optional<std::string>>(Node&)> beginLabelEditEvent;
    EventHandlerContainer<void(Node&, std::string const&)> endLabelEditEvent;
    EventHandlerContainer<void(Node const&)> labelEditCancelledEvent;

private:
    Node* m_root = nullptr;
    std::function<Guid(Node const&)> m_nodeImage;
    bool m_updating = false;
};

// The context menu of a tree control is for this node (may be null).
class ZUQ_UI_API TreeControlContextMenuInfo : public ContextMenuInfo
{
public:
    explicit TreeControlContextMenuInfo(zuq::node::NodeInterface* node)
        : m_node(node)
    {
    }
    ~TreeControlContextMenuInfo() override;
    zuq::node::NodeInterface* getNode() const { return m_node; }

private:
    zuq::node::NodeInterface* m_node;
};

} // namespace zuq::ui
