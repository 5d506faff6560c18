/*
 * Exposes a native trackbar window through the UI's trackbar interface. Each call is forwarded to
 * a TrackbarImpl built for the current window handle, and the class itself stores no position,
 * range or tick settings, so there is no copy here that could differ from the control's own state.
 */
#pragma once

#include "Platform/Windows/Window/Controls/Trackbar/TrackbarImpl.h"
#include "Platform/Windows/Window/Window.h"

namespace zuq::platform::windows
{

template<typename W, template<typename> class DC>
class Trackbar : public DC<W>, public zuq::ui::TrackbarInterface
{
public:
    void setTickMarkMode(zuq::ui::TrackbarTickMarkMode mode) override { impl().setTickMarkMode(mode); }
    void setTickFrequency(unsigned frequency) override { impl().setTickFrequency(frequency); }
    unsigned getPosition() const override { return impl().getPosition(); }
    void setPosition(unsigned position) override { impl().setPosition(position); }
    void setMinMaxPositionRange(unsigned minimum, unsigned maximum) override
    {
        impl().setMinMaxPositionRange(minimum, maximum);
    }
    void enableSelectableRange(unsigned start, unsigned end) override
    {
        impl().enableSelectableRange(start, end);
    }
    void disableSelectableRange() override { impl().disableSelectableRange(); }
    unsigned getStartOfSelectableRange() const override { return impl().getStartOfSelectableRange(); }
    unsigned getEndOfSelectableRange() const override { return impl().getEndOfSelectableRange(); }

private:
    // Built anew on each call, so it follows the handle if that changes. Calls make sense only
    // while the control has a window.
    TrackbarImpl impl() const { return TrackbarImpl(WindowHandle(this->hwnd())); }
};

} // namespace zuq::platform::windows
