/*
 * Answers the calls of the user-interface list control for one list view window. Most calls that
 * touch the window build a fresh record of the handle, this object, the user-interface list, the
 * row order and the saved window procedure, and pass it to ListControlImpl, which holds no
 * reference to this class's private fields. Settings such as flags, sorting and column sets live
 * here and are read without the window. attach() fills in what belongs to the window and detach()
 * lets it go, so the window operations belong between the two. Rows are unsorted indexes unless a
 * name or comment says position or sorted.
 */
#pragma once

#include "Platform/Windows/Window/Controls/ListControl/ListControlData.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Platform/Windows/Window/Controls/ListControl/ListRowOrder.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/ListControl.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zuq::platform::windows
{

// The platform object behind a user-interface list control: keeps the
// control's settings and forwards each list operation to ListControlImpl
// with a record built for the call.
template<typename WindowBase, template<typename> class ControlBase>
class ListControl : public ControlBase<WindowBase>,
                    public virtual zuq::ui::ListControlInterface,
                    public ListRowOrderOwner
{
public:
    // Bits of m_flags, one per setting, so each value must stay a separate power of two. Two of
    // them switch something off: with m_flags at 0, sorting is enabled.
    enum Flags : std::uint32_t
    {
        sortingDisabled = 1,
        emptyRecordAtEnd = 2,
        labelEditDisabled = 4,
        lastColumnStretched = 8,
    };
    // Passed as a plain int to setColumnHeaderDragDropState(), and 0 means on, the reverse of what
    // a bool would suggest.
    enum HeaderDragDropState : int
    {
        headerDragDropOn = 0,
        headerDragDropOff = 1,
    };
    using ItemSelectionMode = zuq::ui::listcontrolenums::ItemSelectionMode;

    // Makes the settings only; there is no window and m_uiList is null until attach().
    ListControl() = default;

    // makeListControlData() finds this through a cast to ListRowOrderOwner, so code holding only
    // the user-interface list reaches the same row order that record() hands out.
    ListRowOrder& rowOrder() override { return m_rowOrder; }
    // Built anew for each call, because the handle, the list and the saved procedure change with
    // attach() and detach(). It points to this object and to m_rowOrder, so it must not be kept
    // beyond them. It is not const, which is why getters that ask the window are not const either.
    ListControlData record();

    // zuq::ui::WindowInterface
    void attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                bool subclass) override;
    // The order matters: a running edit of this list is stopped without taking its text while the
    // control can still hear of it, then the header and columns go, and the base class detaches
    // last. m_uiList is emptied before that last step, but a local reference keeps the list alive
    // until it is over.
    void detach(bool destroy, std::function<void()> const& before,
                std::function<void()> const& after) override;
    bool isOwnerDrawWindow() const override { return true; }
    bool onMouseMoveEvent(unsigned keyFlags, zuq::ui::Position position) override;
    void onSizeChanged(zuq::ui::Size size) override;
    bool onOwnerDraw(zuq::ui::OwnerDrawData& data) override
    {
        return ListControlImpl::onOwnerDraw(data, record());
    }
    // Reports true whatever the key was; ListControlImpl's handling does not influence the answer.
    bool onKeyDown(unsigned key) override
    {
        ListControlImpl::onKeyDown(static_cast<int>(key), record());
        return true;
    }
    // The answer has three states, true, false and empty, and is passed on unchanged; do not
    // reduce it to a bool.
    std::optional<bool> onMouseButtonEvent(zuq::ui::MouseButtonEvent event, unsigned keyFlags,
                                           zuq::ui::Position position) override
    {
        return ListControlImpl::onMouseButtonEvent(event, keyFlags, position, record());
    }
    bool onScroll(bool vertical, zuq::ui::ScrollCode code) override
    {
        return ListControlImpl::onScroll(vertical, code, record());
    }
    std::pair<bool, bool> onContextMenuPreProcess(zuq::ui::Position& position,
                                                  std::unique_ptr<zuq::ui::ContextMenuInfo>& info) override
    {
        return ListControlImpl::onContextMenuPreProcess(position, info, record());
    }
    // Gives a value only for some of the header's notifications and is empty otherwise. It also
    // watches the scroll position: if the list stood at 120 when Shift or Ctrl was released and is
    // found at 0 within 0.701 s, it is scrolled right by 120 again, once.
    std::optional<LRESULT> onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool onWmCommand(WPARAM wParam, LPARAM lParam) override
    {
        return ListControlImpl::boOnWmCommand(wParam, lParam, record());
    }
    typename WindowBase::AddToolTipMode getModeForAddingTooltip() const override
    {
        return WindowBase::AddToolTipMode::byControlId;
    }

    void onGetToolTips(NMTTDISPINFOW& info) override { ListControlImpl::onGetToolTips(info, record()); }

    // zuq::ui::ListControlInterface: items and view
    std::optional<std::pair<std::size_t, bool>>
    getDropInsertRow(std::optional<zuq::ui::Position> const& position) override
    {
        auto drop = ListControlImpl::getDropInsertRow(this->hwnd(), position);
        // The drop is found as a place on the screen, but callers work with unsorted rows. In a
        // list showing rows 2, 0, 1, a drop at position 0 is reported as row 2. The bool beside it
        // is left as it is.
        if (drop)
            drop->first = ListControlImpl::getUnsortedItemIndexFromSorted(drop->first, record());
        return drop;
    }
    // Empty when the cursor cannot be read or is over no cell. The screen point is turned into
    // client coordinates first, as getItemFromPoint() expects them.
    std::optional<std::pair<std::size_t, std::size_t>> getItemUnderCursor() override;
    void setViewType(ViewType type) override { ListControlImpl::setViewType(type, record()); }
    std::size_t getItemCount() override { return ListControlImpl::iNoItems(record()); }
    std::size_t getColumnCount() override { return ListControlImpl::iNoColumns(record()); }
    void setItemCount(std::size_t count, std::size_t width) override
    {
        ListControlImpl::vNoItemsSet(count, width, record());
    }
    void setColumnCount(std::size_t count, bool stretch, std::size_t* total) override
    {
        ListControlImpl::vNoColumnsSet(count, stretch, total, record());
    }
    void insertItem(std::size_t row, bool resort) override
    {
        ListControlImpl::vItemInsert(row, resort, record());
    }
    void deleteItems(std::vector<std::size_t> const& rows) override;
    void deleteAllItems() override { ListControlImpl::vAllItemsDelete(record()); }
    void redrawItem(std::size_t row) override { ListControlImpl::vItemRedraw(row, record()); }
    void redrawAllItems() override { ListControlImpl::vAllItemsRedraw(record()); }
    bool ensureItemVisible(std::size_t row) override
    {
        return ListControlImpl::boItemEnsureVisible(row, record());
    }
    bool isVirtual() override { return ListControlImpl::isVirtual(record()); }
    bool isUsingReportStyle() const override { return m_reportStyle; }
    bool isPopupControl() const override { return m_popup; }
    // attach() sets the same field from the window's WS_POPUP style, so a value given before
    // attaching does not last.
    void setPopupControl(bool popup) override { m_popup = popup; }
    bool hasEmptyRecordAtEnd() const override { return (m_flags & emptyRecordAtEnd) != 0; }
    // Changes the flag only; neither the item count nor the window is touched here.
    void setEmptyRecordAtEnd(bool on) override
    {
        on ? setFlags(emptyRecordAtEnd) : clearFlags(emptyRecordAtEnd);
    }

    // Selection, hover and groups
    void selectItems(std::vector<std::size_t> const& rows, bool clear, bool focus) override
    {
        ListControlImpl::vSelect(rows, clear, focus, record());
    }
    bool selectOrDeselectItemRange(std::size_t first, std::size_t last, bool select, bool clear) override
    {
        return ListControlImpl::boSelectOrDeselectItemRange(first, last, select, clear, record());
    }
    void selectGroup(int id, bool clear) override { ListControlImpl::vSelectGroup(id, clear, record()); }
    void deselectItems(std::vector<std::size_t> const& rows) override
    {
        ListControlImpl::vDeselect(rows, record());
    }
    std::size_t getSelectedItemCount() override { return ListControlImpl::iNoSelectedItems(record()); }
    std::size_t getSelectedItems(std::vector<std::size_t>& rows) override
    {
        return ListControlImpl::iSelectedItemsGet(rows, record());
    }
    std::optional<std::size_t> getSelectionMark() override
    {
        return ListControlImpl::iSelectionMark(record());
    }
    // The row is not used: the selection mode depends on the column and the flag. This and
    // onItemReselected() differ only in the last argument they pass on.
    void onItemSelected(std::size_t, std::optional<std::size_t> column, bool flag) override
    {
        updateItemSelectionMode(column, flag, false);
    }
    void onItemReselected(std::size_t, std::optional<std::size_t> column, bool flag) override
    {
        updateItemSelectionMode(column, flag, true);
    }
    bool isItemSelectionModeEventEnabled() const override { return m_selectionModeEventEnabled; }
    void enableItemSelectionModeEvent(bool enable) override { m_selectionModeEventEnabled = enable; }
    // A current mode, when there is one, goes before the default.
    ItemSelectionMode getItemSelectionMode() const override { return m_currentMode.value_or(m_defaultMode); }
    // Sets the default alone, so while m_currentMode holds a value getItemSelectionMode() keeps
    // returning that one.
    void setItemSelectionMode(ItemSelectionMode mode) override { m_defaultMode = mode; }
    void setHoverItem(std::optional<std::size_t> row) override;
    std::optional<std::size_t> getHoverItem() const override { return m_hoverRow; }
    void enableGroupView(bool enable) override { ListControlImpl::enableGroupView(enable, record()); }
    bool isGroupViewEnabled() override { return ListControlImpl::isGroupViewEnabled(record()); }
    std::size_t getGroupCount() override { return ListControlImpl::getGroupCount(record()); }
    void removeAllGroups() override { ListControlImpl::removeAllGroups(record()); }
    std::optional<std::size_t> removeGroup(int id) override
    {
        return ListControlImpl::removeGroup(id, record());
    }
    bool setGroupData(int id, zuq::ui::ListControlGroup const& group) override
    {
        return ListControlImpl::setGroupData(id, group, record());
    }
    bool getGroupData(int id, zuq::ui::ListControlGroup& group) override
    {
        return ListControlImpl::getGroupData(id, group, record());
    }
    bool insertOrAddGroup(std::optional<std::size_t> position, zuq::ui::ListControlGroup const& group,
                          std::size_t& index) override
    {
        return ListControlImpl::insertOrAddGroup(position, group, index, record());
    }

    // Columns, cells and appearance
    bool boColumnWidthGet(std::size_t column, std::size_t& width) override;
    int getDefaultColumnWidthFromName(std::string const& name) override
    {
        return ListControlImpl::getDefaultColumnWidthFromName(name, windowHandle());
    }
    std::size_t getColumnWidthFromControl(std::size_t column) override
    {
        return ListControlImpl::iColumnWidthFromControlGet(column, record());
    }
    bool setColumnWidthInPixels(std::size_t column, std::size_t width) override
    {
        return ListControlImpl::boColumnWidthInPixelsSet(column, width, record());
    }
    std::size_t getColumnWidthInCharacters(std::size_t column) override
    {
        return ListControlImpl::iColumnWidthInCharactersGet(column, record());
    }
    bool setColumnWidthInCharacters(std::size_t column, std::size_t characters) override
    {
        return ListControlImpl::boColumnWidthInCharactersSet(column, characters, record());
    }
    bool setColumnWidthToFitHeader(std::size_t column) override
    {
        return ListControlImpl::setColumnWidthToFitHeader(column, record());
    }
    void cacheColumnWidths() override;
    void cacheColumnWidth(std::size_t column, std::size_t width) override;
    std::size_t getActiveColumn() const override { return m_activeColumn; }
    void setActiveColumn(std::size_t column) override { m_activeColumn = column; }
    void selectNextOrPreviousItem(bool next) override
    {
        ListControlImpl::vColumnNextOrPrevSelect(next, record());
    }
    // attach() calls this with headerDragDropOn, so a state chosen before attaching is replaced.
    void setColumnHeaderDragDropState(int state) override;
    bool getItemHorizontalPixelPosition(std::size_t column, int& x) override
    {
        return ListControlImpl::boItemHorizontalPixelPosGet(column, x, record());
    }
    // Takes a point in the list's client coordinates. `row` and `column` are to be used only after
    // a true result.
    bool getItemFromPoint(zuq::ui::Position const& position, std::size_t& row, std::size_t& column) override
    {
        return ListControlImpl::getItemFromPoint(position, row, column, record());
    }
    // The label editer takes its left edge and width from this rectangle, so a change here also
    // moves the editor over the cell.
    zuq::ui::Rectangle getItemRectangle(std::size_t row, std::size_t column) override
    {
        return ListControlImpl::getItemRectangle(row, column, record());
    }
    // The first column's text starts at the edge of its rectangle, that of the others 4 further
    // in.
    int getTextOffsetFromLeftSideOfItemRect(std::size_t column) const override { return column == 0 ? 0 : 4; }
    zuq::attr::Colour getBackgroundColour() override { return ListControlImpl::backgroundColour(record()); }
    void setBackgroundColour(zuq::attr::Colour const& colour) override
    {
        ListControlImpl::setBackgroundColour(colour, record());
    }
    bool hasGridLines() override { return ListControlImpl::hasGridLines(record()); }
    void setGridLines(bool on) override { ListControlImpl::setGridLines(on, record()); }
    bool isLastColumnStretchedToWidth() const override { return (m_flags & lastColumnStretched) != 0; }
    void stretchLastColumnToWidth(bool on) override
    {
        on ? setFlags(lastColumnStretched) : clearFlags(lastColumnStretched);
    }
    // Adds bits and leaves the others alone: m_flags 2 with mask 8 becomes 10, and clearFlags(2)
    // then leaves 8. Nothing is redrawn, so a caller who wants the change to show has to see to
    // that.
    void setFlags(std::uint32_t mask) override { m_flags |= mask; }
    void clearFlags(std::uint32_t mask) override { m_flags &= ~mask; }
    std::size_t getWidthOfStringInPixels(std::string const& text) override
    {
        return ListControlImpl::iWidthOfStringInPixels(text, record());
    }
    std::unique_ptr<zuq::ui::WindowHandle> headerWindowHandle() override
    {
        return ListControlImpl::headerWindowHandle(windowHandle());
    }

    // Check-box, combo-box and local-value columns
    bool hasCheckBoxColumns() const override { return !m_checkBoxColumns.empty(); }
    void setCheckBoxColumn(std::size_t column, bool on, zuq::ui::CheckBoxAlignment alignment,
                           std::shared_ptr<zuq::Image> const& checked,
                           std::shared_ptr<zuq::Image> const& unchecked) override;
    // Empty for a column without check boxes. The label editer asks for this entry and, when its
    // alignment is left, moves the editor to the right to keep the box uncovered.
    std::optional<ColumnCheckBoxEntry> getCheckBoxColumn(std::size_t column) const override;
    std::size_t getNumberOfColumnsEditableViaComboBox() const override { return m_comboBoxColumns.size(); }
    bool isColumnEditableViaComboBox(std::size_t column) const override
    {
        return m_comboBoxColumns.contains(column);
    }
    // A set holds each column once, so adding one twice counts once in
    // getNumberOfColumnsEditableViaComboBox(), and one removal undoes both. Removing a column that
    // is not there does nothing.
    void setColumnEditableViaComboBox(std::size_t column) override { m_comboBoxColumns.insert(column); }
    void removeColumnEditableViaComboBox(std::size_t column) override { m_comboBoxColumns.erase(column); }
    bool hasColumnsWithLocalValueBehaviour() const override { return !m_localValueColumns.empty(); }
    bool isColumnWithLocalValueBehaviour(std::size_t column) const override
    {
        return m_localValueColumns.contains(column);
    }
    void setColumnLocalValueBehaviour(std::size_t column, bool on) override;

    // Sorting
    bool isSortingEnabled() const override { return (m_flags & sortingDisabled) == 0; }
    void enableSorting(bool enable) override;
    // Does the sorting itself. setSortColumn(), setSortingByAscendingOrder() and toggleSortOrder()
    // only store what is to be used and leave the rows where they are.
    bool performSort(std::size_t column) override { return ListControlImpl::performSort(column, record()); }
    void disableSorting() override;
    bool isSortColumnActive() const override;
    bool activateSortColumn(bool active) override;
    std::size_t getSortColumn() const override { return m_sortColumn; }
    void setSortColumn(std::size_t column) override { m_sortColumn = column; }
    bool isSortingByAscendingOrder() const override { return m_ascending; }
    void setSortingByAscendingOrder(bool ascending) override { m_ascending = ascending; }
    // Returns the new order, not the old one: from ascending it gives false.
    bool toggleSortOrder() override { return m_ascending = !m_ascending; }
    // The empty record comes right after the counted items: with getItemCount() at 5, row 5 is the
    // empty record and row 4 an ordinary item. This relies on the count leaving the empty record
    // out.
    bool doesSortedRowIndexCorrespondToEmptyRecord(std::size_t row) override
    {
        return hasEmptyRecordAtEnd() && row == getItemCount();
    }
    bool hasItemsCompareFunction() const override { return static_cast<bool>(m_compare); }
    void setItemsCompareFunction(ItemsCompareFunction const& function) override { m_compare = function; }
    // Refers to the stored function itself, so a later setItemsCompareFunction() changes what the
    // caller sees; copy it to keep the old one.
    ItemsCompareFunction const& getItemsCompareFunction() const override { return m_compare; }
    // Turns an unsorted row into the position where it is shown; getUnsortedItemIndexFromSorted()
    // goes the other way. In a list showing rows 2, 0, 1, row 2 gives position 0, and position 1
    // gives row 0. Messages sent straight to the list view need the position.
    std::size_t getSortedItemIndexFromUnsorted(std::size_t row) override
    {
        return ListControlImpl::getSortedItemIndexFromUnsorted(row, record());
    }
    std::size_t getUnsortedItemIndexFromSorted(std::size_t position) override
    {
        return ListControlImpl::getUnsortedItemIndexFromSorted(position, record());
    }

    // Label editing
    bool isLabelEditEnabled() override;
    void enableLabelEdit(bool enable) override;
    bool startLabelEdit(std::size_t row, std::size_t column) override
    {
        return ListControlImpl::startLabelEdit(row, column, record());
    }

    // Image border and drag icon
    bool isImageBorderDrawn() const override { return m_imageBorder; }
    void setImageBorderColour(zuq::attr::Colour const& colour) override;
    void clearImageBorder() override;
    zuq::attr::Colour getImageBorderColour() const override { return m_imageBorderColour; }
    void setShowIconOnDragDrop(bool show) override { m_showIconOnDragDrop = show; }
    bool getShowIconOnDragDrop() const override { return m_showIconOnDragDrop; }

    // Owner drawing and image views
    void drawItemStrings(zuq::ui::OwnerDrawData const& data) override
    {
        ListControlImpl::vItemStringsDraw(data, record());
    }
    // The combo-box columns are handed over separately because the record does not carry them.
    void drawColumnLabelEditComboBoxIcon(zuq::ui::OwnerDrawData& data) override
    {
        ListControlImpl::drawColumnLabelEditComboBoxIcon(data, record(), m_comboBoxColumns);
    }
    int getTextVerticalOffset() override { return ListControlImpl::iTextPosVerticalOffset(); }
    bool isImageViewControl() override { return ListControlImpl::isImageViewControl(windowHandle()); }
    void setImageList(std::vector<zuq::ui::ListControlImageElem> const& images,
                      zuq::ui::ListControlImageSize const& size) override;
    void setImageList(std::vector<zuq::ui::ListControlImageFileNameElem> const& files,
                      zuq::ui::ListControlImageSize const& size) override;
    // The image view's settings travel beside the record, in the same way for an image and for a
    // file name.
    bool insertImage(zuq::ui::ListControlImageElem const& image, std::optional<std::size_t> position) override
    {
        return ListControlImpl::insertImage(image, position, record(), imageViewData());
    }
    bool insertImage(zuq::ui::ListControlImageFileNameElem const& file,
                     std::optional<std::size_t> position) override
    {
        return ListControlImpl::insertImage(file, position, record(), imageViewData());
    }
    // Refers to the member, so the caller sees later changes of the size too.
    zuq::ui::ListControlImageSize const& getImageSize() const override { return m_imageSize; }
    zuq::ui::ListControlImageSpacing const& getImageViewSpacing() const override { return m_imageSpacing; }
    void setImageViewSpacing(zuq::ui::ListControlImageSpacing const& spacing) override;

private:
    ListControlImageViewData imageViewData() const;
    // Takes the image size, fits the grid to it and fills the view from
    // `sources`, images or the names of image files.
    template<typename Sources>
    void fillImageView(Sources const& sources, zuq::ui::ListControlImageSize const& size);
    // Fits the image view's column count to the client width and places the
    // items again when it changes.
    void layOutImageViewColumns();
    // The cast is not checked at run time: it relies on the base class holding a platform
    // WindowHandle. The result is a reference into that object, not a copy.
    WindowHandle const& windowHandle() { return static_cast<WindowHandle const&>(this->getWindowHandle()); }
    // Shared by onItemSelected() and onItemReselected(); `reselected` tells which of them called.
    void updateItemSelectionMode(std::optional<std::size_t> column, bool flag, bool reselected);
    void redrawItemRect(std::size_t position);
    // Passes over notifications that are not from this list's header. The start of a divider drag
    // is answered only when the processor says 1, which forbids the drag. The end of a drag and a
    // changed width go to the list view first, so that the processor sees the new order and
    // widths.
    std::optional<LRESULT> onHeaderNotification(NMHDR& header, WPARAM wParam, LPARAM lParam);

    // Set by attach() and emptied by detach(). While it is held the user-interface list stays
    // alive, so leaving it set would let a reference outlive the window.
    std::shared_ptr<zuq::ui::ListControl> m_uiList;
    // A combination of Flags.
    std::uint32_t m_flags = 0;
    ItemSelectionMode m_defaultMode = ItemSelectionMode::none;
    bool m_selectionModeEventEnabled = false;
    // Empty means that the default mode applies.
    std::optional<ItemSelectionMode> m_currentMode;
    std::vector<std::size_t> m_widthCache;
    std::set<std::size_t> m_comboBoxColumns;
    std::size_t m_activeColumn = 0;
    bool m_sortActive = false;
    // Has a meaning only while m_keyUpTicks is set. A saved 0 needs no repair, since the list
    // already stood at its left edge.
    int m_savedHorizontalScroll = 0;
    // When Shift or Ctrl was last released, in 100-ns ticks of the steady clock, which a change of
    // the system time does not disturb. It is emptied after a repair or when the time is up, so
    // that a later scroll to the left edge by the user is left alone.
    std::optional<std::int64_t> m_keyUpTicks;
    bool m_ascending = true;
    // True until attach() reads the window's style.
    bool m_reportStyle = true;
    bool m_popup = false;
    // Empty when no row is hovered; row 0 is a valid value.
    std::optional<std::size_t> m_hoverRow;
    // Keyed by column. hasCheckBoxColumns() goes by whether there are entries at all, so an entry
    // left behind keeps it true.
    std::map<std::size_t, ColumnCheckBoxEntry> m_checkBoxColumns;
    std::size_t m_sortColumn = 0;
    ItemsCompareFunction m_compare;
    zuq::ui::ListControlImageSize m_imageSize;
    zuq::ui::ListControlImageSpacing m_imageSpacing;
    unsigned m_imageColumnCount = 4;
    bool m_imageBorder = false;
    zuq::attr::Colour m_imageBorderColour{0, 0, 0, 255};
    std::set<std::size_t> m_localValueColumns;
    bool m_showIconOnDragDrop = true;
    // Owned here and lent by address through record() and rowOrder(). attach() marks it stale, so
    // that an order worked out for an earlier window is not taken for the new one's.
    ListRowOrder m_rowOrder;
};

// Made once, in ListControl.cpp; the members defined in the other
// ListControl*.cpp files (one concern each) are made where they are defined.
extern template class ListControl<Window, DialogControl>;

} // namespace zuq::platform::windows
