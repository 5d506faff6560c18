#pragma once

#include "Mfc/Export.h"
#include "Mfc/Window/Wnd.h"

#include <windows.h>

class CDC;
class CFont;

// An owner-drawn button that draws itself. Subclassing a "Button" window
// makes it BS_OWNERDRAW. Windows sends its WM_DRAWITEM and its BN_CLICKED
// (WM_COMMAND) to the parent: the parent hands them to this object's
// WindowProc, which turns them into DrawItem (background, OnDraw, focus
// rectangle) and OnClicked. The object tracks the mouse itself and redraws
// when it enters or leaves. UI thread only.
class ZUQ_MFC_API CMFCButton : public CWnd
{
public:
    CMFCButton();
    ~CMFCButton() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The mouse is over the button.
    BOOL IsHighlighted() const { return m_bHover; }

protected:
    void PreSubclassWindow() override;

    // Paints one WM_DRAWITEM of this button.
    virtual void DrawItem(DRAWITEMSTRUCT& item);
    // The parent's button background (WM_CTLCOLORBTN), else the button face.
    virtual void OnFillBackground(CDC* dc, CRect const& rect);
    // The face: the window text, centred. `state` holds the ODS_ flags.
    virtual void OnDraw(CDC* dc, CRect const& rect, UINT state);
    virtual void OnDrawFocusRect(CDC* dc, CRect const& rect);
    // The reflected BN_CLICKED; the answer is the WM_COMMAND's result.
    virtual BOOL OnClicked();
    // Selects the button's font (the dialog font when it has none) and
    // answers the font it replaced, to be selected back.
    CFont* SelectFont(CDC* dc);

    BOOL m_bHover = FALSE;

private:
    void onMouseMove();
    void onMouseLeave();
};
