#include "Mfc/VisualManager/VisualManager.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/ThemeData.h"
#include "Mfc/VisualManager/ToolBarComboBoxButton.h"

#include <vssym32.h>

namespace
{

// The four looks of a themed part, in the order of its state numbers.
enum class Look : int
{
    normal = 0,
    hot = 1,
    pressed = 2,
    disabled = 3
};
constexpr int s_looksPerCheckState = 4;

Look lookOf(bool enabled, bool pressed, bool highlighted)
{
    if (!enabled)
        return Look::disabled;
    if (pressed)
        return Look::pressed;
    return highlighted ? Look::hot : Look::normal;
}

int checkStateIndex(int state)
{
    switch (state)
    {
    case CMFCVisualManager::checkChecked:
    case CMFCVisualManager::checkIndeterminate: return state;
    default: return CMFCVisualManager::checkUnchecked;
    }
}

bool drawThemed(HDC dc, wchar_t const* themeClass, int part, int state, RECT const& rect)
{
    // A memory DC has no window; the theme of the class is the same.
    ThemeData const theme(WindowFromDC(dc), themeClass);
    return theme && SUCCEEDED(DrawThemeBackground(theme.get(), dc, part, state, &rect, nullptr));
}

UINT classicLook(Look look)
{
    switch (look)
    {
    case Look::disabled: return DFCS_INACTIVE;
    case Look::pressed: return DFCS_PUSHED;
    case Look::hot: return DFCS_HOT;
    default: return 0;
    }
}

UINT classicCheck(int stateIndex)
{
    switch (stateIndex)
    {
    case CMFCVisualManager::checkChecked: return DFCS_BUTTONCHECK | DFCS_CHECKED;
    case CMFCVisualManager::checkIndeterminate: return DFCS_BUTTON3STATE | DFCS_CHECKED;
    default: return DFCS_BUTTONCHECK;
    }
}

void drawClassic(HDC dc, UINT type, UINT state, RECT rect)
{
    // DrawFrameControl may change the rectangle it is given: a copy.
    DrawFrameControl(dc, &rect, type, state);
}

} // namespace

CMFCVisualManager::CMFCVisualManager() = default;
CMFCVisualManager::~CMFCVisualManager() = default;

CMFCVisualManager* CMFCVisualManager::GetInstance()
{
    static CMFCVisualManager s_instance;
    return &s_instance;
}

void CMFCVisualManager::OnDrawCheckBox(CDC* dc, CRect rect, BOOL highlighted, int state, BOOL enabled,
                                       BOOL pressed)
{
    OnDrawCheckBoxEx(dc, rect, state, highlighted, pressed, enabled);
}

void CMFCVisualManager::OnDrawCheckBoxEx(CDC* dc, CRect rect, int state, BOOL highlighted, BOOL pressed,
                                         BOOL enabled)
{
    if (dc == nullptr || dc->m_hDC == nullptr)
        return;
    int const stateIndex = checkStateIndex(state);
    Look const look = lookOf(enabled != FALSE, pressed != FALSE, highlighted != FALSE);
    int const themedState = CBS_UNCHECKEDNORMAL + stateIndex * s_looksPerCheckState + static_cast<int>(look);
    if (!drawThemed(dc->m_hDC, L"BUTTON", BP_CHECKBOX, themedState, rect))
        drawClassic(dc->m_hDC, DFC_BUTTON, classicCheck(stateIndex) | classicLook(look), rect);
}

void CMFCVisualManager::OnDrawComboDropButton(CDC* dc, CRect rect, BOOL disabled, BOOL dropped,
                                              BOOL highlighted, CMFCToolBarComboBoxButton*)
{
    if (dc == nullptr || dc->m_hDC == nullptr)
        return;
    Look const look = lookOf(disabled == FALSE, dropped != FALSE, highlighted != FALSE);
    if (!drawThemed(dc->m_hDC, L"COMBOBOX", CP_DROPDOWNBUTTON, CBXS_NORMAL + static_cast<int>(look), rect))
        drawClassic(dc->m_hDC, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | classicLook(look), rect);
}

CMFCToolBarComboBoxButton::CMFCToolBarComboBoxButton() = default;
CMFCToolBarComboBoxButton::~CMFCToolBarComboBoxButton() = default;

COLORREF CMFCVisualManager::GetHotHighlightColour() const
{
    // A third of the selection colour over the window colour: light enough
    // that what lies on it stays readable.
    constexpr int s_share = 3;
    COLORREF const selection = GetSysColor(COLOR_HIGHLIGHT);
    COLORREF const window = GetSysColor(COLOR_WINDOW);
    auto const mix = [](int over, int under) { return static_cast<BYTE>(under + (over - under) / s_share); };
    return RGB(mix(GetRValue(selection), GetRValue(window)), mix(GetGValue(selection), GetGValue(window)),
               mix(GetBValue(selection), GetBValue(window)));
}
