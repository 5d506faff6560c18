#pragma once

#include "Core/Attributes/Colour.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"

#include <optional>

namespace zuq::ui
{

// A control that the dialog colours: static texts, buttons and their kin.
// Unset colours leave the system's. Alpha is not used.
class ZUQ_UI_API StaticControlBase : public DialogControl
{
public:
    StaticControlBase();
    ~StaticControlBase() override;

    std::optional<attr::Colour> const& getBackgroundColour() const { return m_backgroundColour; }
    std::optional<attr::Colour> const& getTextColour() const { return m_textColour; }
    // Takes effect when the control is next painted.
    void setBackgroundColour(std::optional<attr::Colour> colour) { m_backgroundColour = colour; }
    void setTextColour(std::optional<attr::Colour> colour) { m_textColour = colour; }

private:
    std::optional<attr::Colour> m_backgroundColour;
    std::optional<attr::Colour> m_textColour;
};

} // namespace zuq::ui
