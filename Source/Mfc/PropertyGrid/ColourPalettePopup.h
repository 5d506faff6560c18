#pragma once

#include "Mfc/Export.h"
#include "Mfc/Gdi/Geometry.h"
#include "Mfc/Window/Wnd.h"

#include <functional>
#include <string>

// The drop-down palette of a colour row: a grid of colour cells and, when
// given a label, a button that asks for the system's colour dialog. It
// holds the mouse while open; a click outside it, or Escape, closes it.
// `onChosen` receives the chosen colour, `onOther` the button's press; both
// run after the popup has closed. The object owns its window.
class ZUQ_MFC_API ColourPalettePopup : public CWnd
{
public:
    struct Choice
    {
        std::function<void(COLORREF)> onChosen;
        std::function<void()> onOther;
    };

    // Opens below `anchor` (screen coordinates), marking `current`.
    BOOL open(CWnd* owner, CRect const& anchor, COLORREF current, std::wstring const& otherLabel,
              Choice choice);
    void close();
    // The screen rectangle of the cell of `colour`; empty when none shows it.
    CRect getCellRect(COLORREF colour) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint();
    void press(CPoint point);
    CRect cellRect(int index) const;
    CRect otherRect() const;

    COLORREF m_current = 0;
    std::wstring m_otherLabel;
    Choice m_choice;
    bool m_closing = false;
    int m_cellSize = 0;
    int m_gap = 0;
    int m_buttonHeight = 0;
};
