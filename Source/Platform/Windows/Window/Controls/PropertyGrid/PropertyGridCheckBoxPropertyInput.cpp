// How the check-box row draws its box and takes clicks, keys and the mouse.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridCheckBoxProperty.h"

#include "Core/Utility/ScopeGuard.h"
#include "Mfc/Gdi/Dc.h"
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Mfc/VisualManager/VisualManager.h"

namespace zuq::platform::windows
{
namespace
{

constexpr int s_boxInset = 1;   // the box's square inside the value cell
constexpr int s_glyphInset = 3; // the drawn box inside its square
constexpr int s_editorGap = 4;  // between the box and the editor
constexpr UINT s_toggleKey = L' ';

int visualStateOf(zuq::ui::CheckState state)
{
    switch (state)
    {
    case zuq::ui::CheckState::checked: return CMFCVisualManager::checkChecked;
    case zuq::ui::CheckState::indeterminate: return CMFCVisualManager::checkIndeterminate;
    default: return CMFCVisualManager::checkUnchecked;
    }
}

} // namespace

void PropertyGridCheckBoxProperty::OnDrawValue(CDC* dc, CRect rect)
{
    if (dc == nullptr)
        return;
    m_checkBoxRect = rect;
    m_checkBoxRect.DeflateRect(s_boxInset, s_boxInset);
    m_checkBoxRect.right = m_checkBoxRect.left + m_checkBoxRect.Height();
    m_checkBoxRight = m_checkBoxRect.right;
    rect.left = m_checkBoxRect.right + 1;
    {
        // Text hidden while unchecked: the value is drawn as empty.
        bool const hideText =
            m_textModeWhenUnchecked == textHidden && m_hasEditBox && m_checkState == CheckState::unchecked;
        bool const wasEmpty = m_look.emptyState;
        zuq::ScopeGuard const activateEmptyStateTemporarily([this, wasEmpty]
                                                            { m_look.emptyState = wasEmpty; });
        if (hideText)
            m_look.emptyState = true;
        drawValueWithButtons(dc, rect);
    }
    if (m_bEnabled == FALSE)
        return;
    CRect glyph = m_checkBoxRect;
    glyph.DeflateRect(s_glyphInset, s_glyphInset);
    COLORREF const oldText = dc->GetTextColor();
    CMFCVisualManager::GetInstance()->OnDrawCheckBoxEx(dc, glyph, visualStateOf(m_checkState),
                                                       m_checkBoxHot ? TRUE : FALSE, FALSE, TRUE);
    dc->SetTextColor(oldText);
}

void PropertyGridCheckBoxProperty::OnDrawName(CDC* dc, CRect rect)
{
    if (dc == nullptr || !m_hasEditBox || getEnabledFlag() || m_bEnabled == FALSE)
    {
        PropertyGridCustomButtonProperty::OnDrawName(dc, rect);
        return;
    }
    // A value locked by the box greys the value, not the name.
    COLORREF const oldText = dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    PropertyGridCustomButtonProperty::OnDrawName(dc, rect);
    dc->SetTextColor(oldText);
}

void PropertyGridCheckBoxProperty::fillValueBackground(CDC* dc, CRect const& valueRect)
{
    if (dc == nullptr)
        return;
    if (m_look.background.GetSafeHandle() == nullptr && isEditable() && m_bEnabled && !isValueFieldOn() &&
        m_editBoxIndependent)
    {
        CRect outside;
        if (SubtractRect(&outside, &valueRect, &m_checkBoxRect))
            dc->FillSolidRect(&outside, GetSysColor(COLOR_3DFACE));
        return;
    }
    PropertyGridCustomButtonProperty::fillValueBackground(dc, valueRect);
}

BOOL PropertyGridCheckBoxProperty::OnEdit(LPPOINT click)
{
    if (!isValueFieldOn() || isValueLockedByCheckBox())
        return FALSE;
    if (click != nullptr && (m_checkBoxRect.PtInRect(*click) || isInButtons(*click)))
        return FALSE;
    return PropertyGridCustomButtonProperty::OnEdit(click);
}

void PropertyGridCheckBoxProperty::AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect)
{
    PropertyGridCustomButtonProperty::AdjustInPlaceEditRect(editRect, spinRect);
    editRect.left = m_checkBoxRight + s_editorGap;
}

BOOL PropertyGridCheckBoxProperty::OnSetCursor() const
{
    CPoint const cursor = cursorInGrid();
    if (!isValueFieldOn() || m_checkBoxRect.PtInRect(cursor) || isInButtons(cursor))
        return FALSE;
    return PropertyGridCustomButtonProperty::OnSetCursor();
}

BOOL PropertyGridCheckBoxProperty::OnClickValue(UINT message, CPoint point)
{
    if (message == WM_LBUTTONDOWN && m_checkBoxRect.PtInRect(point))
    {
        toggleAt(point);
        return TRUE;
    }
    if (isValueFieldOn() && !isValueLockedByCheckBox())
        return PropertyGridCustomButtonProperty::OnClickValue(message, point);
    // Only the buttons take a click on a value that cannot be used.
    clickButton(message, point);
    return TRUE;
}

BOOL PropertyGridCheckBoxProperty::OnDblClk(CPoint point)
{
    if (m_checkBoxRect.PtInRect(point))
    {
        toggleAt(point);
        return TRUE;
    }
    return isValueFieldOn() ? PropertyGridCustomButtonProperty::OnDblClk(point) : TRUE;
}

BOOL PropertyGridCheckBoxProperty::PushChar(UINT character)
{
    if (isValueFieldOn())
        return PropertyGridCustomButtonProperty::PushChar(character);
    // Every character is swallowed; Space flips a box that has been drawn.
    if (character == s_toggleKey)
        toggleAt(CPoint(m_checkBoxRect.left + 1, m_checkBoxRect.top + 1));
    return TRUE;
}

BOOL PropertyGridCheckBoxProperty::OnActivateByTab()
{
    CMFCPropertyGridCtrl* const grid = GetOwnerList();
    if (isValueFieldOn() && !isValueLockedByCheckBox())
        return m_pWndInPlace == nullptr ? TRUE : PropertyGridCustomButtonProperty::OnActivateByTab();
    // Nothing to edit here: on to the next row at once.
    if (grid != nullptr)
    {
        bool const backwards = GetKeyState(VK_SHIFT) < 0;
        if (!grid->editNextByTab(backwards))
            grid->leaveByTab(backwards);
    }
    return TRUE;
}

void PropertyGridCheckBoxProperty::onMouseMove(zuq::ui::Position position)
{
    PropertyGridCustomButtonProperty::onMouseMove(position);
    if (!mayCheckBoxBeClicked())
        return;
    bool const hot = GetOwnerList() != nullptr && m_checkBoxRect.PtInRect(CPoint(position.x, position.y));
    if (hot == m_checkBoxHot)
        return;
    m_checkBoxHot = hot;
    invalidateInGrid(m_checkBoxRect, true);
}

void PropertyGridCheckBoxProperty::onMouseLeave()
{
    PropertyGridCustomButtonProperty::onMouseLeave();
    m_checkBoxHot = false;
    invalidateInGrid(m_checkBoxRect, true);
}

} // namespace zuq::platform::windows
