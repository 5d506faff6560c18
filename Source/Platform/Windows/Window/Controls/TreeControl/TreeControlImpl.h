#pragma once

#include "Core/Id/Guid.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlData.h"
#include "Platform/Windows/Export.h"
#include "Ui/Controls/TreeControlInterface.h"
#include "Ui/Geometry.h"
#include "Ui/Window/Input.h"

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zuq
{
class Image;
}

namespace zuq::node
{
class NodeInterface;
class NodeParentInterface;
} // namespace zuq::node

namespace zuq::ui
{
class ContextMenuInfo;
}

namespace zuq::platform::windows
{

namespace tree
{
class NodeParentCasts;
}

// The tree-view engine over zuq::node trees. Items keep no text (they ask
// for it on demand) and carry their node in the item parameter, or one of
// two markers: a dummy child that gives an unbuilt item its expand button,
// and the bold placeholder that ends a level whose building ran out of time.
// Marker items are never handed out as nodes.
class ZUQ_PLATFORM_API TreeControlImpl
{
public:
    using Node = zuq::node::NodeInterface;
    using NodeParent = zuq::node::NodeParentInterface;
    using Mode = zuq::ui::TreeControlInterface::ExpandCollapseMode;

    enum class ImageListType : int
    {
        normal = 0, // TVSIL_NORMAL
        state = 1,  // TVSIL_STATE
    };

    // Item parameters that are no node.
    static constexpr LPARAM dummyChildMarker = -1;
    static constexpr LPARAM continueBuildMarker = -2;
    // How long one level may take to build before it ends in the placeholder.
    static constexpr ULONGLONG levelBuildLimitMs = 2000;

    TreeControlImpl();
    TreeControlImpl(TreeControlImpl const&) = delete;
    TreeControlImpl& operator=(TreeControlImpl const&) = delete;
    virtual ~TreeControlImpl();

    virtual void vOnKeyDown(int key, TreeControlData const& data);
    virtual std::pair<bool, bool> onContextMenuPreProcess(zuq::ui::Position& position,
                                                          std::unique_ptr<zuq::ui::ContextMenuInfo>& info,
                                                          TreeControlData const& data);
    virtual void onSelectedNodeIconChanged(TreeControlData const& data);
    virtual bool getNodeCheckState(Node const& node, bool& checked, WindowHandle const& handle);
    virtual bool setNodeCheckState(Node const& node, bool checked, int depth, TreeControlData const& data);
    virtual bool selectNode(Node const& node, bool expand, bool showTopAncestor, bool keepHorizontalPosition,
                            TreeControlData const& data);
    virtual void resetSelection(TreeControlData const& data);
    virtual std::pair<Node*, bool> selectedNode(WindowHandle const& handle);
    virtual std::size_t getDepthOfSelectedNode(WindowHandle const& handle);
    virtual bool deleteNode(Node const& node, WindowHandle const& handle);
    virtual bool deleteAllNodes(TreeControlData const& data);
    virtual bool insertNode(Node const& parent, Node const& node, std::optional<int> const& position,
                            TreeControlData const& data);
    virtual bool rebuildBranch(NodeParent const& branch, std::size_t expandDepth,
                               TreeControlData const& data);
    virtual void expand(std::size_t depth, TreeControlData const& data);
    virtual void expandNode(Node const& node, Mode mode, WindowHandle const& handle);
    virtual void forEachExpandedNode(std::function<void(Node&)> const& function, TreeControlData const& data);
    virtual bool startLabelEdit(Node const& node, WindowHandle const& handle);
    virtual void updateCheckboxStates(TreeControlData const& data);
    virtual void enableTriStateCheckBoxes(WindowHandle const& handle);
    virtual bool buildNodePath(Node const& node, TreeControlData const& data);
    virtual bool buildFromRoot(TreeControlData const& data);
    virtual bool hasNodeBeenBuilt(Node const& node, bool buildIfNeeded, TreeControlData const& data);
    virtual void vImageListsDestroyIfCreated(TreeControlData const& data);
    virtual bool hasCheckboxes(WindowHandle const& handle);
    virtual bool isNodeExpanded(Node const& node, WindowHandle const& handle);
    // TVN_ITEMEXPANDINGW with TVE_EXPAND, when the tree is built level by level.
    virtual void vOnTreeItemExpand(HTREEITEM item, TreeControlData const& data);
    virtual void vBitmapDelete(HBITMAP bitmap);
    virtual std::optional<std::size_t> iImageListIconAdd(Guid const& id, ImageListType type,
                                                         TreeControlData const& data);

    // Selection (the emulated multi-selection beside the tree view's caret).
    bool isMultiSelectionEnabled() const { return m_multiSelection; }
    void enableMultiSelection() { m_multiSelection = true; }
    std::size_t getSelectionCount(WindowHandle const& handle);
    std::vector<Node*> getSelectedNodes(WindowHandle const& handle);
    void selectNodes(std::vector<Node*> const& nodes, bool resetFirst, bool redraw,
                     TreeControlData const& data);
    bool isNodePartOfAdditionalSelection(HTREEITEM item) const;
    // TVN_SELCHANGEDW.
    void onSelectionChanged(NMTREEVIEWW& notification, TreeControlData const& data);
    // First look at the tree view's messages; an answer ends the message.
    std::optional<LRESULT> onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                           TreeControlData const& data);
    void scrollLeft(WindowHandle const& handle);

    // Walks and expansion states.
    void updateExpandedStates(Node const* node,
                              std::function<std::optional<bool>(Node const&)> const& isExpanded,
                              TreeControlData const& data);
    void forEachNodeUntil(std::function<bool(Node&, bool)> const& function, TreeControlData const& data);
    static void expandNode(HTREEITEM item, Mode mode, WindowHandle const& handle);

    // Check boxes. NM_CLICK of the tree view (the engine handles box clicks
    // itself before the tree view sees them; this is the fallback route).
    void onCheckBoxClicked(TreeControlData const& data);
    bool isTriStateEnabled() const { return m_triState; }

    // Input and tooltips.
    std::optional<bool> onMouseButtonEvent(zuq::ui::MouseButtonEvent event, unsigned keyFlags,
                                           zuq::ui::Position const& position, TreeControlData const& data);
    void onGetToolTips(NMTTDISPINFOW& info, TreeControlData const& data);
    // {item, the drop goes after it}; empty over no item. `position` defaults to the cursor.
    static std::optional<std::pair<HTREEITEM, bool>>
    getDropInsertNode(HWND hwnd, std::optional<zuq::ui::Position> position);
    static void drawDropIndicatorLine(HWND hwnd, std::optional<zuq::ui::Position> position);
    static void drawLine(HTREEITEM item, bool after, HWND hwnd);
    static void clearLine(HWND hwnd);
    static std::pair<int, int> getNodeLine(HWND hwnd, HTREEITEM item);

    // Items and nodes.
    HTREEITEM hItemFind(Node const& node, WindowHandle const& handle) const;
    // The node's item when it is `item` or lies below it; null otherwise.
    HTREEITEM hItemFindInSubTree(HTREEITEM item, Node const& node, WindowHandle const& handle) const;
    HTREEITEM findTreeItemFromNode(Node const& node, TreeControlData const& data);
    static std::size_t iItemDepth(HTREEITEM item, WindowHandle const& handle);
    static std::optional<HTREEITEM> getItemFromPoint(zuq::ui::Position position, TreeControlData const& data);
    // The node of an item; null for marker items, for no item and for an
    // item that other code put into the tree view.
    Node* getNodeFromTreeItem(HWND hwnd, HTREEITEM item) const;
    // The node that `param`, the parameter of `item`, holds when this engine
    // shows that node at that very item; null for 0, the markers, any other
    // value, and a node's value on an item other code inserted.
    Node* nodeFromParam(LPARAM param, HTREEITEM item) const;
    // For comparators, which are handed parameters but no items: the node
    // `param` holds when it is one of the nodes this engine shows. An item
    // other code inserted with such a value is compared as that node.
    Node* nodeFromComparedParam(LPARAM param) const;

    // Icons.
    // Removes and destroys a normal image list the tree view had before it was attached.
    void destroyNormalImageListFound(WindowHandle const& handle);
    // The list the tree view made for its own check boxes is its owner's to free.
    void destroyTreeViewCheckBoxList(WindowHandle const& handle);
    std::shared_ptr<zuq::Image> getImageFromTypeAndImageListIndex(ImageListType type, int index) const;
    void onNodeIconsChanged(std::set<Node const*> const& nodes, TreeControlData const& data);

    // The placeholder's text, process-wide (UTF-8).
    static void vFuncNodeContinueBuildDescriptionSet(std::function<std::string()> function);
    // Asserts "s_funcNodeContinueBuildDescription not set." and answers "" when none is set.
    static std::string sNodeContinueBuildDescription();

    // Items of our own (nodes and markers) that the engine keeps books on.
    std::size_t trackedItemCount() const { return m_items.size(); }

private:
    struct IconCacheEntry
    {
        std::map<ImageListType, std::optional<int>> indexes;
        std::shared_ptr<zuq::Image> image;
    };
    // Where a level that ran out of time goes on.
    struct Continuation
    {
        NodeParent const* parent = nullptr;
        HTREEITEM parentItem = nullptr;
        std::size_t nextIndex = 0;
        std::size_t depth = 0;
    };

    // Building.
    // `lastBuilt`: the level's last item so far, after which the new ones go
    // (found by a walk when a later index is built without it).
    bool boNodeBuildChildren(NodeParent const& parent, HTREEITEM parentItem, std::size_t firstIndex,
                             std::size_t depth, TreeControlData const& data, HTREEITEM lastBuilt = nullptr);
    bool boSubTreeBuild(NodeParent const& parent, HTREEITEM parentItem, std::size_t depth,
                        TreeControlData const& data);
    // The body of boSubTreeBuild, with the casts of the whole build.
    bool buildSubTree(NodeParent const& parent, HTREEITEM parentItem, std::size_t depth,
                      TreeControlData const& data, tree::NodeParentCasts& casts);
    // Inserts `children` in their order after `lastBuilt` (null: the level is new); answers their
    // items, null for one that could not be inserted.
    std::vector<HTREEITEM> insertLevel(std::vector<Node*> const& children, HTREEITEM parentItem,
                                       HTREEITEM lastBuilt, TreeControlData const& data);
    HTREEITEM insertNode(TVINSERTSTRUCTW& insert, Node const& node, HTREEITEM parentItem,
                         std::optional<int> const& position, TreeControlData const& data);
    // What every item of a level shows besides its text, read once a level.
    struct ItemLook
    {
        bool checkBoxes = false;
        bool icons = false;
    };
    ItemLook itemLook(TreeControlData const& data);
    // Inserts at the place that `insert` names already.
    HTREEITEM insertNode(TVINSERTSTRUCTW& insert, Node const& node, HTREEITEM parentItem,
                         ItemLook const& look, TreeControlData const& data);
    HTREEITEM insertMarker(TreeControlData const& data, HTREEITEM parentItem, HTREEITEM after, LPARAM marker,
                           bool bold);
    void sortChildren(HTREEITEM item, TreeControlData const& data);
    static int CALLBACK nodesCompareFunc(LPARAM first, LPARAM second, LPARAM sortParam);
    void continueBuild(HTREEITEM placeholder, TreeControlData const& data);
    // Posted to the tree view when a placeholder is expanded.
    static UINT continueBuildMessage();
    // Deletes an item and forgets it and its subtree in the books, the
    // selection and the anchor; the forgotten additionally selected nodes
    // are added to `deselected` when given.
    bool deleteItem(HWND hwnd, HTREEITEM item, std::vector<Node*>* deselected = nullptr);
    void forgetSubtree(HWND hwnd, HTREEITEM item, std::vector<Node*>* deselected);
    void forgetAllItems();

    // Expansion and walks.
    void expandNode(HTREEITEM item, std::size_t depth, WindowHandle const& handle);

    // Selection.
    void clearAdditionalSelection(HWND hwnd, bool report, TreeControlData const& data);
    bool moveCaretWithinSelection(HTREEITEM item, TreeControlData const& data);
    std::optional<LRESULT> onLeftButtonDown(LPARAM lParam, TreeControlData const& data);
    std::optional<LRESULT> onRightButtonDown(LPARAM lParam, TreeControlData const& data);
    bool addOrRemoveMultiSelectionNode(HTREEITEM item, TreeControlData const& data);
    bool selectRangeStartingFromLastSelectedItem(HTREEITEM item, TreeControlData const& data);
    static std::set<HTREEITEM> getVisibleItemsWithinGivenRange(HWND hwnd, HTREEITEM from, HTREEITEM to);
    std::set<HTREEITEM> getAllSelectedItems(HWND hwnd) const;
    static void ensureThatTreeItemIsVisible(HWND hwnd, HTREEITEM item, bool keepHorizontalPosition);
    void reportSelected(Node* node, TreeControlData const& data);
    void reportDeselected(Node* node, TreeControlData const& data);

    // Check boxes.
    std::optional<LRESULT> onStateIconClick(LPARAM lParam, TreeControlData const& data);
    bool boNodeCheckStateSet2(HTREEITEM item, bool checked, int depth, TreeControlData const& data);
    void vCheckStatesUpdateTraverse(HTREEITEM item, TreeControlData const& data);
    void updateNonLeafNodesCheckBoxStatesWhenPartialCheckBoxesEnabled(TreeControlData const& data);
    void setCheckBoxStateForNodeToBeAdded(Node const& node, TVITEMEXW& item, TreeControlData const& data);
    void onItemCheckBoxClicked(HTREEITEM item, TreeControlData const& data);
    zuq::ui::CheckState getItemCheckState(HWND hwnd, HTREEITEM item) const;
    void setTreeItemCheckState(HTREEITEM item, zuq::ui::CheckState state, bool report,
                               TreeControlData const& data);
    void onChildNodeCheckStateChanged(HTREEITEM parent, HTREEITEM child, zuq::ui::CheckState childState,
                                      TreeControlData const& data);
    void updateChildNodeCheckBoxStates(bool checked, HTREEITEM item, TreeControlData const& data);
    bool writeStateImage(HWND hwnd, HTREEITEM item, UINT stateImage, TreeControlData const& data);
    void addIndeterminateImage(HWND hwnd);
    void restorePendingCheckStates(TreeControlData const& data);
    static UINT restoreCheckStatesMessage();

    // Image lists.
    void createImageLists(TreeControlData const& data);
    void addIconOrBlank(Guid const& id, ImageListType type, TreeControlData const& data);
    std::optional<std::size_t> iImageListIconAdd(Node const& node, ImageListType type,
                                                 TreeControlData const& data);
    std::optional<std::size_t> iImageListBlankAdd(ImageListType type, WindowHandle const& handle);
    HIMAGELIST hImageList(ImageListType type, WindowHandle const& handle) const;
    void vImageListDestroyIfCreated(WindowHandle const& handle, bool created, std::uint64_t listType);
    int nodeImageIndex(Node const& node, TreeControlData const& data);

    std::map<Guid, IconCacheEntry> m_iconCache;
    std::wstring m_toolTipText;
    bool m_deletingAll = false;
    bool m_caretByCtrlClick = false;
    bool m_caretByRightClick = false;
    std::map<HTREEITEM, Node*> m_additionalSelection;
    HTREEITEM m_anchor = nullptr;
    bool m_multiSelection = false;
    bool m_rangeInProgress = false;

    // Our own books: the item of every shown node, so that finding one is a
    // look-up, and where each cut-off level goes on.
    std::unordered_map<Node const*, HTREEITEM> m_items;
    // The node whose item the tree view is making: what it asks of that item
    // before the insert returns its handle is about this node.
    Node const* m_inserting = nullptr;
    std::unordered_map<HTREEITEM, Continuation> m_continuations;
    std::map<HTREEITEM, UINT> m_pendingCheckStates; // state images to write again after the tree view's step
    bool m_rebuilding = false;                      // caret notifications of a rebuild are not reported
    bool m_triState = false;
    bool m_checkImagesAdded = false;
};

} // namespace zuq::platform::windows
