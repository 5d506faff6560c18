// The owner-drawn option list's value, painted in the row by the row's
// owner-draw handler, as its list items are.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridProperty.h"

#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Platform/Windows/Window/OwnerDrawData.h"

#include <cmath>
#include <cstdlib>

namespace zuq::platform::windows
{
namespace
{

constexpr int s_textMargin = 3;
// The owner-drawn value sits on the row's lower part: a sixth of the row
// stays free below it, and it is this many font heights high.
constexpr int s_valueBottomShare = 6;

double valueHeightFactorForDpi(int dpi)
{
    if (dpi < 144)
        return 1.5;
    if (dpi < 168)
        return 1.4;
    return 1.3;
}

} // namespace

void PropertyGridProperty::fireOwnerDrawEvent(DRAWITEMSTRUCT& item)
{
    if (m_look.beingDestroyed || m_ownerDraw == nullptr || !m_ownerDraw->hasHandlers())
        return;
    OwnerDrawData const data(&item);
    auto const handle = zuq::ui::PropertyGridProperty::createGridPropertyFromInterface(this);
    m_ownerDraw->fire(*handle, data);
}

void PropertyGridProperty::drawOwnerDrawnValue(CDC& dc, CRect rect)
{
    rect.bottom -= rect.Height() / s_valueBottomShare;
    LOGFONTW font{};
    auto const gridFont = reinterpret_cast<HFONT>(m_pWndList->SendMessage(WM_GETFONT));
    if (gridFont != nullptr && GetObjectW(gridFont, sizeof(font), &font) == sizeof(font))
        rect.top = rect.bottom -
                   static_cast<int>(std::abs(font.lfHeight) *
                                    valueHeightFactorForDpi(GetDeviceCaps(dc.GetSafeHdc(), LOGPIXELSX)));
    rect.DeflateRect(s_textMargin, 0);
    DRAWITEMSTRUCT item{};
    item.itemID = static_cast<UINT>(getSelectedOptionIndex());
    item.hDC = dc.GetSafeHdc();
    item.rcItem = rect;
    fireOwnerDrawEvent(item);
    if (m_bEnabled && hasOptionList() && !m_bInPlaceEdit)
        AdjustButtonRect();
}

} // namespace zuq::platform::windows
