#pragma once

#include "Mfc/Controls/ToolTipCtrl.h"
#include "Mfc/Export.h"
#include "Mfc/Gdi/Geometry.h"

#include <string>

class CDC;

// How a CMFCToolTipCtrl looks. CLR_DEFAULT stands for the system's tooltip
// colours. The border is the window's own frame (tooltips always have one).
struct ZUQ_MFC_API CMFCToolTipInfo
{
    // The label is bold when a description is drawn below it.
    BOOL m_bBoldLabel = TRUE;
    // A non-empty description is drawn below the label.
    BOOL m_bDrawDescription = TRUE;
    // The description wraps at this width in pixels; 0 keeps it on one line.
    int m_nMaxDescrWidth = 0;
    COLORREF m_clrFill = CLR_DEFAULT;
    // With a colour here the fill runs from m_clrFill at the top to this
    // colour at the bottom.
    COLORREF m_clrFillGradient = CLR_DEFAULT;
    COLORREF m_clrText = CLR_DEFAULT;
};

// A tooltip control that measures and paints its text itself: when it is
// shown it takes the size that OnDrawLabel (and OnDrawDescription) measure,
// and it paints background, label and description through the
// virtual functions below. The label is the tooltip's current text (its
// window text); the description is set here. Sizes are device pixels of the
// tooltip's DC. UI thread only.
class ZUQ_MFC_API CMFCToolTipCtrl : public CToolTipCtrl
{
public:
    CMFCToolTipCtrl();
    ~CMFCToolTipCtrl() override;

    void SetParams(CMFCToolTipInfo const* params);
    CMFCToolTipInfo const& GetParams() const { return m_Params; }
    void SetDescription(std::wstring description) { m_strDescription = std::move(description); }
    std::wstring const& GetDescription() const { return m_strDescription; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Draws the label into `rect`, or only measures it with `calcOnly`;
    // answers its size.
    virtual CSize OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly);
    virtual CSize OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly);
    virtual void OnFillBackground(CDC* dc, CRect rect);
    // A tooltip of a ribbon button draws no prefix characters; this layer
    // has no ribbon, so none is.
    virtual BOOL IsRibbonButtonTip() const { return FALSE; }
    // Whether the description is drawn: asked for and not empty.
    BOOL IsDescriptionDrawn() const;

    CMFCToolTipInfo m_Params;
    std::wstring m_strDescription;

private:
    struct Layout
    {
        CSize label;
        CSize description;
        CSize client;
    };
    Layout measure(CDC& dc);
    void onPaint();
    void onWindowPosChanging(WINDOWPOS& position);
};
