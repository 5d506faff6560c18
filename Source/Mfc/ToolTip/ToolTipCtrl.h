#pragma once

#include "Mfc/Export.h"
#include "Mfc/Gdi/Geometry.h"
#include "Mfc/Window/Wnd.h"

#include <string>

class CDC;

// How a CMFCToolTipCtrl looks. Colours are COLORREF; (COLORREF)-1 means
// the system's tooltip colour. A description width of 0 does not wrap.
struct ZUQ_MFC_API CMFCToolTipInfo
{
    BOOL m_bDrawDescription = TRUE;
    // A line between the label and the description.
    BOOL m_bDrawSeparator = TRUE;
    COLORREF m_clrFill = static_cast<COLORREF>(-1);
    COLORREF m_clrFillGradient = static_cast<COLORREF>(-1);
    int m_nMaxDescrWidth = 0;
};

// A tooltip control ("tooltips_class32") that paints itself: a filled
// background and a label (the tool's text) with an optional description
// below it. Subclasses draw their own label through OnDrawLabel. The object
// owns a window it creates; it may also subclass one made elsewhere.
class ZUQ_MFC_API CMFCToolTipCtrl : public CWnd
{
public:
    // A tooltip owned by `owner`, for tools of that window.
    BOOL Create(CWnd* owner, DWORD style = 0);

    void SetParams(CMFCToolTipInfo const* params);
    CMFCToolTipInfo const& GetParams() const { return m_params; }
    void SetDescription(std::wstring const& description) { m_strDescription = description; }
    std::wstring const& GetDescription() const { return m_strDescription; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Draws (or with calcOnly only measures) the label into `rect`; answers
    // its size in pixels.
    virtual CSize OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly);
    virtual CSize OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly);
    virtual void OnFillBackground(CDC* dc, CRect rect);

    std::wstring m_strDescription;
    // The tool's text of the tip being shown.
    std::wstring m_strLabel;
    CMFCToolTipInfo m_params;

private:
    void paint();
    CSize measure(CDC& dc);
};
