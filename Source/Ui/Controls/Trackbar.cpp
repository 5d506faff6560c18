/*
 * Finds the trackbar's own interface by casting the window's interface pointer at each call.
 */
#include "Ui/Controls/Trackbar.h"

namespace zuq::ui
{

Trackbar::Trackbar() = default;

Trackbar::~Trackbar() = default;

TrackbarInterface* Trackbar::trackbarInterface() const
{
    return dynamic_cast<TrackbarInterface*>(interfacePointer());
}

} // namespace zuq::ui
