#pragma once

#include "Mfc/Export.h"
#include "Mfc/Window/Wnd.h"

// An up-down control. The object owns a window it creates.
class ZUQ_MFC_API CSpinButtonCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, RECT const& rect, CWnd* parent, UINT id);

    // The buddy window whose number the arrows change.
    void SetBuddy(CWnd* buddy);
    void SetRange32(int lower, int upper);
};
