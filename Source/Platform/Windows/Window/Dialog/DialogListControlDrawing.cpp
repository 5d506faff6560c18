// A dialog's list views: the custom draw of image views (their image
// borders), the background of owner-drawn rows (selection modes, cell
// colours) and the texts their user-interface list controls draw.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/ListControl.h"

namespace zuq::platform::windows
{

namespace
{
using ItemSelectionMode = zuq::ui::listcontrolenums::ItemSelectionMode;

// The rest of a selected row in the item-selection modes 1 and 2.
constexpr std::uint32_t s_windowColourMode = 1;
constexpr std::uint32_t s_paleBlueMode = 2;
constexpr COLORREF s_paleBlue = RGB(215, 224, 255);

std::shared_ptr<zuq::ui::ListControl> uiListOf(std::shared_ptr<zuq::ui::Window> const& uiWindow)
{
    return std::dynamic_pointer_cast<zuq::ui::ListControl>(uiWindow);
}

RECT subItemRect(HWND list, int position, std::size_t column)
{
    RECT rect{};
    rect.top = static_cast<LONG>(column);
    rect.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&rect));
    return rect;
}

UniqueBrush restOfRowBrush(ItemSelectionMode mode)
{
    switch (static_cast<std::uint32_t>(mode))
    {
    case s_windowColourMode: return UniqueBrush(CreateSolidBrush(GetSysColor(COLOR_WINDOW)));
    case s_paleBlueMode: return UniqueBrush(CreateSolidBrush(s_paleBlue));
    default: return UniqueBrush(CreateSolidBrush(RGB(0, 0, 0)));
    }
}
} // namespace

std::optional<LRESULT> DialogCallback::vOnListControlCustomDrawProcess(NMLVCUSTOMDRAW& draw)
{
    switch (draw.nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
    {
        auto const uiList = uiListOf(getUiWindowFromHandle(draw.nmcd.hdr.hwndFrom));
        if (uiList == nullptr || uiList->isInUpdate())
            return CDRF_DODEFAULT;
        auto* list = uiList->listInterface();
        if (!assert::check(list != nullptr, "List control interface not set."))
            return CDRF_DODEFAULT;
        if (list->isImageViewControl() && list->isImageBorderDrawn())
            ListControlImpl::onDrawImageBorder(makeListControlData(uiList), draw.nmcd.hdc,
                                               draw.nmcd.dwItemSpec);
        return CDRF_DODEFAULT;
    }
    default: return std::nullopt;
    }
}

bool DialogCallback::drawSelectedListControlItem(OwnerDrawData& record,
                                                 std::shared_ptr<zuq::ui::Window> const& uiWindow)
{
    DRAWITEMSTRUCT const& item = *record.drawItem();
    auto const uiList = uiListOf(uiWindow);
    auto* list = uiList != nullptr ? uiList->listInterface() : nullptr;
    if (list == nullptr)
        return false;
    auto const mode = list->getItemSelectionMode();
    if (mode == ItemSelectionMode::none)
        return false;
    // The active cell in the highlight colour, the rest of the row in the
    // mode's colour.
    auto const rest = restOfRowBrush(mode);
    auto const data = makeListControlData(uiList);
    auto const row = uiList->getUnsortedItemIndexFromSorted(item.itemID);
    auto const cell = ListControlImpl::getItemRectangle(row, list->getActiveColumn(), data);
    RECT active = subItemRect(item.hwndItem, static_cast<int>(item.itemID), list->getActiveColumn());
    active.left = cell.left;
    active.right = cell.right;
    active.top = item.rcItem.top;
    active.bottom = item.rcItem.bottom;
    FillRect(item.hDC, &active, GetSysColorBrush(COLOR_HIGHLIGHT));
    RECT const left{item.rcItem.left, item.rcItem.top, active.left, item.rcItem.bottom};
    RECT const right{active.right, item.rcItem.top, item.rcItem.right, item.rcItem.bottom};
    FillRect(item.hDC, &left, rest.get());
    FillRect(item.hDC, &right, rest.get());
    return true;
}

bool DialogCallback::boDrawListControlItemBackground(HWND listView,
                                                     std::shared_ptr<zuq::ui::ListControl>& list,
                                                     HBRUSH defaultBrush, OwnerDrawData& record)
{
    if (list == nullptr || list->listInterface() == nullptr)
        return false;
    if (!list->hasItemBackgroundColourHandler() &&
        !list->listInterface()->hasColumnsWithLocalValueBehaviour())
        return false;
    DRAWITEMSTRUCT const& item = *record.drawItem();
    auto const columns = list->getColumnCount();
    zuq::ui::ListControl::ItemInfo info;
    info.row = list->getUnsortedItemIndexFromSorted(item.itemID);
    info.columnKnown = true;
    info.emptyRecord = list->doesSortedRowIndexCorrespondToEmptyRecord(item.itemID);
    std::vector<std::optional<zuq::attr::Colour>> colours(columns);
    bool any = false;
    for (std::size_t column = 0; column < columns; ++column)
    {
        info.column = column;
        colours[column] = list->onGetItemBackgroundColour(info);
        any = any || colours[column].has_value();
    }
    if (!any)
        return false;
    for (std::size_t column = 0; column < columns; ++column)
    {
        RECT const cell = subItemRect(listView, static_cast<int>(item.itemID), column);
        if (!colours[column])
        {
            FillRect(item.hDC, &cell, defaultBrush);
            continue;
        }
        auto const& c = *colours[column];
        UniqueBrush const brush(CreateSolidBrush(RGB(c.red(), c.green(), c.blue())));
        FillRect(item.hDC, &cell, brush.get());
    }
    return true;
}

void DialogCallback::drawListControlItemStrings(OwnerDrawData& record,
                                                std::shared_ptr<zuq::ui::Window> const& uiWindow)
{
    auto const uiList = uiListOf(uiWindow);
    if (uiList == nullptr)
        return;
    uiList->drawItemStrings(record);
    if (uiList->getNumberOfColumnsEditableViaComboBox() != 0)
        uiList->drawColumnLabelEditComboBoxIcon(record);
}

} // namespace zuq::platform::windows
