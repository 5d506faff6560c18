#pragma once

#include "Core/Attributes/Colour.h"

#include <optional>

namespace zuq::ui
{

// The background and text colours that a dialog paints a control with;
// unset ones leave the system's. Alpha is not used. Changes take effect
// when the control is next painted.
class ControlColours
{
public:
    std::optional<attr::Colour> const& getBackgroundColour() const { return m_backgroundColour; }
    std::optional<attr::Colour> const& getTextColour() const { return m_textColour; }
    void setBackgroundColour(std::optional<attr::Colour> colour) { m_backgroundColour = colour; }
    void setTextColour(std::optional<attr::Colour> colour) { m_textColour = colour; }
    bool hasAnyColour() const { return m_backgroundColour || m_textColour; }

private:
    std::optional<attr::Colour> m_backgroundColour;
    std::optional<attr::Colour> m_textColour;
};

} // namespace zuq::ui
