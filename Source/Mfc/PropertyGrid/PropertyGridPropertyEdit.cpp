/*
 * Runs the in-place editing of a row. OnEdit creates the edit window and, by the row's flags, a
 * combo box and a spin control, and hooks them to the grid; OnEndEdit gives them up through the
 * grid. In between, clicks, list choices, typed characters and TAB are passed to these windows.
 * The edit window holds the pending text: a choice from the list is first written there and then
 * taken over by OnUpdateValue. The handlers test the window pointers first, because a row that is
 * not being edited has none.
 */
#include "Mfc/PropertyGrid/PropertyGridProperty.h"

#include "Mfc/Controls/ComboBox.h"
#include "Mfc/Controls/Edit.h"
#include "Mfc/Controls/SpinButtonCtrl.h"
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include <commctrl.h>

#include <memory>

namespace
{

// Every in-place window of a row has this id.
constexpr UINT s_inPlaceId = 3;
constexpr int s_comboListHeight = 400;
constexpr int s_comboOffset = 4;
constexpr int s_textMargin = 3;

} // namespace

// The button is a square column at the right end, as wide as a row is high. Without a grid there
// is no row height, and the old rectangle stays.
void CMFCPropertyGridProperty::AdjustButtonRect()
{
    if (m_pWndList == nullptr)
        return;
    int const width = m_pWndList->m_nRowHeight;
    m_rectButton = m_Rect;
    m_rectButton.left = m_rectButton.right - width;
    m_rectButton.top += 1;
}

// Space is taken from the right: first the button, then the spin control. With a right edge of
// 200, a row height of 18 and a scroll bar width of 17, the button starts at 182, the spin control
// covers 164 to 181 and the edit ends at 164.
void CMFCPropertyGridProperty::AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect)
{
    CMFCPropertyGridCtrl const& grid = *m_pWndList;
    editRect = m_Rect;
    editRect.left = grid.m_rectList.left + grid.m_nLeftColumnWidth + s_textMargin + 1;
    editRect.top += 1;
    if (HasButton())
    {
        AdjustButtonRect();
        editRect.right = m_rectButton.left - 1;
    }
    spinRect.SetRect(0, 0, 0, 0);
    if ((m_dwFlags & AFX_PROP_HAS_SPIN) != 0)
    {
        spinRect = editRect;
        spinRect.left = spinRect.right - GetSystemMetrics(SM_CXVSCROLL);
        editRect.right = spinRect.left;
    }
}

// Setting defaultFormat makes OnEdit fill the editor with FormatProperty; an override that leaves
// it FALSE supplies its own text. The unique_ptr deletes the object if the window cannot be
// created, otherwise the row takes it.
CWnd* CMFCPropertyGridProperty::CreateInPlaceEdit(CRect rect, BOOL& defaultFormat)
{
    auto edit = std::make_unique<CEdit>();
    DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    if (!m_bAllowEdit)
        style |= ES_READONLY;
    if (!edit->Create(style, rect, m_pWndList, s_inPlaceId))
        return nullptr;
    defaultFormat = TRUE;
    return edit.release();
}

CComboBox* CMFCPropertyGridProperty::CreateCombo(CWnd* parent, CRect rect)
{
    // The height of a drop-down combo box includes its opened list, so the row's own height would
    // leave the list no room.
    rect.bottom = rect.top + s_comboListHeight;
    auto combo = std::make_unique<CComboBox>();
    // Made hidden: the edit shows the value; only the list is ever seen.
    if (!combo->Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_NOINTEGRALHEIGHT, rect, parent,
                       s_inPlaceId))
        return nullptr;
    return combo.release();
}

CSpinButtonCtrl* CMFCPropertyGridProperty::CreateSpinControl(CRect rect)
{
    auto spin = std::make_unique<CSpinButtonCtrl>();
    // UDS_SETBUDDYINT writes the position into the editor as text. Without UDS_NOTHOUSANDS a value
    // could appear as 1,000, which parseInteger refuses.
    if (!spin->Create(WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS | UDS_SETBUDDYINT | UDS_NOTHOUSANDS, rect,
                      m_pWndList, s_inPlaceId))
        return nullptr;
    // The buddy is the edit window, so OnEdit has to create that one first.
    spin->SetBuddy(m_pWndInPlace);
    spin->SetRange32(m_nMinValue, m_nMaxValue);
    return spin.release();
}

BOOL CMFCPropertyGridProperty::OnEdit(LPPOINT)
{
    // The m_bGroup test also excludes value lists, which have a value field but are edited through
    // their sub-items.
    if (m_pWndList == nullptr || m_pWndList->m_hWnd == nullptr || !HasValueField() || m_bGroup || !m_bEnabled)
        return FALSE;
    m_bButtonIsDown = FALSE;
    CRect editRect, spinRect;
    AdjustInPlaceEditRect(editRect, spinRect);
    BOOL defaultFormat = FALSE;
    m_pWndInPlace = CreateInPlaceEdit(editRect, defaultFormat);
    if (m_pWndInPlace == nullptr)
        return FALSE;
    m_pWndList->hookEditor(m_pWndInPlace);
    if (defaultFormat)
        setEditorText(FormatProperty());
    // The same font choice as in OnDrawValue, so the text keeps its look when editing starts.
    HFONT const font = m_bIsModified && m_pWndList->m_bMarkModifiedProperties
                           ? static_cast<HFONT>(m_pWndList->m_fontBold.GetSafeHandle())
                           : m_pWndList->m_hFont;
    m_pWndInPlace->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font));
    if ((m_dwFlags & AFX_PROP_HAS_LIST) != 0)
    {
        CRect comboRect = m_Rect;
        comboRect.left = editRect.left - s_comboOffset;
        m_pWndCombo = CreateCombo(m_pWndList, comboRect);
        if (m_pWndCombo != nullptr)
        {
            m_pWndList->hookEditor(m_pWndCombo);
            m_pWndCombo->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_pWndList->m_hFont));
            for (std::wstring const& option : m_lstOptions)
                m_pWndCombo->AddString(option.c_str());
            // A value that is not among the options gives -1, and SetCurSel(-1) leaves nothing
            // selected.
            m_pWndCombo->SetCurSel(m_pWndCombo->FindStringExact(-1, FormatProperty()));
        }
    }
    if ((m_dwFlags & AFX_PROP_HAS_SPIN) != 0)
    {
        m_pWndSpin = CreateSpinControl(spinRect);
        if (m_pWndSpin != nullptr)
            m_pWndList->hookEditor(m_pWndSpin);
    }
    // Set before the focus moves, because SetFocus delivers its messages before it returns and
    // their handlers must already find the row in editing.
    m_bInPlaceEdit = TRUE;
    ::SetFocus(m_pWndInPlace->m_hWnd);
    // With everything selected, the first typed character replaces the old value.
    m_pWndInPlace->SendMessage(EM_SETSEL, 0, -1);
    // An edit control creates its caret when it gets the focus, so hiding it has to come after
    // SetFocus.
    if (!m_bAllowEdit)
        HideCaret(m_pWndInPlace->m_hWnd);
    Redraw();
    return TRUE;
}

// Does not take over the typed text; a caller that wants it calls OnUpdateValue first, while the
// editor exists. The flags are cleared before retireEditors, so code that runs during it no longer
// sees the row as edited.
BOOL CMFCPropertyGridProperty::OnEndEdit()
{
    m_bInPlaceEdit = FALSE;
    m_bButtonIsDown = FALSE;
    if (m_pWndList != nullptr)
        m_pWndList->retireEditors(*this);
    Redraw();
    return TRUE;
}

void CMFCPropertyGridProperty::openOptionList()
{
    if (m_pWndCombo == nullptr)
        return;
    m_bButtonIsDown = TRUE;
    Redraw();
    // Matches the editor's text, not the stored value, so text typed but not yet taken over
    // selects its option.
    m_pWndCombo->SetCurSel(m_pWndCombo->FindStringExact(-1, getEditorText()));
    ::SetFocus(m_pWndCombo->m_hWnd);
    m_pWndCombo->ShowDropDown(TRUE);
}

// Without a combo box this does nothing, so a row whose button has another purpose overrides it.
void CMFCPropertyGridProperty::OnClickButton(CPoint)
{
    openOptionList();
}

BOOL CMFCPropertyGridProperty::OnClickValue(UINT message, CPoint point)
{
    if (m_pWndInPlace == nullptr)
        return FALSE;
    // A row that only chooses from its list opens the list on any click,
    // as a click on its button would.
    if (m_pWndCombo != nullptr && !m_bAllowEdit)
    {
        OnClickButton(point);
        return TRUE;
    }
    if (m_pWndSpin != nullptr)
    {
        CRect spin;
        m_pWndSpin->GetWindowRect(&spin);
        // The null source means screen coordinates; the rectangle is mapped as its two corner
        // points. A click on the spin control is answered as handled and not passed to the editor.
        MapWindowPoints(nullptr, m_pWndList->m_hWnd, reinterpret_cast<POINT*>(&spin), 2);
        if (spin.PtInRect(point))
            return TRUE;
    }
    // The click that opened the editor places its caret.
    POINT inEditor = point;
    MapWindowPoints(m_pWndList->m_hWnd, m_pWndInPlace->m_hWnd, &inEditor, 1);
    LPARAM const position = MAKELPARAM(inEditor.x, inEditor.y);
    m_pWndInPlace->SendMessage(message, MK_LBUTTON, position);
    // An edit control captures the mouse on a button press; the immediate release ends that, so no
    // drag selection is left running.
    m_pWndInPlace->SendMessage(WM_LBUTTONUP, 0, position);
    return TRUE;
}

void CMFCPropertyGridProperty::OnClickName(CPoint) {}

BOOL CMFCPropertyGridProperty::OnDblClk(CPoint)
{
    if (m_pWndInPlace == nullptr)
        return FALSE;
    // A double click steps a choice-only list to its next option.
    if (m_pWndCombo != nullptr && !m_bAllowEdit && m_pWndCombo->GetCount() > 0)
    {
        // Wraps at the end: with 3 options, index 2 goes to 3 % 3 = 0. With nothing selected, -1 +
        // 1 gives the first option.
        int const next = (m_pWndCombo->GetCurSel() + 1) % m_pWndCombo->GetCount();
        m_pWndCombo->SetCurSel(next);
        // SetCurSel sends no selection message, so the choice is taken over by hand. The grid's
        // handlers may delete the row in this call, so no member is used after it.
        OnSelectCombo();
        return TRUE;
    }
    return FALSE;
}

void CMFCPropertyGridProperty::OnSelectCombo()
{
    if (m_pWndCombo == nullptr)
        return;
    int const index = m_pWndCombo->GetCurSel();
    if (index < 0)
        return;
    setEditorText(m_pWndCombo->GetLBText(index));
    OnUpdateValue();
}

void CMFCPropertyGridProperty::OnCloseCombo()
{
    m_bButtonIsDown = FALSE;
    Redraw();
    if (m_pWndInPlace != nullptr)
    {
        ::SetFocus(m_pWndInPlace->m_hWnd);
        m_pWndInPlace->SendMessage(EM_SETSEL, 0, -1);
    }
}

BOOL CMFCPropertyGridProperty::OnSetCursor() const
{
    return FALSE;
}

BOOL CMFCPropertyGridProperty::PushChar(UINT character)
{
    if (m_pWndInPlace == nullptr || !m_bAllowEdit)
        return FALSE;
    // Cleared first, so the typed character becomes the whole text: 7 typed over 123 gives 7.
    m_pWndInPlace->SetWindowText(L"");
    m_pWndInPlace->SendMessage(WM_CHAR, character);
    return TRUE;
}

HBRUSH CMFCPropertyGridProperty::OnCtlColor(CDC*, UINT)
{
    return nullptr;
}

BOOL CMFCPropertyGridProperty::OnActivateByTab()
{
    if (m_pWndList == nullptr || !m_bInPlaceEdit)
        return FALSE;
    bool const backwards = GetKeyState(VK_SHIFT) < 0;
    // Leaving the grid is tried only when no other row could be edited.
    return m_pWndList->editNextByTab(backwards) || m_pWndList->leaveByTab(backwards);
}
