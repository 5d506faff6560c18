// How the custom-button row takes clicks, keys and the mouse, and where its
// editor and built-in button go beside the buttons.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridCustomButtonProperty.h"

#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

// The editor keeps this distance from the buttons.
constexpr int s_editorGap = 4;

} // namespace

CPoint PropertyGridCustomButtonProperty::cursorInGrid() const
{
    POINT cursor{};
    GetCursorPos(&cursor);
    CMFCPropertyGridCtrl const* const grid = GetOwnerList();
    if (grid != nullptr && grid->m_hWnd != nullptr)
        ScreenToClient(grid->m_hWnd, &cursor);
    return CPoint(cursor.x, cursor.y);
}

bool PropertyGridCustomButtonProperty::clickButton(UINT message, CPoint point)
{
    if (message != WM_LBUTTONDOWN || GetOwnerList() == nullptr || !isInButtons(point))
        return false;
    // Hidden buttons keep their rectangles, which a shown neighbour may now
    // cover: only shown ones are hit.
    for (CustomButton const& button : m_buttons)
    {
        if (!button.isShown() || !button.rectangle.PtInRect(point))
            continue;
        if (button.kind != clickable)
            return false;
        fireButtonClicked(button.id);
        return true;
    }
    return false;
}

BOOL PropertyGridCustomButtonProperty::OnClickValue(UINT message, CPoint point)
{
    if (clickButton(message, point) || hasTextButton())
        return TRUE;
    // The value row's own handling opens a type-ahead list at once.
    return PropertyGridProperty::OnClickValue(message, point);
}

BOOL PropertyGridCustomButtonProperty::OnEdit(LPPOINT click)
{
    if (!m_valueFieldOn && !hasOptions())
        return FALSE;
    if (click != nullptr && isInButtons(*click))
        return FALSE;
    return PropertyGridProperty::OnEdit(click);
}

BOOL PropertyGridCustomButtonProperty::OnSetCursor() const
{
    if ((!m_valueFieldOn && !hasOptions()) || isInButtons(cursorInGrid()))
        return FALSE;
    return PropertyGridProperty::OnSetCursor();
}

BOOL PropertyGridCustomButtonProperty::PushChar(UINT character)
{
    if (!m_valueFieldOn)
        return TRUE;
    return PropertyGridProperty::PushChar(character);
}

void PropertyGridCustomButtonProperty::AdjustButtonRect()
{
    PropertyGridProperty::AdjustButtonRect();
    calculateButtonRectangles();
    if (m_union.IsRectEmpty() || (!isBuiltInButtonEnabled() && !hasOptions()))
        return;
    int const width = m_rectButton.Width();
    m_rectButton.right = m_union.left - 1;
    m_rectButton.left = m_rectButton.right - width;
}

void PropertyGridCustomButtonProperty::AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect)
{
    PropertyGridProperty::AdjustInPlaceEditRect(editRect, spinRect);
    if (!m_union.IsRectEmpty() && HasButton() == FALSE)
        editRect.right = m_union.left - s_editorGap;
}

void PropertyGridCustomButtonProperty::OnCloseCombo()
{
    PropertyGridProperty::OnCloseCombo();
    if (getOptionEditMode() == OptionEditMode::typeAhead)
        return;
    // The grid's change handlers may delete this row: nothing follows.
    if (CMFCPropertyGridCtrl* const grid = GetOwnerList())
        grid->EndEditItem(TRUE);
}

void PropertyGridCustomButtonProperty::onMouseMove(zuq::ui::Position position)
{
    PropertyGridProperty::onMouseMove(position);
    CPoint const point(position.x, position.y);
    bool const anyClickable = std::any_of(m_buttons.begin(), m_buttons.end(), [](CustomButton const& b)
                                          { return b.isShown() && b.kind == clickable; });
    if (m_union.IsRectEmpty() || !anyClickable || GetOwnerList() == nullptr)
        return;
    // Leaving the buttons for the rest of the row clears their mark too.
    if (!isInButtons(point))
    {
        clearHotButton();
        return;
    }
    for (CustomButton& button : m_buttons)
    {
        bool const under = button.isShown() && button.rectangle.PtInRect(point);
        if (under && button.hot)
            break;
        bool const wasHot = button.hot;
        button.hot = under;
        if (under || wasHot)
            invalidateInGrid(button.rectangle, false);
    }
}

void PropertyGridCustomButtonProperty::clearHotButton()
{
    for (CustomButton& button : m_buttons)
    {
        if (!button.hot)
            continue;
        button.hot = false;
        invalidateInGrid(button.rectangle, false);
        return;
    }
}

void PropertyGridCustomButtonProperty::onMouseLeave()
{
    PropertyGridProperty::onMouseLeave();
    clearHotButton();
}

} // namespace zuq::platform::windows
