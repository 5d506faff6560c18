#pragma once

#include "Mfc/Export.h"
#include "Mfc/Window/Wnd.h"

// A dockable pane. The layer makes none itself: a host derives its panes
// from it, and a window is a dockable pane when its object (CWnd::FromHandle)
// is one of these.
class ZUQ_MFC_API CBasePane : public CWnd
{
public:
    CBasePane();
    ~CBasePane() override;
};
