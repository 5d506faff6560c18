#pragma once

#include "Mfc/Export.h"
#include "Mfc/Gdi/Geometry.h"
#include "Mfc/Window/Wnd.h"

#include <string>

// The tip that shows a truncated name or value in full, laid over its cell.
// Clicks pass through it to the window below. Rectangles are in screen
// coordinates. The object owns the window it creates.
class ZUQ_MFC_API CMFCPropertyGridToolTipCtrl : public CWnd
{
public:
    BOOL Create(CWnd* owner);
    // Shows `text` over `rect` (widened to fit the text).
    void Track(CRect rect, std::wstring const& text);
    void Deactivate();
    void SetTextMargin(int margin) { m_nTextMargin = margin; }
    // The font must outlive its use; null is the owner's font.
    void SetFont(HFONT font) { m_hFont = font; }
    // Where the tip is shown; empty while it is hidden.
    CRect GetLastRect() const { return m_rectLast; }
    std::wstring const& getText() const { return m_strText; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();

    std::wstring m_strText;
    CRect m_rectLast;
    int m_nTextMargin = 3;
    HFONT m_hFont = nullptr;
};
