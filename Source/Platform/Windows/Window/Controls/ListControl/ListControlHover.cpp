// The hover mark of popup lists, cell tooltips, and the selection colours
// and focus test asked for when rows are drawn.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Attributes/Colour.h"
#include "Core/String/String.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Menu/PopupMenu.h"
#include "Ui/Window/LabelEditState.h"

#include <algorithm>
#include <string>

namespace zuq::platform::windows
{
namespace
{

constexpr double s_hoverLightnessStep = 0.35;
constexpr double s_hoverLightnessTurn = 0.65;

// Handed to the tooltip control, which reads it after the call returns.
std::wstring& toolTipBuffer()
{
    static std::wstring s_buffer;
    return s_buffer;
}

COLORREF hoverColour()
{
    COLORREF const highlight = GetSysColor(COLOR_HIGHLIGHT);
    zuq::attr::Colour const colour{GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)};
    zuq::attr::ColourHsl hsl = zuq::attr::toHsl(colour);
    hsl.lightness = hsl.lightness < s_hoverLightnessTurn ? hsl.lightness + s_hoverLightnessStep
                                                         : hsl.lightness - s_hoverLightnessStep;
    hsl.lightness = std::clamp(hsl.lightness, 0.0, 1.0);
    zuq::attr::Colour const hover = zuq::attr::fromHsl(hsl);
    return RGB(hover.red(), hover.green(), hover.blue());
}

} // namespace

bool ListControlImpl::drawHoverIndicator(std::shared_ptr<zuq::ui::ListControl> const& control,
                                         OwnerDrawData const& ownerDrawData)
{
    if (control == nullptr || !control->hasInterface())
        return false;
    auto const* list = dynamic_cast<zuq::ui::ListControlInterface const*>(&control->getInterface());
    DRAWITEMSTRUCT const* item = ownerDrawData.drawItem();
    if (list == nullptr || !list->isPopupControl() || item == nullptr)
        return false;
    if (list->getHoverItem() != static_cast<std::size_t>(item->itemID))
        return false;
    UniqueBrush const brush(CreateSolidBrush(hoverColour()));
    FillRect(item->hDC, &item->rcItem, brush.get());
    return true;
}

void ListControlImpl::onGetToolTips(NMTTDISPINFOW& info, ListControlData const& data)
{
    if (data.uiList == nullptr || data.control == nullptr || data.uiList->itemToolTipEvent.empty())
        return;
    POINT cursor{};
    if (!GetCursorPos(&cursor) || !ScreenToClient(data.hwnd(), &cursor))
        return;
    std::size_t row = 0;
    std::size_t column = 0;
    if (!data.control->getItemFromPoint({cursor.x, cursor.y}, row, column))
        return;
    // The row after the last one is the empty record: its handler must be told.
    zuq::ui::ListControl::ItemInfo const cell{row, column, 0, true, isEmptyRecordRow(row, data)};
    std::string const text = data.uiList->itemToolTipEvent.fireOr(std::string{}, cell);
    if (text.empty())
        return;
    toolTipBuffer() = zuq::str::toUtf16(text);
    info.lpszText = toolTipBuffer().data();
}

std::optional<COLORREF> ListControlImpl::getSelectedItemTextColour(ListControlData const&)
{
    return GetSysColor(COLOR_HIGHLIGHTTEXT);
}

COLORREF ListControlImpl::getSelectedItemRectangleColour(ListControlData const&)
{
    return GetSysColor(COLOR_HIGHLIGHT);
}

bool ListControlImpl::hasFocus(ListControlData const& data)
{
    if (GetFocus() == data.hwnd())
        return true;
    auto& labelEdit = zuq::ui::details::WindowInterfaceFactory::labelEditState_();
    if (labelEdit.isActive() && labelEdit.getWindowHandle().isSame(data.handle))
        return true;
    // A popup menu of the list takes the focus while the list still counts
    // as the active one.
    return zuq::ui::PopupMenu::isBeingShownByWindow(data.handle);
}

} // namespace zuq::platform::windows
