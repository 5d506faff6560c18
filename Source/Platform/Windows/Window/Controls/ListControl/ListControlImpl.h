#pragma once

#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlData.h"
#include "Ui/Controls/ListControl.h"

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zuq::ui
{
class DeviceContext;
class OwnerDrawData;
} // namespace zuq::ui

namespace zuq::platform::windows
{

class OwnerDrawData;
class OwnerDrawDataForDetectingClickOnImageInListControlItem;

// The Win32 list-view engine behind every list control: static functions
// over a ListControlData record. Rows passed in and answered are unsorted
// rows; a position is a list-view row. A record that is not attached
// asserts "Not attached to a list control." and gets the neutral answer.
class ZUQ_PLATFORM_API ListControlImpl
{
public:
    using ViewType = zuq::ui::ListControlInterface::ViewType;

    // Items.
    static void setViewType(ViewType type, ListControlData const& data);
    // Without the empty record.
    static std::size_t iNoItems(ListControlData const& data);
    static bool isVirtual(ListControlData const& data);
    static void vNoItemsSet(std::size_t count, std::size_t totalWidth, ListControlData const& data);
    static void vItemInsert(std::size_t row, bool resort, ListControlData const& data);
    static void vItemsDelete(std::vector<std::size_t> const& rows, ListControlData const& data);
    static void vAllItemsDelete(ListControlData const& data);
    static void vItemRedraw(std::size_t row, ListControlData const& data);
    static void vAllItemsRedraw(ListControlData const& data);
    static bool boItemEnsureVisible(std::size_t row, ListControlData const& data);

    // Selection. True while code changes the selection.
    static bool isSelectInProgress();
    static void vSelect(std::vector<std::size_t> const& rows, bool clear, bool focus,
                        ListControlData const& data);
    static bool boSelectOrDeselectItemRange(std::size_t first, std::size_t last, bool select, bool clear,
                                            ListControlData const& data);
    static void vSelectGroup(int groupId, bool clear, ListControlData const& data);
    static void vDeselect(std::vector<std::size_t> const& rows, ListControlData const& data);
    static std::size_t iNoSelectedItems(ListControlData const& data);
    static std::size_t iSelectedItemsGet(std::vector<std::size_t>& selected, ListControlData const& data);
    static std::optional<std::size_t> iSelectionMark(ListControlData const& data);
    // `position` a list position; false when the query fails.
    static bool isItemSelected(std::size_t position, WindowHandle const& handle);

    // Groups.
    static void enableGroupView(bool enable, ListControlData const& data);
    static bool isGroupViewEnabled(ListControlData const& data);
    static std::size_t getGroupCount(ListControlData const& data);
    static void removeAllGroups(ListControlData const& data);
    static std::optional<std::size_t> removeGroup(int groupId, ListControlData const& data);
    static bool setGroupData(int groupId, zuq::ui::ListControlGroup const& group,
                             ListControlData const& data);
    static bool getGroupData(int groupId, zuq::ui::ListControlGroup& group, ListControlData const& data);
    static bool insertOrAddGroup(std::optional<std::size_t> position, zuq::ui::ListControlGroup const& group,
                                 std::size_t& index, ListControlData const& data);

    // Columns, widths in pixels.
    static std::size_t iNoColumns(ListControlData const& data);
    static void vNoColumnsSet(std::size_t count, bool stretch, std::size_t* total,
                              ListControlData const& data);
    static void deleteAllColumns(WindowHandle const& handle);
    static std::string getColumnName(std::size_t column, ListControlData const& data);
    static int getDefaultColumnWidthFromName(std::string const& name, WindowHandle const& handle);
    static std::size_t iWidthOfStringInPixels(std::string const& text, ListControlData const& data);
    static std::size_t iColumnWidthFromControlGet(std::size_t column, ListControlData const& data);
    static std::vector<std::size_t> columnWidthsGet(ListControlData const& data);
    static bool boColumnWidthInPixelsSet(std::size_t column, std::size_t width, ListControlData const& data);
    static std::size_t iColumnWidthInCharactersGet(std::size_t column, ListControlData const& data);
    static bool boColumnWidthInCharactersSet(std::size_t column, std::size_t characters,
                                             ListControlData const& data);
    static bool setColumnWidthToFitHeader(std::size_t column, ListControlData const& data);
    // `width` 0: the client width.
    static void vStretchLastColumnToWidth(std::size_t total, std::size_t width, ListControlData const& data);
    static void vColumnNextOrPrevSelect(bool next, ListControlData const& data);
    static bool boItemHorizontalPixelPosGet(std::size_t column, int& x, ListControlData const& data);
    static bool getItemFromPoint(zuq::ui::Position const& position, std::size_t& row, std::size_t& column,
                                 ListControlData const& data);
    static zuq::ui::Rectangle getItemRectangle(std::size_t row, std::size_t column,
                                               ListControlData const& data);
    static zuq::attr::Colour backgroundColour(ListControlData const& data);
    static void setBackgroundColour(zuq::attr::Colour const& colour, ListControlData const& data);
    static bool hasGridLines(ListControlData const& data);
    static void setGridLines(bool on, ListControlData const& data);

    // Sorting.
    static bool performSort(std::size_t column, ListControlData const& data);
    static void removeSortColumnIndicationFromHeader(ListControlData const& data);
    static void indicateSortColumnInHeader(ListControlData const& data);
    static int CALLBACK iItemsCompare(LPARAM item1, LPARAM item2, LPARAM sortRecord);
    static bool restoreOriginalOrder(ListControlData const& data);
    static int CALLBACK restoreOriginalOrderCompare(LPARAM item1, LPARAM item2, LPARAM unused);
    // 0 (with "Item not found.") for a row that no list row carries.
    static std::size_t getSortedItemIndexFromUnsorted(std::size_t row, ListControlData const& data);
    static std::size_t getUnsortedItemIndexFromSorted(std::size_t position, ListControlData const& data);
    // Keeps every row's item data equal to its unsorted row before one row
    // is inserted at or deleted from `row`.
    static void vSyncBeforeInsertOrDelete(std::size_t row, bool erase, ListControlData const& data);
    // Compares two cell texts as the sort does, for ascending order:
    // numeric prefixes as numbers, otherwise text ignoring case.
    static int compareTexts(std::string const& text1, std::string const& text2);
    // The number a text begins with, after leading blanks; empty when the
    // prefix does not convert.
    static std::optional<double> numericPrefix(std::string const& text);

    // Input. A mouse answer true lets the list view go on; empty: not
    // handled here. Positions are client coordinates, the context menu's
    // screen coordinates ((-1, -1) when asked for by keyboard).
    static bool onKeyDown(int key, ListControlData const& data);
    static std::optional<bool> onMouseButtonEvent(zuq::ui::MouseButtonEvent event, unsigned keyFlags,
                                                  zuq::ui::Position const& position,
                                                  ListControlData const& data);
    static std::optional<bool> boOnLeftOrRightMouseButtonDown(zuq::ui::MouseButtonEvent event,
                                                              unsigned keyFlags,
                                                              zuq::ui::Position const& position,
                                                              ListControlData const& data);
    static bool onLeftMouseButtonDown(unsigned keyFlags, zuq::ui::Position const& position, int row,
                                      int column, ListControlData const& data);
    static bool onScroll(bool vertical, zuq::ui::ScrollCode code, ListControlData const& data);
    static std::pair<bool, bool> onContextMenuPreProcess(zuq::ui::Position& position,
                                                         std::unique_ptr<zuq::ui::ContextMenuInfo>& info,
                                                         ListControlData const& data);
    static bool isPositionInsideHeader(ListControlData const& data, zuq::ui::Position const& position);
    // F2: the cell editor on the single selected row, in the active column.
    static void startLabelEditByKey(ListControlData const& data);

    // Drop line, hover mark and tooltips. Drop rows are list positions;
    // positions are client coordinates, the cursor when empty. One drop line
    // per thread.
    static std::optional<std::pair<std::size_t, bool>>
    getDropInsertRow(HWND list, std::optional<zuq::ui::Position> const& position);
    static void drawDropIndicatorLine(HWND list, std::optional<zuq::ui::Position> const& position);
    static void drawLine(int row, bool after, HWND list);
    static void clearLine(HWND list);
    static int getRowWidth(HWND list);
    // Fills the row of a popup list under the mouse; false when not drawn.
    static bool drawHoverIndicator(std::shared_ptr<zuq::ui::ListControl> const& control,
                                   OwnerDrawData const& ownerDrawData);
    static void onGetToolTips(NMTTDISPINFOW& info, ListControlData const& data);
    static std::optional<COLORREF> getSelectedItemTextColour(ListControlData const& data);
    static COLORREF getSelectedItemRectangleColour(ListControlData const& data);
    static bool hasFocus(ListControlData const& data);

    // Header and label editing.
    static std::unique_ptr<zuq::ui::WindowHandle> headerWindowHandle(WindowHandle const& handle);
    static bool boLabelEditFlagSetOnWindow(WindowHandle const& handle);
    // Starts the cell editor on an unsorted row through the list view's own
    // label-edit request; false when not attached.
    static bool startLabelEdit(std::size_t row, std::size_t column, ListControlData const& data);
    // The list view's WM_COMMAND: the cell editor's windows report here.
    // Always true (the message goes on as usual).
    static bool boOnWmCommand(WPARAM wParam, LPARAM lParam, ListControlData const& data);

    // The list position of an unsorted row, or empty when no row carries it.
    static std::optional<std::size_t> findPosition(std::size_t row, ListControlData const& data);

    // Owner-drawn report rows: every cell's text in display order, in the
    // style the user-interface control gives it. The record must be a
    // platform OwnerDrawData over a DRAWITEMSTRUCT.
    static void vItemStringsDraw(zuq::ui::OwnerDrawData const& ownerDrawData, ListControlData const& data);
    // Pixels the texts sit below a row's top at the screen's DPI.
    static int iTextPosVerticalOffset();
    // The room a check box takes beside a cell's text, in pixels.
    static int getCheckBoxMarginFromDrawRectangleHeight(int height);
    // The drop button at the right end of each combo-box cell of the row.
    static void drawColumnLabelEditComboBoxIcon(zuq::ui::OwnerDrawData& ownerDrawData,
                                                ListControlData const& data,
                                                std::set<std::size_t> const& columns);

    // Image views: an icon view whose items show the images of a list,
    // scaled to the view's image size and placed in a grid of
    // `view.columnCount` columns. Items carry no item data.
    static bool isImageViewControl(WindowHandle const& handle);
    static void setImageList(std::vector<zuq::ui::ListControlImageFileNameElem> const& files,
                             ListControlData const& data, ListControlImageViewData const& view);
    static void setImageList(std::vector<zuq::ui::ListControlImageElem> const& images,
                             ListControlData const& data, ListControlImageViewData const& view);
    static bool insertImage(zuq::ui::ListControlImageElem const& image, std::optional<std::size_t> position,
                            ListControlData const& data, ListControlImageViewData const& view);
    static bool insertImage(zuq::ui::ListControlImageFileNameElem const& file,
                            std::optional<std::size_t> position, ListControlData const& data,
                            ListControlImageViewData const& view);
    // Places every item in its grid cell.
    static void vImageViewRedraw(ListControlData const& data, ListControlImageViewData const& view);
    // The images stay in the image list.
    static void deleteImages(std::vector<std::size_t> const& rows, ListControlData const& data,
                             ListControlImageViewData const& view);
    // The column count of a grid in a client `clientWidth` pixels wide;
    // empty when the count stays (also when image width plus spacing is 0,
    // where no count would fit better than another).
    static std::optional<unsigned> imageViewColumnsForWidth(unsigned clientWidth,
                                                            ListControlImageViewData const& view);
    // The top-left corner of the grid cell of item `index`, client pixels.
    static POINT imageViewCellPosition(std::size_t index, ListControlImageViewData const& view);
    // A frame of the control's border colour round an item's image.
    static void onDrawImageBorder(ListControlData const& data, HDC dc, std::size_t item);

    // The process's drop-list icon, which the host loads through a loader it
    // sets; this library only frees it (also when the factory stops).
    static void vFuncDropListIconLoadSet(std::function<std::unique_ptr<zuq::Image>()> loader);
    // Answers whether an icon is held; a second call asserts.
    static bool boDropListIconLoad();
    // Whether a load was attempted.
    static bool boDropListIconLoaded();
    static std::unique_ptr<zuq::Image>& dropListIcon();
    static void vDropListIconFree();

    // Cell images, check boxes and local-value buttons. Rows named `row`
    // of type int are list positions.
    static std::unique_ptr<OwnerDrawDataForDetectingClickOnImageInListControlItem>
    drawImagesOnGivenRowToDetectClickOnImage(
        std::size_t row, std::size_t column, zuq::ui::Rectangle const& cell, ListControlData const& data,
        std::function<void(zuq::ui::ListControl&, zuq::ui::OwnerDrawData&)> const& draw);
    // True: the click was consumed.
    static bool onItemImageClicked(zuq::ui::Position const& position, int row, int column,
                                   ListControlData const& data);
    static bool onLocalValueButtonClicked(zuq::ui::ListControl::ItemInfo const& item, zuq::Image const* image,
                                          ListControlData const& data);
    static bool onItemCheckBoxClicked(zuq::ui::Position const& position, int row, int column,
                                      ListControlData const& data);
    // `fire` runs for the clicked row, or for every selected row when the
    // clicked row is one of them; each row's cell is redrawn after it.
    static void processFireEventFuncForAllSelectedRowsIncludingClickedRow(
        zuq::ui::CheckState newState, zuq::ui::ListControl::ItemInfo const& item, ListControlData const& data,
        std::function<void(zuq::ui::ListControl::ItemInfo const&, zuq::ui::CheckState)> const& fire);
    // After the user-interface control drew a row: its check boxes and
    // local-value indicators.
    static bool onOwnerDraw(zuq::ui::OwnerDrawData const& ownerDrawData, ListControlData const& data);
    static void drawRowItemLocalValueRepresentationButtons(std::size_t row, zuq::ui::DeviceContext const& dc,
                                                           ListControlData const& data);

private:
    // Set until the guard ends: the selection is being changed by code.
    static zuq::ScopeGuard markSelectInProgress();
    static bool isAttached(ListControlData const& data);
    // The cell at a list position (-1 column: not known).
    static zuq::ui::ListControl::ItemInfo cellInfo(int position, int column, ListControlData const& data);
    // `direct`: the list view's own procedure, for bulk inserts; null: send.
    static void insertCallbackRow(HWND list, int position, bool groupCallback, WNDPROC direct = nullptr);
    // Gives every row the unsorted row it will have once `deleted` (unsorted
    // rows, ascending) are gone, or once one row is inserted at `inserted`.
    static void renumberRows(std::vector<std::size_t> const& deleted, std::optional<std::size_t> inserted,
                             ListControlData const& data);
    static void setPopupControlHeightFromItemCount(std::size_t count, ListControlData const& data);
    static void setPopupControlWidthFromAccumulatedColumnWidths(std::size_t total,
                                                                ListControlData const& data);
    static bool isColumnVisible(std::size_t column, ListControlData const& data);
    static int averageCharacterWidth(HWND list);
    // Whether an unsorted row is the empty record at the list's end.
    static bool isEmptyRecordRow(std::size_t row, ListControlData const& data);
    // A cell of an unsorted row, column known, to be given its column.
    static zuq::ui::ListControl::ItemInfo rowCellInfo(std::size_t row, ListControlData const& data);
    static void drawRowCheckBoxes(std::size_t row, zuq::ui::DeviceContext const& dc,
                                  ListControlData const& data);
    // The selected rows when `row` is one of them, else `row` alone.
    static std::vector<std::size_t> affectedRows(std::size_t row, ListControlData const& data);
    static void redrawCell(std::size_t row, std::size_t column, ListControlData const& data);
};

} // namespace zuq::platform::windows
