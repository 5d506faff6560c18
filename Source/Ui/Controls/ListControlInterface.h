#pragma once

#include "Core/Attributes/Colour.h"
#include "Ui/Controls/ListControlTypes.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"
#include "Ui/Window/BaseInterface.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuq::ui
{

class OwnerDrawData;
class WindowHandle;

// What a list control asks of the platform object behind it. Rows are
// unsorted rows (the numbering under which the control knows its items),
// also while the list is shown sorted; columns are data indexes (the order
// of insertion). Operations of a detached object assert and answer a
// neutral value.
class ZUQ_UI_API ListControlInterface : public virtual BaseInterface
{
public:
    enum class ViewType : int
    {
        report = 0,
        icon = 1,
    };

    // A check-box column's alignment and images (both or neither given).
    class ZUQ_UI_API ColumnCheckBoxEntry
    {
    public:
        ColumnCheckBoxEntry(CheckBoxAlignment alignment, std::shared_ptr<Image> checked,
                            std::shared_ptr<Image> unchecked);
        CheckBoxAlignment alignment;
        std::shared_ptr<Image> checkedImage;
        std::shared_ptr<Image> uncheckedImage;
    };

    // Compares two unsorted rows for a column, for ascending order:
    // negative, 0 or positive.
    using ItemsCompareFunction = std::function<int(std::size_t, std::size_t, std::size_t)>;

    // Where a drop at `position` (client pixels; the cursor when empty)
    // would insert: the unsorted row shown there and whether after it.
    // Empty over no row.
    virtual std::optional<std::pair<std::size_t, bool>>
    getDropInsertRow(std::optional<Position> const& position) = 0;
    // Items and view.
    virtual std::optional<std::pair<std::size_t, std::size_t>> getItemUnderCursor() = 0;
    virtual void setViewType(ViewType type) = 0;
    // Without the empty record.
    virtual std::size_t getItemCount() = 0;
    virtual std::size_t getColumnCount() = 0;
    // `totalColumnWidth` 0: measured from the columns.
    virtual void setItemCount(std::size_t count, std::size_t totalColumnWidth) = 0;
    // `stretch`: the last column may be stretched; `totalWidth` (may be
    // null) receives the sum of the column widths.
    virtual void setColumnCount(std::size_t count, bool stretch, std::size_t* totalWidth) = 0;

    // Selection.
    virtual void selectItems(std::vector<std::size_t> const& rows, bool clearOthers, bool focusSingle) = 0;
    virtual bool selectOrDeselectItemRange(std::size_t first, std::size_t last, bool select,
                                           bool clearOthers) = 0;
    virtual void selectGroup(int groupId, bool clearOthers) = 0;
    virtual void deselectItems(std::vector<std::size_t> const& rows) = 0;
    virtual std::size_t getSelectedItemCount() = 0;
    // Ascending unsorted rows.
    virtual std::size_t getSelectedItems(std::vector<std::size_t>& rows) = 0;
    virtual std::optional<std::size_t> getSelectionMark() = 0;
    virtual void onItemSelected(std::size_t row, std::optional<std::size_t> column, bool flag) = 0;
    virtual void onItemReselected(std::size_t row, std::optional<std::size_t> column, bool flag) = 0;
    virtual bool isPopupControl() const = 0;
    virtual void setPopupControl(bool popup) = 0;
    // A list position.
    virtual void setHoverItem(std::optional<std::size_t> row) = 0;
    virtual std::optional<std::size_t> getHoverItem() const = 0;
    virtual bool isUsingReportStyle() const = 0;
    // `resort`: sort again when a sort is in force.
    virtual void insertItem(std::size_t row, bool resort) = 0;
    virtual void deleteItems(std::vector<std::size_t> const& rows) = 0;
    virtual void deleteAllItems() = 0;
    virtual void redrawItem(std::size_t row) = 0;
    virtual void redrawAllItems() = 0;
    virtual bool ensureItemVisible(std::size_t row) = 0;

    // Check-box columns.
    virtual bool hasCheckBoxColumns() const = 0;
    virtual void setCheckBoxColumn(std::size_t column, bool on, CheckBoxAlignment alignment,
                                   std::shared_ptr<Image> const& checked,
                                   std::shared_ptr<Image> const& unchecked) = 0;
    virtual std::optional<ColumnCheckBoxEntry> getCheckBoxColumn(std::size_t column) const = 0;

    // Columns and widths, in pixels unless named otherwise. Hidden columns
    // keep their last visible width in the cache.
    virtual bool boColumnWidthGet(std::size_t column, std::size_t& width) = 0;
    virtual int getDefaultColumnWidthFromName(std::string const& name) = 0;
    virtual std::size_t getColumnWidthFromControl(std::size_t column) = 0;
    virtual bool setColumnWidthInPixels(std::size_t column, std::size_t width) = 0;
    virtual std::size_t getColumnWidthInCharacters(std::size_t column) = 0;
    virtual bool setColumnWidthInCharacters(std::size_t column, std::size_t characters) = 0;
    virtual bool setColumnWidthToFitHeader(std::size_t column) = 0;
    virtual void cacheColumnWidths() = 0;
    virtual void cacheColumnWidth(std::size_t column, std::size_t width) = 0;
    virtual std::size_t getActiveColumn() const = 0;
    virtual void setActiveColumn(std::size_t column) = 0;
    // Moves the active cell to the next or previous visible column.
    virtual void selectNextOrPreviousItem(bool next) = 0;
    // 0: columns can be dragged, 1: they cannot.
    virtual void setColumnHeaderDragDropState(int state) = 0;
    virtual bool getItemHorizontalPixelPosition(std::size_t column, int& x) = 0;
    virtual bool isVirtual() = 0;
    // `position` in client coordinates.
    virtual bool getItemFromPoint(Position const& position, std::size_t& row, std::size_t& column) = 0;
    virtual Rectangle getItemRectangle(std::size_t row, std::size_t column) = 0;
    virtual int getTextOffsetFromLeftSideOfItemRect(std::size_t column) const = 0;
    virtual attr::Colour getBackgroundColour() = 0;
    virtual void setBackgroundColour(attr::Colour const& colour) = 0;
    virtual bool hasGridLines() = 0;
    virtual void setGridLines(bool on) = 0;
    virtual bool hasEmptyRecordAtEnd() const = 0;
    virtual void setEmptyRecordAtEnd(bool on) = 0;
    virtual bool isItemSelectionModeEventEnabled() const = 0;
    virtual void enableItemSelectionModeEvent(bool enable) = 0;
    virtual listcontrolenums::ItemSelectionMode getItemSelectionMode() const = 0;
    virtual void setItemSelectionMode(listcontrolenums::ItemSelectionMode mode) = 0;
    virtual bool isLastColumnStretchedToWidth() const = 0;
    virtual void stretchLastColumnToWidth(bool on) = 0;
    virtual void setFlags(std::uint32_t mask) = 0;
    virtual void clearFlags(std::uint32_t mask) = 0;

    // Groups.
    virtual void enableGroupView(bool enable) = 0;
    virtual bool isGroupViewEnabled() = 0;
    virtual std::size_t getGroupCount() = 0;
    virtual void removeAllGroups() = 0;
    virtual std::optional<std::size_t> removeGroup(int groupId) = 0;
    virtual bool setGroupData(int groupId, ListControlGroup const& group) = 0;
    // Fills the texts of the fields named in `group.fields`.
    virtual bool getGroupData(int groupId, ListControlGroup& group) = 0;
    virtual bool insertOrAddGroup(std::optional<std::size_t> position, ListControlGroup const& group,
                                  std::size_t& index) = 0;

    // Combo-box and local-value columns.
    virtual std::size_t getNumberOfColumnsEditableViaComboBox() const = 0;
    virtual bool isColumnEditableViaComboBox(std::size_t column) const = 0;
    virtual void setColumnEditableViaComboBox(std::size_t column) = 0;
    virtual void removeColumnEditableViaComboBox(std::size_t column) = 0;
    virtual bool hasColumnsWithLocalValueBehaviour() const = 0;
    virtual bool isColumnWithLocalValueBehaviour(std::size_t column) const = 0;
    virtual void setColumnLocalValueBehaviour(std::size_t column, bool on) = 0;

    // Sorting.
    virtual bool isSortingEnabled() const = 0;
    virtual void enableSorting(bool enable) = 0;
    virtual bool performSort(std::size_t column) = 0;
    // Puts the rows back into their unsorted order.
    virtual void disableSorting() = 0;
    virtual bool isSortColumnActive() const = 0;
    virtual bool activateSortColumn(bool active) = 0;
    virtual std::size_t getSortColumn() const = 0;
    virtual void setSortColumn(std::size_t column) = 0;
    virtual bool isSortingByAscendingOrder() const = 0;
    virtual void setSortingByAscendingOrder(bool ascending) = 0;
    virtual bool toggleSortOrder() = 0;
    // `row` a list position.
    virtual bool doesSortedRowIndexCorrespondToEmptyRecord(std::size_t row) = 0;
    virtual bool hasItemsCompareFunction() const = 0;
    virtual void setItemsCompareFunction(ItemsCompareFunction const& function) = 0;
    virtual ItemsCompareFunction const& getItemsCompareFunction() const = 0;
    virtual std::size_t getSortedItemIndexFromUnsorted(std::size_t row) = 0;
    virtual std::size_t getUnsortedItemIndexFromSorted(std::size_t position) = 0;

    virtual bool isLabelEditEnabled() = 0;
    virtual void enableLabelEdit(bool enable) = 0;
    // Starts the cell editor on a row in a column, as the list view's own
    // label edit would; false when not attached.
    virtual bool startLabelEdit(std::size_t row, std::size_t column) = 0;
    virtual std::size_t getWidthOfStringInPixels(std::string const& text) = 0;
    virtual std::unique_ptr<WindowHandle> headerWindowHandle() = 0;

    // Image border and drag icon.
    virtual bool isImageBorderDrawn() const = 0;
    virtual void setImageBorderColour(attr::Colour const& colour) = 0;
    virtual void clearImageBorder() = 0;
    virtual attr::Colour getImageBorderColour() const = 0;
    virtual void setShowIconOnDragDrop(bool show) = 0;
    virtual bool getShowIconOnDragDrop() const = 0;

    // Owner drawing of a report row, called after its background is painted:
    // the cell texts, and the drop buttons of combo-box columns. The text's
    // offset below the row's top is in pixels.
    virtual void drawItemStrings(OwnerDrawData const& data) = 0;
    // Asks the record for each combo-box cell of the row.
    virtual void drawColumnLabelEditComboBoxIcon(OwnerDrawData& data) = 0;
    virtual int getTextVerticalOffset() = 0;

    // Image views (icon view): the list shows one image per item, each scaled
    // to the image size and laid out in a grid. The images stay the caller's;
    // the list keeps copies. An image that cannot be loaded or drawn is left
    // out, and the items after it keep their places in the grid.
    virtual bool isImageViewControl() = 0;
    virtual void setImageList(std::vector<ListControlImageElem> const& images,
                              ListControlImageSize const& size) = 0;
    virtual void setImageList(std::vector<ListControlImageFileNameElem> const& files,
                              ListControlImageSize const& size) = 0;
    // Not built: both assert and answer false.
    virtual bool insertImage(ListControlImageElem const& image, std::optional<std::size_t> position) = 0;
    virtual bool insertImage(ListControlImageFileNameElem const& file,
                             std::optional<std::size_t> position) = 0;
    virtual ListControlImageSize const& getImageSize() const = 0;
    virtual ListControlImageSpacing const& getImageViewSpacing() const = 0;
    virtual void setImageViewSpacing(ListControlImageSpacing const& spacing) = 0;
};

} // namespace zuq::ui
