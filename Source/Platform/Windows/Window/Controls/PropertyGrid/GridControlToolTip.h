#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/ToolTip/ToolTip.h"

class CDC;
class CMFCPropertyGridCtrl;

namespace zuq::platform::windows
{

// The tooltip window of a property grid, taken over from the grid's own
// tooltip object while the grid lives: it shows the text it is given as
// its description (the label stays a single blank), word-wrapped at the
// maximum description width, or as a formula label in the notation of
// ToolTip. On its window's destruction it gives the window back to the
// grid's own tooltip object. UI thread only.
class ZUQ_PLATFORM_API GridControlToolTip : public ToolTip
{
public:
    explicit GridControlToolTip(CMFCPropertyGridCtrl* grid);
    GridControlToolTip(GridControlToolTip const&) = delete;
    GridControlToolTip& operator=(GridControlToolTip const&) = delete;
    ~GridControlToolTip() override;

    // The grid's own tooltip object gives its window to this one, which
    // takes the grid's look: a white to light blue fill, no separate
    // description, text as wide as `maximumWidth` (pixels).
    void takeOver(CToolTipCtrl& gridToolTip, int maximumWidth);
    // Gives the window back to the grid's own tooltip object (nothing
    // when it was never taken over).
    void handBack();
    bool isTakenOver() const { return m_gridToolTip != nullptr; }
    void setMaximumWidth(int width);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    CSize OnDrawLabel(CDC* dc, CRect rect, BOOL measureOnly) override;

private:
    CMFCPropertyGridCtrl* m_grid;
    CToolTipCtrl* m_gridToolTip = nullptr;
};

} // namespace zuq::platform::windows
