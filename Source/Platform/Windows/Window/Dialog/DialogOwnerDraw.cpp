// Owner drawing of a dialog's list boxes, combo boxes and list views: the
// standard parts (selection, drop highlight, background) are painted here,
// the rest by the control's user-interface window. Also the measuring of
// owner-drawn items, which starts before the dialog has a user-interface
// object.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Platform/Windows/Window/DeviceContext.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Platform/Windows/Window/OwnerDrawMeasureItem.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Dialog/Dialog.h"

#include <cwchar>

namespace zuq::platform::windows
{
namespace
{

using Factory = zuq::ui::details::WindowInterfaceFactory;

// GetClassNameW reads at most this many characters here.
constexpr int s_classNameLength = 16;

// The item height of the first list view measured in the process: later
// ones get at least as much.
std::optional<UINT> s_firstListViewItemHeight;

void setColours(HDC dc, int textColour, COLORREF background)
{
    SetTextColor(dc, GetSysColor(textColour));
    SetBkColor(dc, background);
}

COLORREF dropHighlightColour()
{
    COLORREF const highlight = GetSysColor(COLOR_HIGHLIGHT);
    COLORREF const window = GetSysColor(COLOR_WINDOW);
    auto const mean = [](BYTE a, BYTE b) { return static_cast<BYTE>((a + b) / 2); };
    return RGB(mean(GetRValue(highlight), GetRValue(window)), mean(GetGValue(highlight), GetGValue(window)),
               mean(GetBValue(highlight), GetBValue(window)));
}

// A row of a list view marked as a drop target is painted in a blend of the
// highlight and window colours, and nothing else is drawn behind it.
bool drawDropHighlight(DRAWITEMSTRUCT const& item)
{
    LVITEMW row{};
    row.mask = LVIF_PARAM | LVIF_STATE;
    row.stateMask = LVIS_DROPHILITED;
    row.iItem = std::max(0, static_cast<int>(item.itemID));
    if (!ListView_GetItem(item.hwndItem, &row) || (row.state & LVIS_DROPHILITED) == 0)
        return false;
    COLORREF const blend = dropHighlightColour();
    RECT bounds{};
    ListView_GetItemRect(item.hwndItem, row.iItem, &bounds, LVIR_BOUNDS);
    UniqueBrush const brush(CreateSolidBrush(blend));
    FillRect(item.hDC, &bounds, brush.get());
    SetTextColor(item.hDC, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(item.hDC, blend);
    return true;
}

void drawSelected(DRAWITEMSTRUCT const& item)
{
    HBRUSH const highlight = GetSysColorBrush(COLOR_HIGHLIGHT);
    bool const noSelection =
        item.CtlType == ODT_LISTBOX && (GetWindowLongPtrW(item.hwndItem, GWL_STYLE) & LBS_NOSEL) != 0;
    if (!noSelection)
        FillRect(item.hDC, &item.rcItem, highlight);
    // List views keep their colours.
    if (item.CtlType != ODT_LISTVIEW)
        setColours(item.hDC, COLOR_HIGHLIGHTTEXT, GetSysColor(COLOR_HIGHLIGHT));
}

void drawListViewBackground(OwnerDrawData& record, std::shared_ptr<zuq::ui::Window> const& uiWindow)
{
    DRAWITEMSTRUCT const& item = *record.drawItem();
    COLORREF const background = IsWindowEnabled(item.hwndItem) != FALSE ? ListView_GetBkColor(item.hwndItem)
                                                                        : GetSysColor(COLOR_3DFACE);
    UniqueBrush const brush(CreateSolidBrush(background));
    auto list = std::dynamic_pointer_cast<zuq::ui::ListControl>(uiWindow);
    if (!DialogCallback::boDrawListControlItemBackground(item.hwndItem, list, brush.get(), record))
        FillRect(item.hDC, &item.rcItem, brush.get());
}

void drawUnselected(OwnerDrawData& record, std::shared_ptr<zuq::ui::Window> const& uiWindow)
{
    DRAWITEMSTRUCT const& item = *record.drawItem();
    if (item.CtlType == ODT_LISTVIEW)
        drawListViewBackground(record, uiWindow);
    else
        FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
    setColours(item.hDC, COLOR_WINDOWTEXT, GetSysColor(COLOR_WINDOW));
}

bool isPreDrawnType(UINT type)
{
    return type == ODT_LISTBOX || type == ODT_COMBOBOX || type == ODT_LISTVIEW;
}

bool isListOrComboBoxClass(HWND control)
{
    wchar_t name[s_classNameLength] = {};
    GetClassNameW(control, name, s_classNameLength);
    return _wcsicmp(name, L"combobox") == 0 || _wcsicmp(name, L"listbox") == 0;
}

void applyListViewItemHeightFloor(MEASUREITEMSTRUCT& item)
{
    if (!s_firstListViewItemHeight)
        s_firstListViewItemHeight = item.itemHeight;
    else
        item.itemHeight = std::max(item.itemHeight, *s_firstListViewItemHeight);
}

} // namespace

INT_PTR DialogCallback::iOnDrawItem(HWND dialog, WPARAM wParam, DRAWITEMSTRUCT* item)
{
    if (item == nullptr)
        return 1;
    OwnerDrawData record(item);
    if (auto const answer = iProcessMfcWindowMessage(dialog, static_cast<int>(item->CtlID), WM_DRAWITEM,
                                                     wParam, reinterpret_cast<LPARAM>(item)))
        return *answer;
    auto uiWindow = getUiWindowFromHandle(item->hwndItem);
    if (isPreDrawnType(item->CtlType))
        vOnDrawItemPreProcess(dialog, record, uiWindow);
    if (item->CtlType == ODT_LISTBOX || item->CtlType == ODT_COMBOBOX)
        vOnDrawItemListOrComboBoxProcess(record, uiWindow);
    vOnOwnerDrawProcess(record, uiWindow);
    return 1;
}

void DialogCallback::vOnDrawItemPreProcess(HWND, OwnerDrawData& record,
                                           std::shared_ptr<zuq::ui::Window>& uiWindow)
{
    DRAWITEMSTRUCT const& item = *record.drawItem();
    bool const listView = item.CtlType == ODT_LISTVIEW;
    if (listView && drawDropHighlight(item))
        return;
    // The row under the mouse of a popup list is marked instead of its background.
    bool const hovered = listView && (item.itemState & ODS_SELECTED) == 0 &&
                         ListControlImpl::drawHoverIndicator(
                             std::dynamic_pointer_cast<zuq::ui::ListControl>(uiWindow), record);
    if (hovered)
    {
        setColours(item.hDC, COLOR_WINDOWTEXT, GetSysColor(COLOR_WINDOW));
        SetBkMode(item.hDC, TRANSPARENT);
    }
    else if ((item.itemState & ODS_SELECTED) == 0)
        drawUnselected(record, uiWindow);
    else if (!listView || !drawSelectedListControlItem(record, uiWindow))
        drawSelected(item);
}

void DialogCallback::vOnOwnerDrawProcess(OwnerDrawData& record, std::shared_ptr<zuq::ui::Window>& uiWindow)
{
    if (!assert::check(uiWindow != nullptr, "No ui::Window for this control."))
        return;
    // Held for the message: a handler may close the control's dialog.
    auto const keep = uiWindow; // NOLINT(performance-unnecessary-copy-initialization)
    uiWindow->onOwnerDraw(record);
    if (record.drawItem() != nullptr && record.drawItem()->CtlType == ODT_LISTVIEW &&
        IsWindow(record.drawItem()->hwndItem))
        drawListControlItemStrings(record, keep);
}

LRESULT DialogCallback::iOnMeasureItem(HWND dialog, MEASUREITEMSTRUCT* item,
                                       std::shared_ptr<zuq::ui::Dialog>& uiDialog)
{
    if (item == nullptr)
        return 0;
    bool fixedFont = true;
    if (uiDialog != nullptr)
    {
        OwnerDrawMeasureItem measure(dialog, item);
        if (uiDialog->onMeasureItem(measure))
            return 1;
        fixedFont = uiDialog->isFixedFontControl(static_cast<int>(item->CtlID));
    }

    HWND const control = GetDlgItem(dialog, static_cast<int>(item->CtlID));
    {
        WindowDc const dc(control);
        if (fixedFont)
        {
            DeviceContext context(dc.get());
            Factory::vFixedFontSet_(context);
        }
        TEXTMETRICW metrics{};
        if ((Factory::boDefaultDPIScale_() || isListOrComboBoxClass(control)) &&
            GetTextMetricsW(dc.get(), &metrics) != FALSE)
            item->itemHeight = static_cast<UINT>(metrics.tmHeight);
    }
    if (item->CtlType != ODT_LISTVIEW)
        return 0;
    applyListViewItemHeightFloor(*item);
    // A list view without its user-interface list control, or one in a
    // dockable pane, is scaled by the factory's custom DPI factor.
    bool const hasUiList =
        std::dynamic_pointer_cast<zuq::ui::ListControl>(getUiWindowFromHandle(control)) != nullptr;
    if (hasUiList && (uiDialog == nullptr || !uiDialog->getInterface().getWindowHandle().isDockablePane()))
        return 0;
    item->itemHeight = static_cast<UINT>(Factory::dCustomDPIScaleFactor_() * item->itemHeight);
    return 0;
}

} // namespace zuq::platform::windows
