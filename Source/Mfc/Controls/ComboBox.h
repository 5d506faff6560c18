#pragma once

#include "Mfc/Export.h"
#include "Mfc/Window/Wnd.h"

#include <string>
#include <string_view>

// A combo box ("ComboBox" class). The object owns a window it creates.
// Item indexes count from 0; CB_ERR (-1) answers "none".
// DrawItem is called by a parent of this layer that reflects WM_DRAWITEM
// to the combo box (the property grid does).
class ZUQ_MFC_API CComboBox : public CWnd
{
public:
    BOOL Create(DWORD style, RECT const& rect, CWnd* parent, UINT id);

    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int index)
    {
        return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
    }
    // A null text adds an empty item (an owner-drawn list draws it).
    int AddString(wchar_t const* text);
    // The item's text; empty for an index out of range.
    std::wstring GetLBText(int index) const;
    int FindStringExact(int startAfter, std::wstring_view text) const;
    void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, show); }
    BOOL GetDroppedState() const { return SendMessage(CB_GETDROPPEDSTATE) != 0; }

    virtual void DrawItem(DRAWITEMSTRUCT* item);
};
