#pragma once

#include "Mfc/Export.h"
#include "Mfc/Gdi/GdiObject.h"

#include <windows.h>

// The fonts and system colours that drawing code shares, read once when
// first asked for and again on Update... (after WM_SETTINGCHANGE or
// WM_SYSCOLORCHANGE). The object and its fonts live until the library is
// unloaded. UI thread only.
class ZUQ_MFC_API CGlobalData
{
public:
    COLORREF clrWindow = 0;
    COLORREF clrWindowText = 0;
    COLORREF clrBtnFace = 0;
    COLORREF clrBtnText = 0;
    COLORREF clrHilite = 0;
    COLORREF clrTextHilite = 0;
    COLORREF clrGrayText = 0;
    // Tooltip background and text.
    COLORREF clrInfoBk = 0;
    COLORREF clrInfoText = 0;
    // Links: not yet opened, under the mouse, opened.
    COLORREF clrHotLinkNormalText = 0;
    COLORREF clrHotLinkHoveredText = 0;
    COLORREF clrHotLinkVisitedText = 0;
    // The font of dialogs and messages (the system's message font), and the
    // same underlined and bold.
    CFont fontRegular;
    CFont fontUnderline;
    CFont fontBold;
    // The font of tooltips (the system's status font).
    CFont fontTooltip;

    CGlobalData();
    CGlobalData(CGlobalData const&) = delete;
    CGlobalData& operator=(CGlobalData const&) = delete;
    virtual ~CGlobalData();

    void UpdateSysColors();
    void UpdateFonts();
};

// The process-wide instance; never null.
ZUQ_MFC_API CGlobalData* GetGlobalData();
