/*
 * Wraps the system's edit, combo box and up-down controls. Each Create passes the matching window
 * class to CWnd::Create with an empty window text, and the other methods turn their arguments into
 * one or two synchronous window messages. No state is kept here: the controls hold the items,
 * buddy and range.
 */
#include "Mfc/Controls/ComboBox.h"
#include "Mfc/Controls/Edit.h"
#include "Mfc/Controls/SpinButtonCtrl.h"

#include <commctrl.h>

#include <string>

BOOL CEdit::Create(DWORD style, RECT const& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_EDITW, L"", style, rect, parent, id);
}

BOOL CComboBox::Create(DWORD style, RECT const& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_COMBOBOXW, L"", style, rect, parent, id);
}

int CComboBox::AddString(wchar_t const* text)
{
    return static_cast<int>(
        SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text == nullptr ? L"" : text)));
}

std::wstring CComboBox::GetLBText(int index) const
{
    // Asked first because CB_GETLBTEXT takes no buffer size; it also weeds out a bad index.
    LRESULT const length = SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (length == CB_ERR)
        return {};
    // One extra character for the terminator the control writes: "abc" needs 4, and the resize
    // below cuts the string back to 3.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    LRESULT const copied =
        SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
    return text;
}

int CComboBox::FindStringExact(int startAfter, std::wstring_view text) const
{
    // A string_view need not end in a null, which the message requires; the copy outlives the
    // synchronous call.
    std::wstring const copy(text);
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter),
                                        reinterpret_cast<LPARAM>(copy.c_str())));
}

// Draws nothing; an owner-drawn combo box overrides it.
void CComboBox::DrawItem(DRAWITEMSTRUCT*) {}

BOOL CSpinButtonCtrl::Create(DWORD style, RECT const& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(UPDOWN_CLASSW, L"", style, rect, parent, id);
}

void CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    // A null buddy is passed on as a null handle.
    SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy == nullptr ? nullptr : buddy->m_hWnd));
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}
