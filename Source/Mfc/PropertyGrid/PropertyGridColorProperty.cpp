/*
 * Keeps a colour row's value in two forms: the COLORREF it draws and the variant its base class
 * stores. Picks from the palette, the system dialog and edited text meet in chooseColour, which
 * ignores an unchanged colour, stores a new one and then tells the grid. That report can delete
 * the row, so it comes last, and the palette's callbacks check a lifetime token before they touch
 * the row.
 */
#include "Mfc/PropertyGrid/PropertyGridColorProperty.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/PropertyGrid/ColourPalettePopup.h"
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Mfc/VisualManager/VisualManager.h"

#include <commdlg.h>

#include <cwchar>
#include <cwctype>

namespace
{

constexpr int s_swatchMargin = 2;
constexpr int s_hexDigits = 6;

// The cast to long makes COleVariant hold a VT_I4, the type SetValue looks for.
long variantOf(COLORREF colour)
{
    return static_cast<long>(colour);
}

// RRGGBB, as people write colours.
std::wstring hexText(COLORREF colour)
{
    wchar_t text[s_hexDigits + 1] = {};
    // A COLORREF has red in its lowest byte, so the channels are printed one by one: RGB(255, 102,
    // 0) is 0x0066FF as a number but FF6600 as text.
    std::swprintf(text, s_hexDigits + 1, L"%02X%02X%02X", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

} // namespace

CMFCPropertyGridColorProperty::CMFCPropertyGridColorProperty(std::wstring const& name, COLORREF colour,
                                                             std::wstring const& description, DWORD_PTR data)
    : CMFCPropertyGridProperty(name, COleVariant(variantOf(colour)), description, data)
    , m_Color(colour)
    , m_ColorOrig(colour)
{
    m_dwFlags |= AFX_PROP_HAS_BUTTON;
}

// Defined here, where ColourPalettePopup is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CMFCPropertyGridColorProperty::~CMFCPropertyGridColorProperty() = default;

ColourPalettePopup* CMFCPropertyGridColorProperty::getPalette() const
{
    // The popup object is kept for reuse after its window closes, so a non-null m_palette alone
    // does not mean an open palette.
    return m_palette != nullptr && m_palette->m_hWnd != nullptr ? m_palette.get() : nullptr;
}

void CMFCPropertyGridColorProperty::SetColor(COLORREF colour)
{
    m_Color = colour;
    CMFCPropertyGridProperty::SetValue(COleVariant(variantOf(colour)));
}

void CMFCPropertyGridColorProperty::SetValue(COleVariant const& value)
{
    // A value of another type goes to the base class and leaves the colour as it was.
    if (value.vt == VT_I4)
        m_Color = static_cast<COLORREF>(value.lVal);
    CMFCPropertyGridProperty::SetValue(value);
}

void CMFCPropertyGridColorProperty::ResetOriginalValue()
{
    m_Color = m_ColorOrig;
    m_varValueOrig = COleVariant(variantOf(m_ColorOrig));
    CMFCPropertyGridProperty::ResetOriginalValue();
}

void CMFCPropertyGridColorProperty::EnableOtherButton(std::wstring const& label, BOOL enable)
{
    // Read when the palette opens, so a change shows at the next opening.
    m_strOtherButtonLabel = label;
    m_bOtherButton = enable;
}

std::wstring CMFCPropertyGridColorProperty::FormatProperty()
{
    return hexText(m_Color);
}

bool CMFCPropertyGridColorProperty::parseValue(std::wstring const& text, COleVariant& value) const
{
    std::wstring digits;
    // Spaces and # are dropped wherever they stand: "# FF 66 00" becomes FF6600. Exactly six
    // characters must remain.
    for (wchar_t const c : text)
        if (!std::iswspace(c) && c != L'#')
            digits += c;
    if (digits.size() != s_hexDigits)
        return false;
    wchar_t* end = nullptr;
    unsigned long const rgb = std::wcstoul(digits.c_str(), &end, 16);
    // The conversion stops at the first character it cannot use, so the G in 12G456 rejects the
    // text and `value` stays untouched.
    if (*end != L'\0')
        return false;
    value = COleVariant(variantOf(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)));
    return true;
}

// Reads lVal unchecked, relying on the VT_I4 that parseValue produces.
void CMFCPropertyGridColorProperty::applyEditedValue(COleVariant const& value)
{
    chooseColour(static_cast<COLORREF>(value.lVal));
}

CRect CMFCPropertyGridColorProperty::swatchRect(CRect const& valueRect) const
{
    CRect swatch = valueRect;
    swatch.DeflateRect(s_swatchMargin, s_swatchMargin);
    // One and a half times as wide as high: a value cell 20 pixels high gives a swatch of 24 by
    // 16.
    swatch.right = swatch.left + swatch.Height() * 3 / 2;
    return swatch;
}

void CMFCPropertyGridColorProperty::OnDrawValue(CDC* dc, CRect rect)
{
    CRect const swatch = swatchRect(rect);
    dc->FillSolidRect(&swatch, m_Color);
    FrameRect(dc->GetSafeHdc(), &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));
    CRect text = rect;
    text.left = swatch.right + s_swatchMargin;
    CMFCPropertyGridProperty::OnDrawValue(dc, text);
}

void CMFCPropertyGridColorProperty::OnDrawButton(CDC* dc, CRect rect)
{
    dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    CMFCVisualManager::GetInstance()->OnDrawComboDropButton(dc, rect, !m_bEnabled, m_bButtonIsDown, FALSE,
                                                            nullptr);
}

void CMFCPropertyGridColorProperty::AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect)
{
    CMFCPropertyGridProperty::AdjustInPlaceEditRect(editRect, spinRect);
    CRect value = m_Rect;
    value.left = m_pWndList->GetLeftColumnWidth() + 1;
    // Uses the same swatchRect as the drawing, so the editor begins right of the swatch and leaves
    // it visible.
    editRect.left = swatchRect(value).right + s_swatchMargin + 1;
}

void CMFCPropertyGridColorProperty::OnClickButton(CPoint)
{
    // A click while the palette is open changes nothing, so its callbacks and pressed button stay
    // as they are.
    if (!m_bEnabled || !m_bAllowEdit || m_pWndList == nullptr || getPalette() != nullptr)
        return;
    if (m_palette == nullptr)
        m_palette = std::make_unique<ColourPalettePopup>();
    CRect anchor = m_Rect;
    MapWindowPoints(m_pWndList->m_hWnd, nullptr, reinterpret_cast<POINT*>(&anchor), 2);
    // The callbacks hold this token because they run after the popup has closed, when the row may
    // already be deleted.
    std::weak_ptr<void> const alive = getLifetime();
    ColourPalettePopup::Choice choice;
    choice.onChosen = [this, alive](COLORREF colour)
    {
        if (!alive.expired())
            chooseColour(colour);
    };
    choice.onOther = [this, alive]
    {
        if (!alive.expired())
            openSystemDialog();
    };
    m_bButtonIsDown = TRUE;
    Redraw();
    // An empty label makes the palette leave out its button.
    if (!m_palette->open(m_pWndList, anchor, m_Color, m_bOtherButton ? m_strOtherButtonLabel : std::wstring(),
                         std::move(choice)))
        m_bButtonIsDown = FALSE;
}

void CMFCPropertyGridColorProperty::openSystemDialog()
{
    // Static, so the custom colours a user mixes last from one dialog to the next and are shared
    // by all colour rows.
    static COLORREF s_customColours[16] = {};
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = m_pWndList == nullptr ? nullptr : m_pWndList->m_hWnd;
    dialog.rgbResult = m_Color;
    dialog.lpCustColors = s_customColours;
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
    // Taken before the dialog runs; afterwards `this` may no longer exist to be asked.
    std::weak_ptr<void> const alive = getLifetime();
    BOOL const chosen = ChooseColorW(&dialog);
    // The dialog's loop ran the grid's messages: the row may be gone.
    if (chosen && !alive.expired())
        chooseColour(dialog.rgbResult);
}

void CMFCPropertyGridColorProperty::chooseColour(COLORREF colour)
{
    m_bButtonIsDown = FALSE;
    if (colour == m_Color)
    {
        // Nothing to report, but the button was drawn pressed and has to be drawn released.
        Redraw();
        return;
    }
    // Stored before the report, so that a handler asking the row for its colour gets the new one.
    SetColor(colour);
    if (m_pWndInPlace != nullptr)
        ::SetFocus(m_pWndInPlace->m_hWnd);
    // The grid's handlers may delete this row: nothing may follow.
    if (m_pWndList != nullptr)
        m_pWndList->OnPropertyChanged(this);
}

BOOL CMFCPropertyGridColorProperty::OnEndEdit()
{
    // The palette must not outlast the edit; closing one that has no window does nothing.
    if (m_palette != nullptr)
        m_palette->close();
    return CMFCPropertyGridProperty::OnEndEdit();
}
