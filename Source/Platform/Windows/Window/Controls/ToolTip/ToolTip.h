#pragma once

#include "Mfc/Controls/MfcToolTipCtrl.h"
#include "Platform/Windows/Export.h"

#include <optional>
#include <string>
#include <utility>

class CDC;

namespace zuq::platform::windows
{

// A tooltip that shows short formulas with an index. A label that begins
// with "[formula1]", or holds "[formula2]" anywhere, loses its first ten
// characters; the next one (or two) characters are drawn in the tooltip
// font, slightly raised, and the rest in a smaller font, lowered: the label
// "[formula1]Rx" shows R with the index x. Other labels are drawn as the
// base tooltip draws them. Sizes are device pixels of the tooltip's DC.
// Create it with Create and register tools with AddTool. UI thread only.
class ZUQ_PLATFORM_API ToolTip : public CMFCToolTipCtrl
{
public:
    ToolTip();
    ~ToolTip() override;

    // The text to draw and the count of leading characters in the normal
    // font (1 or 2); no value for a label without a formula marker.
    static std::optional<std::pair<std::wstring, int>> parseFormulaString(std::wstring const& label);

protected:
    // The small font's height and how far both parts move from the line.
    struct FormulaFont
    {
        LONG height;
        int offset;
    };
    // For a tooltip font of height `height` (a LOGFONT height).
    static FormulaFont formulaFontFor(LONG height);

    // Draws, or with `measureOnly` measures, a parsed formula label into
    // `rect`; answers the size of both parts together.
    CSize drawFormulaString(std::wstring const& text, int count, CDC& dc, CRect const& rect,
                            BOOL measureOnly) const;
    CSize OnDrawLabel(CDC* dc, CRect rect, BOOL measureOnly) override;
};

} // namespace zuq::platform::windows
