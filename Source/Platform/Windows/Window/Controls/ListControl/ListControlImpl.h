#pragma once

#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlData.h"
#include "Ui/Controls/ListControl.h"

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuq::platform::windows
{

class OwnerDrawData;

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
    static std::size_t iSelectedItemsGet(std::vector<std::size_t>& rows, ListControlData const& data);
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

private:
    // Set until the guard ends: the selection is being changed by code.
    static zuq::ScopeGuard markSelectInProgress();
    static bool isAttached(ListControlData const& data);
    // The cell at a list position (-1 column: not known).
    static zuq::ui::ListControl::ItemInfo cellInfo(int position, int column, ListControlData const& data);
    static void insertCallbackRow(HWND list, int position, bool groupCallback);
    // Gives every row the unsorted row it will have once `deleted` (unsorted
    // rows, ascending) are gone, or once one row is inserted at `inserted`.
    static void renumberRows(std::vector<std::size_t> const& deleted, std::optional<std::size_t> inserted,
                             ListControlData const& data);
    static void setPopupControlHeightFromItemCount(std::size_t count, ListControlData const& data);
    static void setPopupControlWidthFromAccumulatedColumnWidths(std::size_t total,
                                                                ListControlData const& data);
    static bool isColumnVisible(std::size_t column, ListControlData const& data);
    static int averageCharacterWidth(HWND list);
};

} // namespace zuq::platform::windows
