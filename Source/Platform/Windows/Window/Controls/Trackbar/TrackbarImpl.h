#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/Trackbar.h"

#include <windows.h>

namespace zuq::platform::windows
{

// The Win32 work of trackbars ("msctls_trackbar32"), on the trackbar's
// handle.
class ZUQ_PLATFORM_API TrackbarImpl
{
public:
    explicit TrackbarImpl(WindowHandle const& handle)
        : m_handle(handle)
    {
    }

    void setTickMarkMode(zuq::ui::TrackbarTickMarkMode mode) const;
    void setTickFrequency(unsigned frequency) const;
    unsigned getPosition() const;
    void setPosition(unsigned position) const;
    void setMinMaxPositionRange(unsigned minimum, unsigned maximum) const;
    void enableSelectableRange(unsigned start, unsigned end) const;
    void disableSelectableRange() const;
    unsigned getStartOfSelectableRange() const;
    unsigned getEndOfSelectableRange() const;

    // WM_HSCROLL or WM_VSCROLL from a trackbar: fires the user-interface
    // trackbar's thumb-track and end-track events.
    static void onScroll(WindowHandle const& handle, WPARAM wParam);

private:
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void changeStyle(LONG_PTR set, LONG_PTR clear) const;

    WindowHandle m_handle;
};

} // namespace zuq::platform::windows
