#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyBase.h"
#include "Ui/Controls/PropertyGrid/PropertyGridKindInterfaces.h"

#include <string>

namespace zuq::platform::windows
{

// A colour row: a swatch without text, a drop-down palette and a "..."
// button in it that opens the system's colour dialog. Colours are answered
// with alpha 255; a given alpha is ignored.
class ZUQ_PLATFORM_API PropertyGridColourProperty
    : public MfcPropertyGridPropertyBase<CMFCPropertyGridColorProperty>,
      public zuq::ui::PropertyGridColourPropertyInterface
{
public:
    using Base = MfcPropertyGridPropertyBase<CMFCPropertyGridColorProperty>;

    // Texts are UTF-8.
    PropertyGridColourProperty(std::string const& name, zuq::attr::Colour const& colour,
                               std::string const& description);
    ~PropertyGridColourProperty() override;

    zuq::attr::Colour getColour() override;
    zuq::attr::Colour getOriginalColour() override;
    void setColour(zuq::attr::Colour const& colour) override;

    // The swatch carries the value: no text.
    std::wstring FormatProperty() override { return {}; }
    // The colour row's own drawing of its swatch, not the base's value text.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the base's text is skipped on purpose
    void OnDrawValue(CDC* dc, CRect rect) override { CMFCPropertyGridColorProperty::OnDrawValue(dc, rect); }
    // No text editor is placed; the button keeps its place.
    void AdjustInPlaceEditRect(CRect&, CRect&) override { AdjustButtonRect(); }
};

} // namespace zuq::platform::windows
