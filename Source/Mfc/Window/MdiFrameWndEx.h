#pragma once

#include "Mfc/Export.h"
#include "Mfc/Window/Wnd.h"

// The main window of a multi-document application. The layer makes none
// itself: a host derives its frame from it and ties the object to its
// top-level window (Attach, SubclassWindow or CreateEx), so that
// CWnd::FromHandle of that window answers it.
class ZUQ_MFC_API CMDIFrameWndEx : public CWnd
{
public:
    CMDIFrameWndEx();
    ~CMDIFrameWndEx() override;
};
