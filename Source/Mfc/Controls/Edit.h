#pragma once

#include "Mfc/Export.h"
#include "Mfc/Window/Wnd.h"

// An edit control ("Edit" class). The object owns a window it creates.
class ZUQ_MFC_API CEdit : public CWnd
{
public:
    BOOL Create(DWORD style, RECT const& rect, CWnd* parent, UINT id);
};
