#pragma once

#include "Core/Attributes/Colour.h"
#include "Mfc/Gdi/Dc.h"
#include "Mfc/Gdi/GdiObject.h"
#include "Mfc/PropertyGrid/PropertyGridProperty.h"
#include "Platform/Windows/Export.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyInterface.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zuq::platform::windows
{

// What a row of this system shows beyond the grid's own row: kept beside
// the MFC row, the same for every kind.
struct ZUQ_PLATFORM_API PropertyPresentation
{
    using Interface = zuq::ui::PropertyGridPropertyInterface;

    std::wstring valueTooltip;
    std::optional<zuq::attr::Colour> textColour;
    Interface::ValueAlignment alignment = Interface::ValueAlignment::left;
    // None until first set; there is no way back to none.
    std::optional<Interface::SeparatorLine> separatorLine;
    std::string id;
    std::uint32_t nameIndentation = 0; // average character widths
    bool bold = false;
    CBrush background; // set while a background colour is set
    bool emptyState = false;
    bool readOnly = false;
    bool beingDestroyed = false;
};

namespace propertydraw
{

// Whether `grid` is one of this system's grids set read-only.
ZUQ_PLATFORM_API bool isGridReadOnly(CMFCPropertyGridCtrl const* grid);
// The grid's list rectangle (its client rectangle for a foreign grid).
ZUQ_PLATFORM_API CRect listRectOf(CMFCPropertyGridCtrl const* grid);
// The row's background colour, or the grey of a value that cannot be edited.
ZUQ_PLATFORM_API void fillValueBackground(PropertyPresentation const& look, CRect const& rowRect,
                                          bool editable, bool enabled, CDC& dc, CRect const& valueRect);
// The value text in its cell, in the row's font and colour; true when it
// did not fit.
ZUQ_PLATFORM_API bool drawValueText(PropertyPresentation const& look, CMFCPropertyGridCtrl& grid,
                                    bool markedModified, std::wstring const& text, CDC& dc, CRect rect);
// The name in its cell, with the selection's fill, the group colours of the
// VS.NET look and the indentation; true when it did not fit.
ZUQ_PLATFORM_API bool drawName(PropertyPresentation const& look, CMFCPropertyGridProperty const& row,
                               bool parentIsValueList, CDC& dc, CRect rect);
ZUQ_PLATFORM_API void drawExpandBox(bool expanded, CDC& dc, CRect rect);
// With the DC's pen, across the list from its left + 24 to its right - 3.
ZUQ_PLATFORM_API void drawSeparatorLine(PropertyPresentation const& look, CRect const& rowRect,
                                        CRect const& listRect, CDC& dc);

} // namespace propertydraw
} // namespace zuq::platform::windows
