/*
 * Copies a splitter's stored settings, id included, through their base interface, as a separate
 * object that the caller owns.
 */
#include "Ui/Controls/SplitterControl.h"

namespace zuq::ui
{

std::unique_ptr<DialogControlStoredSettingsInterface> SplitterControlStoredSettings::clone() const
{
    return std::make_unique<SplitterControlStoredSettings>(*this);
}

SplitterControl::SplitterControl() = default;

SplitterControl::~SplitterControl() = default;

} // namespace zuq::ui
