#pragma once

#include "Core/Id/Guid.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"
#include "Ui/Window/BaseInterface.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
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

// What a user-interface tree control asks of the platform object behind it.
// Nodes belong to the host; the control shows the tree under the tree
// control's root node and never frees a node. Positions are in the tree
// view's client coordinates unless said otherwise.
class ZUQ_UI_API TreeControlInterface : public virtual BaseInterface
{
public:
    using Node = zuq::node::NodeInterface;
    // Negative, zero or positive as the first node sorts before, with or after the second.
    using NodeCompareFunction = std::function<int(Node const&, Node const&)>;
    // Whether a node's box is checked.
    using NodeCheckStateFunction = std::function<bool(Node const&)>;

    enum class ExpandCollapseMode : int
    {
        expand = 0,
        expandAll = 1,
        collapse = 2,
        collapseAll = 3,
    };

    // Image types of getImageIdFromType and setImage.
    enum ImageType : std::uint32_t
    {
        defaultNodeIcon = 0,
        checkedBox = 1,
        uncheckedBox = 2,
    };

    // Bits of the flag word.
    enum Flags : std::uint32_t
    {
        iconsShown = 1u << 0,
        entireTreeBuilt = 1u << 1,
        rootNodeShown = 1u << 2,
        flagBit3 = 1u << 3,
        flagBit4 = 1u << 4,
    };

    struct DropInsert
    {
        Node* node = nullptr;
        bool after = false;
    };

    // Where a drop at `position` (the cursor when empty) would insert.
    virtual std::optional<DropInsert> getDropInsertNode(std::optional<Position> const& position) = 0;
    virtual Node* getNodeUnderCursor() = 0;
    virtual Node* getNodeFromPoint(Position position) = 0;
    virtual bool hasIcons() const = 0;
    virtual bool hasEntireTreeBeenBuilt() const = 0;
    virtual bool isRootNodeShown() const = 0;
    virtual bool hasCheckboxes() const = 0;
    // Only for a tree view created without check boxes: adds them, in three states.
    virtual void enableTriStateCheckBoxes() = 0;
    virtual bool getFlagBit3() const = 0;
    virtual bool isNodeExpanded(Node const& node) const = 0;
    virtual void setFlagBit3(bool value) = 0;
    virtual bool getFlagBit4() const = 0;
    virtual std::uint32_t getFlags() const = 0;
    virtual void setFlags(std::uint32_t flags) = 0;   // ORs them in
    virtual void clearFlags(std::uint32_t flags) = 0; // clears them
    virtual Guid getImageIdFromType(std::uint32_t type) const = 0;
    virtual void setImage(std::uint32_t type, Guid const& id) = 0;
    // A host's control supplies node icons by overriding these two.
    virtual Guid getNodeImageId(Node const& node) const { return (void)node, Guid{}; }
    virtual std::shared_ptr<Image> getImageFromId(Guid const& id) const { return (void)id, nullptr; }
    virtual void onSelectedNodeIconChanged() = 0;
    virtual void onNodeIconsChanged(std::set<Node const*> const& nodes) = 0;
    virtual NodeCheckStateFunction& getNodeCheckStateFunction() = 0;
    virtual void setNodeCheckStateFunction(NodeCheckStateFunction function) = 0;
    // False when the node has no item; `checked` is true for an indeterminate box.
    virtual bool getNodeCheckState(Node const& node, bool& checked) const = 0;
    // Sets the node's box and `depth` levels below it (-1: the whole built subtree), without reports.
    virtual bool setNodeCheckState(Node const& node, bool checked, int depth) = 0;
    virtual void setSorted(bool sorted) = 0;
    virtual bool isSorted() const = 0;
    virtual NodeCompareFunction& getNodeCompareFunction() = 0;
    virtual void setNodeCompareFunction(NodeCompareFunction function) = 0;
    // Levels at this depth or deeper are not built; 0 means no limit.
    virtual std::uint64_t getMaxPreBuildDepth() const = 0;
    virtual void setMaxPreBuildDepth(std::uint64_t depth) = 0;
    // Builds the node's path when needed. False when the node cannot be shown.
    virtual bool selectNode(Node const& node, bool expand, bool showTopAncestor,
                            bool keepHorizontalPosition) = 0;
    virtual void resetSelection() = 0;
    // {the caret's node (null for none), whether it is expanded}
    virtual std::pair<Node*, bool> selectedNode() const = 0;
    virtual bool isMultiSelectionEnabled() const = 0;
    virtual void enableMultiSelection() = 0;
    virtual std::size_t getSelectionCount() const = 0;
    // The additional selection in item order, then the caret's node.
    virtual std::vector<Node*> getSelectedNodes() const = 0;
    virtual void selectNodes(std::vector<Node*> const& nodes, bool resetFirst, bool redraw) = 0;
    virtual void scrollLeft() = 0;
    virtual std::size_t getDepthOfSelectedNode() const = 0;
    // Deletes the node's item and its subtree; the node itself stays the host's.
    virtual bool deleteNode(Node const& node) = 0;
    virtual bool deleteAllNodes() = 0;
    // Inserts `node` under `parent`'s item at `position` (the end when empty).
    virtual bool insertNode(Node const& parent, Node const& node, std::optional<int> const& position) = 0;
    // Rebuilds the items under `branch` after its children changed.
    virtual bool rebuildBranch(zuq::node::NodeParentInterface const& branch, std::size_t expandDepth) = 0;
    // Expands `depth` levels (0: all).
    virtual void expand(std::size_t depth) = 0;
    virtual void expandNode(Node const& node, ExpandCollapseMode mode) = 0;
    virtual void updateExpandedStates(Node const* node,
                                      std::function<std::optional<bool>(Node const&)> const& isExpanded) = 0;
    virtual void forEachExpandedNode(std::function<void(Node&)> const& function) = 0;
    // A true answer stops the walk (see the platform for the exact rule).
    virtual void forEachNodeUntil(std::function<bool(Node&, bool expanded)> const& function) = 0;
    virtual bool startLabelEdit(Node const& node) = 0;
    // Sets every box from the check-state function.
    virtual void updateCheckboxStates() = 0;
    virtual bool buildNodePath(Node const& node) = 0;
    // Builds the tree from the tree control's root node.
    virtual bool buildFromRoot() = 0;
    virtual bool hasNodeBeenBuilt(Node const& node, bool buildIfNeeded) = 0;
    virtual void setShowIconOnDragDrop(bool show) = 0;
    virtual bool getShowIconOnDragDrop() const = 0;
};

} // namespace zuq::ui
