#pragma once

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Controls/TreeControlInterface.h"

#include <array>
#include <memory>

namespace zuq::platform::windows
{

// The platform object behind a zuq::ui::TreeControl ("SysTreeView32"). It
// keeps the control's settings and forwards every tree operation to its
// engine. A host may derive from it (for instance to supply node icons
// through getNodeImageId and getImageFromId).
template<typename WindowBase, template<typename> class DialogControlBase>
class TreeControl : public DialogControlBase<WindowBase>,
                    public TreeControlWindowsInterface,
                    public virtual zuq::ui::TreeControlInterface
{
public:
    using Node = zuq::node::NodeInterface;
    using Ui = zuq::ui::TreeControlInterface;

    TreeControl() = default;
    ~TreeControl() override = default;

    // TreeControlWindowsInterface
    TreeControlData treeControlData() override
    {
        TreeControlData data;
        data.handle = &platformHandle();
        data.control = this;
        data.uiTree = &m_tree;
        data.sortHook = [this](TVSORTCB& sort) { vSortCallbackSet(sort); };
        data.normalImageListCreated = &m_normalListCreated;
        data.stateImageListCreated = &m_stateListCreated;
        data.treeViewProcedure = this->savedWindowProcedure();
        return data;
    }
    bool isNodePartOfAdditionalSelection(HTREEITEM item) override
    {
        return m_impl.isNodePartOfAdditionalSelection(item);
    }
    void onSelectionChanged(NMTREEVIEWW& notification) override
    {
        m_impl.onSelectionChanged(notification, treeControlData());
    }
    TreeControlImpl& impl() override { return m_impl; }

    // May set the comparator and its parameter before children are sorted.
    virtual void vSortCallbackSet(TVSORTCB& sort)
    {
        (void)sort;
        assert::fail("Not implemented.");
    }

    // zuq::ui::TreeControlInterface
    std::optional<DropInsert> getDropInsertNode(std::optional<zuq::ui::Position> const& position) override
    {
        auto const drop = TreeControlImpl::getDropInsertNode(this->hwnd(), position);
        if (!drop.has_value())
            return std::nullopt;
        return DropInsert{m_impl.getNodeFromTreeItem(this->hwnd(), drop->first), drop->second};
    }
    Node* getNodeUnderCursor() override
    {
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(this->hwnd(), &cursor);
        return getNodeFromPoint({cursor.x, cursor.y});
    }
    Node* getNodeFromPoint(zuq::ui::Position position) override
    {
        auto const item = TreeControlImpl::getItemFromPoint(position, treeControlData());
        return item.has_value() ? m_impl.getNodeFromTreeItem(this->hwnd(), *item) : nullptr;
    }
    bool hasIcons() const override { return (m_flags & iconsShown) != 0; }
    bool hasEntireTreeBeenBuilt() const override { return (m_flags & entireTreeBuilt) != 0; }
    bool isRootNodeShown() const override { return (m_flags & rootNodeShown) != 0; }
    bool hasCheckboxes() const override { return m_impl.hasCheckboxes(platformHandle()); }
    void enableTriStateCheckBoxes() override { m_impl.enableTriStateCheckBoxes(platformHandle()); }
    bool getFlagBit3() const override { return (m_flags & flagBit3) != 0; }
    bool isNodeExpanded(Node const& node) const override
    {
        return m_impl.isNodeExpanded(node, platformHandle());
    }
    void setFlagBit3(bool value) override { value ? setFlags(flagBit3) : clearFlags(flagBit3); }
    bool getFlagBit4() const override { return (m_flags & flagBit4) != 0; }
    std::uint32_t getFlags() const override { return m_flags; }
    void setFlags(std::uint32_t flags) override { m_flags |= flags; }
    void clearFlags(std::uint32_t flags) override { m_flags &= ~flags; }
    Guid getImageIdFromType(std::uint32_t type) const override
    {
        if (!assert::check(type < m_images.size(), "Unknown image type."))
            return m_images[defaultNodeIcon];
        return m_images[type];
    }
    void setImage(std::uint32_t type, Guid const& id) override
    {
        if (assert::check(type < m_images.size(), "Unknown image type."))
            m_images[type] = id;
    }
    void onSelectedNodeIconChanged() override { m_impl.onSelectedNodeIconChanged(treeControlData()); }
    void onNodeIconsChanged(std::set<Node const*> const& nodes) override
    {
        m_impl.onNodeIconsChanged(nodes, treeControlData());
    }
    NodeCheckStateFunction& getNodeCheckStateFunction() override { return m_checkState; }
    void setNodeCheckStateFunction(NodeCheckStateFunction function) override
    {
        m_checkState = std::move(function);
    }
    bool getNodeCheckState(Node const& node, bool& checked) const override
    {
        return m_impl.getNodeCheckState(node, checked, platformHandle());
    }
    bool setNodeCheckState(Node const& node, bool checked, int depth) override
    {
        return m_impl.setNodeCheckState(node, checked, depth, treeControlData());
    }
    void setSorted(bool sorted) override { m_sorted = sorted; }
    bool isSorted() const override { return m_sorted; }
    NodeCompareFunction& getNodeCompareFunction() override { return m_compare; }
    void setNodeCompareFunction(NodeCompareFunction function) override { m_compare = std::move(function); }
    std::uint64_t getMaxPreBuildDepth() const override { return m_maxPreBuildDepth; }
    void setMaxPreBuildDepth(std::uint64_t depth) override { m_maxPreBuildDepth = depth; }
    bool selectNode(Node const& node, bool expand, bool showTopAncestor, bool keepHorizontalPosition) override
    {
        return m_impl.selectNode(node, expand, showTopAncestor, keepHorizontalPosition, treeControlData());
    }
    void resetSelection() override { m_impl.resetSelection(treeControlData()); }
    std::pair<Node*, bool> selectedNode() const override { return m_impl.selectedNode(platformHandle()); }
    bool isMultiSelectionEnabled() const override { return m_impl.isMultiSelectionEnabled(); }
    void enableMultiSelection() override { m_impl.enableMultiSelection(); }
    std::size_t getSelectionCount() const override { return m_impl.getSelectionCount(platformHandle()); }
    std::vector<Node*> getSelectedNodes() const override { return m_impl.getSelectedNodes(platformHandle()); }
    void selectNodes(std::vector<Node*> const& nodes, bool resetFirst, bool redraw) override
    {
        m_impl.selectNodes(nodes, resetFirst, redraw, treeControlData());
    }
    void scrollLeft() override { m_impl.scrollLeft(platformHandle()); }
    std::size_t getDepthOfSelectedNode() const override
    {
        return m_impl.getDepthOfSelectedNode(platformHandle());
    }
    bool deleteNode(Node const& node) override { return m_impl.deleteNode(node, platformHandle()); }
    bool deleteAllNodes() override { return m_impl.deleteAllNodes(treeControlData()); }
    bool insertNode(Node const& parent, Node const& node, std::optional<int> const& position) override
    {
        return m_impl.insertNode(parent, node, position, treeControlData());
    }
    bool rebuildBranch(zuq::node::NodeParentInterface const& branch, std::size_t expandDepth) override
    {
        return m_impl.rebuildBranch(branch, expandDepth, treeControlData());
    }
    void expand(std::size_t depth) override { m_impl.expand(depth, treeControlData()); }
    void expandNode(Node const& node, ExpandCollapseMode mode) override
    {
        m_impl.expandNode(node, mode, platformHandle());
    }
    void updateExpandedStates(Node const* node,
                              std::function<std::optional<bool>(Node const&)> const& isExpanded) override
    {
        m_impl.updateExpandedStates(node, isExpanded, treeControlData());
    }
    void forEachExpandedNode(std::function<void(Node&)> const& function) override
    {
        m_impl.forEachExpandedNode(function, treeControlData());
    }
    void forEachNodeUntil(std::function<bool(Node&, bool)> const& function) override
    {
        m_impl.forEachNodeUntil(function, treeControlData());
    }
    bool startLabelEdit(Node const& node) override { return m_impl.startLabelEdit(node, platformHandle()); }
    void updateCheckboxStates() override { m_impl.updateCheckboxStates(treeControlData()); }
    bool buildNodePath(Node const& node) override { return m_impl.buildNodePath(node, treeControlData()); }
    bool buildFromRoot() override { return m_impl.buildFromRoot(treeControlData()); }
    bool hasNodeBeenBuilt(Node const& node, bool buildIfNeeded) override
    {
        return m_impl.hasNodeBeenBuilt(node, buildIfNeeded, treeControlData());
    }
    void setShowIconOnDragDrop(bool show) override { m_showIconOnDragDrop = show; }
    bool getShowIconOnDragDrop() const override { return m_showIconOnDragDrop; }

    // zuq::ui::WindowInterface
    void attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                bool subclass) override
    {
        WindowBase::attach(handle, uiWindow, subclass);
        m_tree = std::dynamic_pointer_cast<zuq::ui::TreeControl>(uiWindow);
        if (assert::Assert::isEnabled())
            assert::check(m_tree != nullptr, "Not a ui::TreeControl");
        this->vFontSizeAdjust();
        m_itemHeight = static_cast<int>(SendMessageW(this->hwnd(), TVM_GETITEMHEIGHT, 0, 0));
        m_impl.destroyNormalImageListFound(platformHandle());
    }
    void detach(bool destroy, std::function<void()> const& before,
                std::function<void()> const& after) override
    {
        if (assert::check(platformHandle().isValid(), "Not attached to a tree control."))
        {
            releaseItemsAndLists();
            if (m_itemHeight > 0)
                SendMessageW(this->hwnd(), TVM_SETITEMHEIGHT, static_cast<WPARAM>(m_itemHeight), 0);
        }
        WindowBase::detach(destroy, before, after);
        m_tree.reset();
    }
    bool needsEnlargedFont() const override { return true; }
    bool onKeyDown(unsigned key) override
    {
        m_impl.vOnKeyDown(static_cast<int>(key), treeControlData());
        // The engine has toggled the boxes itself: the tree view's own step must not run.
        return !(key == VK_SPACE && hasCheckboxes());
    }
    bool onCharacter(unsigned character) override { return !(character == L' ' && hasCheckboxes()); }
    std::optional<bool> onMouseButtonEvent(zuq::ui::MouseButtonEvent event, unsigned keyFlags,
                                           zuq::ui::Position position) override
    {
        return m_impl.onMouseButtonEvent(event, keyFlags, position, treeControlData());
    }
    std::pair<bool, bool> onContextMenuPreProcess(zuq::ui::Position& position,
                                                  std::unique_ptr<zuq::ui::ContextMenuInfo>& info) override
    {
        return m_impl.onContextMenuPreProcess(position, info, treeControlData());
    }

    // Window's own hooks
    std::optional<LRESULT> onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Items and lists go before the tree view's own clean-up.
        if (message == WM_DESTROY)
            releaseItemsAndLists();
        return m_impl.onWindowMessage(message, wParam, lParam, treeControlData());
    }
    void onGetToolTips(NMTTDISPINFOW& info) override { m_impl.onGetToolTips(info, treeControlData()); }

private:
    WindowHandle& platformHandle() const
    {
        return static_cast<WindowHandle&>(const_cast<TreeControl*>(this)->getWindowHandle());
    }
    void releaseItemsAndLists()
    {
        deleteAllNodes();
        TreeControlData const data = treeControlData();
        m_impl.vImageListsDestroyIfCreated(data);
        m_impl.destroyTreeViewCheckBoxList(platformHandle());
    }

    std::shared_ptr<zuq::ui::TreeControl> m_tree;
    std::uint32_t m_flags = 0;
    int m_itemHeight = 0;
    bool m_sorted = false;
    bool m_normalListCreated = false;
    bool m_stateListCreated = false;
    NodeCompareFunction m_compare;
    std::uint64_t m_maxPreBuildDepth = 0;
    NodeCheckStateFunction m_checkState;
    std::array<Guid, 3> m_images{};
    bool m_showIconOnDragDrop = true;
    mutable TreeControlImpl m_impl;
};

} // namespace zuq::platform::windows
