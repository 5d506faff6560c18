#pragma once

#include "Mfc/Export.h"
#include "Mfc/Window/Wnd.h"

#include <windows.h>
#include <commctrl.h>

// A tooltip control ("tooltips_class32") owned by this object: Create makes
// the popup window, the destructor destroys it. Tools are registered with
// AddTool. UI thread only.
class ZUQ_MFC_API CToolTipCtrl : public CWnd
{
public:
    CToolTipCtrl();
    ~CToolTipCtrl() override;

    // A topmost popup owned by `parent`, with TTS_ALWAYSTIP and `style`.
    virtual BOOL Create(CWnd* parent, DWORD style = 0);
    // Registers `window` as a tool: by its window handle, over its whole
    // client area, when `rect` is null and `id` is 0; otherwise the area
    // `rect` (client coordinates of `window`) under `id`. LPSTR_TEXTCALLBACKW
    // has the owner asked for the text (TTN_GETDISPINFOW).
    BOOL AddTool(CWnd* window, LPCWSTR text = LPSTR_TEXTCALLBACKW, RECT const* rect = nullptr,
                 UINT_PTR id = 0);
    // TTDT_INITIAL, TTDT_AUTOPOP or TTDT_RESHOW, in milliseconds.
    void SetDelayTime(DWORD duration, int milliseconds);

private:
    TOOLINFOW describeTool(CWnd* window, RECT const* rect, UINT_PTR id) const;
};
