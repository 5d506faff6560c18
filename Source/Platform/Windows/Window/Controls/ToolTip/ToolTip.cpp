/*
 * Measures and draws tooltip labels, including short formulas with a lowered index. OnDrawLabel
 * expands tabs, selects the label font and then picks one of three paths: text with line breaks, a
 * formula, or a plain single line. The same paths serve measuring and drawing, so a change to one
 * mode's layout must be matched in the other. The font sizes come from the global tooltip font.
 */
#include "Platform/Windows/Window/Controls/ToolTip/ToolTip.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/GlobalData.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zuq::platform::windows
{
namespace
{

// Markers are this long; a formula label loses as many characters.
constexpr std::size_t s_markerLength = 10;
// The index is drawn at this share of the tooltip font's height, and both
// parts move this share of the small height away from the line.
constexpr double s_smallFontScale = 0.88;
constexpr double s_offsetScale = 0.15;
// A tab in a label shows as this many blanks.
constexpr std::wstring_view s_tabBlanks = L"    ";

std::wstring const& oneNormalCharacterMarker()
{
    static std::wstring const s_marker = L"[formula1]";
    return s_marker;
}

std::wstring const& twoNormalCharactersMarker()
{
    static std::wstring const s_marker = L"[formula2]";
    return s_marker;
}

// Done up front because the DrawText calls here do not ask for tab expansion and GetTextExtent
// does none. "a", a tab and "b" become six characters.
std::wstring expandTabs(std::wstring const& text)
{
    std::wstring expanded;
    expanded.reserve(text.size());
    for (wchar_t const c : text)
    {
        if (c == L'\t')
            expanded += s_tabBlanks;
        else
            expanded += c;
    }
    return expanded;
}

} // namespace

ToolTip::ToolTip() = default;

ToolTip::~ToolTip() = default;

std::optional<std::pair<std::wstring, int>> ToolTip::parseFormulaString(std::wstring const& label)
{
    int count = 0;
    // The first marker counts only at the start, and it wins if both are present.
    if (label.starts_with(oneNormalCharacterMarker()))
        count = 1;
    else if (label.find(twoNormalCharactersMarker()) != std::wstring::npos)
        count = 2;
    else
        return std::nullopt;
    // The cut cannot run past the end: either marker is ten characters long, so a label that holds
    // one has at least that many. A bare marker gives an empty text.
    return std::pair{label.substr(s_markerLength), count};
}

ToolTip::FormulaFont ToolTip::formulaFontFor(LONG height)
{
    // LOGFONT heights are usually negative, and the sign is kept for the font but dropped for the
    // offset. A height of -12 gives -10.56, rounded to -11, and an offset of 1.65, rounded to 2.
    LONG const small = std::lrint(static_cast<double>(height) * s_smallFontScale);
    return {small, static_cast<int>(std::labs(std::lrint(static_cast<double>(small) * s_offsetScale)))};
}

CSize ToolTip::drawFormulaString(std::wstring const& text, int count, CDC& dc, CRect const& rect,
                                 BOOL measureOnly) const
{
    // Clamped so that a text shorter than the count goes wholly into the first part and leaves the
    // second empty.
    std::size_t const split = std::min(static_cast<std::size_t>(std::max(count, 0)), text.size());
    std::wstring_view const normal = std::wstring_view(text).substr(0, split);
    std::wstring_view const rest = std::wstring_view(text).substr(split);
    LOGFONTW logFont{};
    GetGlobalData()->fontTooltip.GetLogFont(&logFont);
    FormulaFont const small = formulaFontFor(logFont.lfHeight);
    UINT const format = DT_NOPREFIX | (measureOnly ? DT_CALCRECT : 0);

    CRect normalRect = rect;
    if (!measureOnly)
    {
        // Drawing needs this extra measuring pass, because the index starts at the right edge of
        // the first part's real width, not of the given rectangle.
        dc.DrawText(normal, normalRect, DT_CALCRECT | DT_NOPREFIX);
        normalRect.OffsetRect(0, -small.offset);
    }
    // Uses the font already selected into the DC, so the caller must have selected the label font.
    dc.DrawText(normal, normalRect, format);

    CRect restRect = rect;
    restRect.left = normalRect.right;
    restRect.top += small.offset;
    if (measureOnly)
        restRect.bottom += small.offset;
    logFont.lfHeight = small.height;
    UniqueFont const smallFont(CreateFontIndirectW(&logFont));
    {
        // The inner scope puts the previous font back before smallFont is deleted.
        DcSelection const selected(dc.m_hDC, smallFont.get());
        dc.DrawText(rest, restRect, format);
    }
    CRect both;
    UnionRect(both, normalRect, restRect);
    return both.Size();
}

CSize ToolTip::OnDrawLabel(CDC* dc, CRect rect, BOOL measureOnly)
{
    std::wstring const text = expandTabs(GetWindowText());
    bool const description = IsDescriptionDrawn() != FALSE;
    CGlobalData& data = *GetGlobalData();
    // Bold applies only when a description is drawn below the label; a label alone uses the normal
    // tooltip font.
    CFont const& font = m_Params.m_bBoldLabel && description ? data.fontBold : data.fontTooltip;
    // Selected back on every way out.
    DcSelection const selected(dc->m_hDC, font.m_hObject);

    // Tested before the formula check, so a label with a line break is never read as a formula.
    if (text.find(L'\n') != std::wstring::npos)
    {
        int const height = dc->DrawText(text, rect, DT_NOPREFIX | (measureOnly ? DT_CALCRECT : 0));
        // When measuring, DT_CALCRECT has already shrunk or widened the local rect to the text, so
        // its width is the measured one.
        return CSize(rect.Width(), height);
    }
    if (auto const formula = parseFormulaString(text))
        return drawFormulaString(formula->first, formula->second, *dc, rect, measureOnly);
    if (measureOnly)
        return dc->GetTextExtent(text);
    // Vertical centring works only together with DT_SINGLELINE. It is left out when a description
    // follows, which keeps the label at the top.
    UINT const format =
        DT_NOCLIP | DT_SINGLELINE | (description ? 0 : DT_VCENTER) | (IsRibbonButtonTip() ? DT_NOPREFIX : 0);
    int const height = dc->DrawText(text, rect, format);
    return CSize(rect.Width(), height);
}

} // namespace zuq::platform::windows
