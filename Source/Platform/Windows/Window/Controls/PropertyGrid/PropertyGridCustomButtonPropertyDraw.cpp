// Where the custom-button row's buttons lie and how they are drawn.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridCustomButtonProperty.h"

#include "Core/Assert/Assert.h"
#include "Core/Image/Image.h"
#include "Core/String/String.h"
#include "Mfc/Gdi/Dc.h"
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Mfc/VisualManager/GlobalData.h"
#include "Mfc/VisualManager/VisualManager.h"
#include "Platform/Windows/Image/Gdiplus.h"
#include "Platform/Windows/Window/DeviceContext.h"
#include "Ui/DrawImageParams.h"

namespace zuq::platform::windows
{
namespace
{

// Lays the shown buttons out from the row's right edge towards the column divider and paints them
// over the value. drawValueWithButtons() drives it: it refreshes the layout, narrows the value's
// rectangle, lets the base row draw, then draws the buttons. The layout leaves its result in each
// button's rectangle and in m_union, which the mouse and editor code also reads. An empty m_union
// means that no button has a place.
constexpr int s_buttonGap = 2;        // between buttons, and before the row's right edge
constexpr int s_textButtonInset = 2;  // the frame inside the button's rectangle
constexpr int s_hotInset = 2;         // the hot mark inside the frame
constexpr float s_hotPenWidth = 2.0f; // pixels
constexpr BYTE s_hotFillAlpha = 100;
constexpr UINT s_textButtonFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
// Pixels of this colour in a button's image are transparent.
constexpr zuq::attr::Colour s_transparentKey(192, 192, 192);

using GdiplusBrush = GdiplusObject<Gdiplus::GpBrush, gdip::GdipDeleteBrush>;
using GdiplusPen = GdiplusObject<Gdiplus::GpPen, gdip::GdipDeletePen>;

Gdiplus::ARGB argbOf(COLORREF colour, BYTE alpha)
{
    return toArgb(zuq::attr::Colour(GetRValue(colour), GetGValue(colour), GetBValue(colour), alpha));
}

// The highlight of a hot text button: a translucent fill and a frame.
void drawHotMark(HDC dc, CRect const& rect)
{
    Gdiplus::GpGraphics* rawGraphics = nullptr;
    GpStatus const status = gdip::GdipCreateFromHDC(dc, &rawGraphics);
    // The wrapper takes the status along with the pointer, so a failed creation ends the highlight
    // here and the button is still drawn without it.
    GdiplusGraphics const owned(rawGraphics, status);
    if (!owned)
        return;
    Gdiplus::GpSolidFill* rawFill = nullptr;
    gdip::GdipCreateSolidFill(argbOf(GetGlobalData()->clrHilite, s_hotFillAlpha), &rawFill);
    GdiplusBrush const fill(rawFill);
    // Fill and frame are independent: if one of the two objects cannot be made, the other is still
    // drawn.
    if (fill)
        gdip::GdipFillRectangleI(owned.get(), fill.get(), rect.left, rect.top, rect.Width(), rect.Height());
    Gdiplus::GpPen* rawPen = nullptr;
    gdip::GdipCreatePen1(argbOf(CMFCVisualManager::GetInstance()->GetHotHighlightColour(), 255),
                         s_hotPenWidth, Gdiplus::UnitPixel, &rawPen);
    GdiplusPen const pen(rawPen);
    if (pen)
        gdip::GdipDrawRectangleI(owned.get(), pen.get(), rect.left, rect.top, rect.Width(), rect.Height());
}

} // namespace

void PropertyGridCustomButtonProperty::calculateButtonRectangles()
{
    CMFCPropertyGridCtrl const* const grid = GetOwnerList();
    if (grid == nullptr)
    {
        // Drawing picks this up once the row has a grid.
        m_recalcPending = true;
        return;
    }
    if (m_buttons.empty())
        return;
    CRect const row = GetRect();
    int const height = row.Height();
    m_union = row;
    // The area starts with no width at the right edge and grows leftwards with each placed button,
    // so it stays empty if none is placed.
    m_union.left = row.right;
    int x = row.right - s_buttonGap;
    int const valueLeft = propertydraw::listRectOf(grid).left + grid->GetLeftColumnWidth();
    for (CustomButton& button : m_buttons)
    {
        // A hidden button keeps its rectangle and takes no space.
        if (!button.isShown())
            continue;
        if (button.isTextButton())
        {
            // The text button spans from just right of the divider to the last placed button,
            // whatever its text needs.
            button.rectangle.SetRect(valueLeft + 1, row.top, x, row.bottom);
            m_union.left = valueLeft + 1;
            // Zero marks the value field as used up: an image button that comes later in the list
            // trips the check below and gets no place.
            x = 0;
            continue;
        }
        if (button.image == nullptr)
            continue;
        assert::check(x != 0, "Buttons to the left of a text button isn't supported.");
        int const imageWidth = static_cast<int>(button.image->iWidth());
        int const imageHeight = static_cast<int>(button.image->iHeight());
        // A button that finds no room must not keep its old rectangle, or it would still be drawn
        // and hit there.
        button.rectangle.SetRect(0, 0, 0, 0);
        // An image without pixels takes no room (its aspect is unknown).
        if (imageWidth <= 0 || imageHeight <= 0)
            continue;
        // Images are scaled down to the row's height but never up. In a row 20 high with its right
        // edge at 300, a 32x16 image has side 16 and pad 2 and spans 266 to 298; a 48x24 one has
        // side 20 and pad 0 and spans 258 to 298.
        int const side = std::min(imageHeight, height);
        int const pad = (height - side) / 2;
        int const left = x - static_cast<int>(static_cast<double>(imageWidth) / imageHeight * side);
        // A button is placed whole or not at all. One that does not fit leaves x unchanged, so a
        // narrower one after it can still take the room.
        if (x > valueLeft && left > valueLeft)
        {
            button.rectangle.SetRect(left, row.top + pad, x, row.bottom - pad);
            m_union.left = left;
            x = left - s_buttonGap;
        }
    }
}

void PropertyGridCustomButtonProperty::OnDrawValue(CDC* dc, CRect rect)
{
    drawValueWithButtons(dc, rect);
}

void PropertyGridCustomButtonProperty::drawValueWithButtons(CDC* dc, CRect rect)
{
    if (dc == nullptr)
        return;
    // The built-in button sits to the left of the custom ones, so its place is refreshed before
    // the base row draws it. During in-place editing it is left where it is.
    if (hasOptions() && m_bEnabled && !m_bInPlaceEdit)
        AdjustButtonRect();
    // Laid out on every drawing: buttons set while the row lay collapsed,
    // or scrolled away, are placed once it shows.
    if (!m_buttons.empty() || m_recalcPending)
    {
        // Cleared before the layout, because the layout sets it again when there is no grid.
        m_recalcPending = false;
        calculateButtonRectangles();
        // Image buttons cut the value short: with m_union.left at 266 the value ends at 265. A
        // text button covers the value field anyway, so the rectangle stays whole.
        if (!hasTextButton() && !m_union.IsRectEmpty())
            rect.right = m_union.left - 1;
    }
    // The value goes first so that the buttons lie on top of it.
    PropertyGridProperty::OnDrawValue(dc, rect);
    if (m_union.IsRectEmpty())
        return;
    for (CustomButton const& button : m_buttons)
        if (button.isShown())
            drawButton(*dc, button);
}

void PropertyGridCustomButtonProperty::drawButton(CDC& dc, CustomButton const& button) const
{
    if (button.isTextButton())
    {
        drawTextButton(dc, button);
        return;
    }
    // An empty rectangle belongs to a button the layout found no room for.
    if (button.image == nullptr || button.rectangle.IsRectEmpty())
        return;
    // The highlight is painted before the image, so it shows through the image's transparent
    // pixels.
    if (button.hot)
        dc.FillSolidRect(&button.rectangle, CMFCVisualManager::GetInstance()->GetHotHighlightColour());
    zuq::ui::DrawImageParams params;
    params.image = button.image.get();
    // The order here is left, right, top, bottom, unlike a CRect.
    params.rectangle = {button.rectangle.left, button.rectangle.right, button.rectangle.top,
                        button.rectangle.bottom};
    params.alignmentOn = true;
    params.horizontalAlignment = zuq::ui::DrawImageParams::alignCentre;
    params.verticalAlignment = zuq::ui::DrawImageParams::alignMiddle;
    params.scaleToRectangle = true;
    params.keepAspectRatio = true;
    // Without an attributes object the image is still drawn, only without its transparent colour.
    if (params.attributes.boInterfaceCreate() && params.attributes.pImageAttributesInterface() != nullptr)
        params.attributes.pImageAttributesInterface()->vTransparencySet(s_transparentKey, s_transparentKey);
    DeviceContext const context(dc.GetSafeHdc());
    context.drawImage(params);
}

void PropertyGridCustomButtonProperty::drawTextButton(CDC& dc, CustomButton const& button) const
{
    CRect frame = button.rectangle;
    frame.DeflateRect(s_textButtonInset, s_textButtonInset);
    // A narrow value column can leave nothing inside the inset: a rectangle 4 pixels wide or less
    // is used up by 2 on either side.
    if (frame.IsRectEmpty())
        return;
    UINT const state = DFCS_BUTTONPUSH | DFCS_FLAT | (m_bEnabled ? 0 : DFCS_INACTIVE);
    DrawFrameControl(dc.GetSafeHdc(), &frame, DFC_BUTTON, state);
    // A disabled row shows no highlight, even if the mouse has marked the button hot.
    if (button.hot && m_bEnabled)
    {
        CRect hot = frame;
        hot.DeflateRect(s_hotInset, s_hotInset);
        drawHotMark(dc.GetSafeHdc(), hot);
    }
    COLORREF const oldText = dc.SetTextColor(GetSysColor(m_bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    int const oldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(zuq::str::toUtf16(button.text), &frame, s_textButtonFormat);
    // The device context is shared with the rest of the drawing, so text colour and background
    // mode are put back.
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldText);
}

} // namespace zuq::platform::windows
