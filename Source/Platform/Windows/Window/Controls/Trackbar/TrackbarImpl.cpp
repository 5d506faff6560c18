#include "Platform/Windows/Window/Controls/Trackbar/TrackbarImpl.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"

#include <commctrl.h>

namespace zuq::platform::windows
{

using zuq::ui::TrackbarTickMarkMode;

LRESULT TrackbarImpl::send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendMessageW(m_handle.get(), message, wParam, lParam);
}

void TrackbarImpl::changeStyle(LONG_PTR set, LONG_PTR clear) const
{
    auto const style = GetWindowLongPtrW(m_handle.get(), GWL_STYLE);
    SetWindowLongPtrW(m_handle.get(), GWL_STYLE, (style & ~clear) | set);
    InvalidateRect(m_handle.get(), nullptr, TRUE);
}

void TrackbarImpl::setTickMarkMode(TrackbarTickMarkMode mode) const
{
    LONG_PTR set = 0, clear = 0;
    switch (mode)
    {
    case TrackbarTickMarkMode::none:
        set = TBS_NOTICKS;
        clear = TBS_AUTOTICKS;
        break;
    case TrackbarTickMarkMode::ends:
        clear = TBS_NOTICKS | TBS_AUTOTICKS;
        // One step over the whole range leaves only the two end marks.
        send(TBM_SETTICFREQ, static_cast<WPARAM>(send(TBM_GETRANGEMAX) - send(TBM_GETRANGEMIN)));
        break;
    case TrackbarTickMarkMode::all:
        set = TBS_AUTOTICKS;
        clear = TBS_NOTICKS;
        break;
    }
    changeStyle(set, clear);
}

void TrackbarImpl::setTickFrequency(unsigned frequency) const
{
    send(TBM_SETTICFREQ, frequency);
}

unsigned TrackbarImpl::getPosition() const
{
    return static_cast<unsigned>(send(TBM_GETPOS));
}

void TrackbarImpl::setPosition(unsigned position) const
{
    send(TBM_SETPOS, TRUE, static_cast<LPARAM>(position));
}

void TrackbarImpl::setMinMaxPositionRange(unsigned minimum, unsigned maximum) const
{
    send(TBM_SETRANGEMIN, FALSE, static_cast<LPARAM>(minimum));
    send(TBM_SETRANGEMAX, TRUE, static_cast<LPARAM>(maximum));
}

void TrackbarImpl::enableSelectableRange(unsigned start, unsigned end) const
{
    changeStyle(TBS_ENABLESELRANGE, 0);
    send(TBM_SETSELSTART, FALSE, static_cast<LPARAM>(start));
    send(TBM_SETSELEND, TRUE, static_cast<LPARAM>(end));
}

void TrackbarImpl::disableSelectableRange() const
{
    changeStyle(0, TBS_ENABLESELRANGE);
}

unsigned TrackbarImpl::getStartOfSelectableRange() const
{
    return static_cast<unsigned>(send(TBM_GETSELSTART));
}

unsigned TrackbarImpl::getEndOfSelectableRange() const
{
    return static_cast<unsigned>(send(TBM_GETSELEND));
}

void TrackbarImpl::onScroll(WindowHandle const& handle, WPARAM wParam)
{
    auto const trackbar = std::dynamic_pointer_cast<zuq::ui::Trackbar>(getUiWindowFromHandle(handle.get()));
    if (!assert::check(trackbar != nullptr, "Not a trackbar."))
        return;
    if (!trackbar->eventHandlersEnabled())
        return;
    // The scroll message carries only 16 bits of the position: the control
    // itself answers all 32.
    switch (LOWORD(wParam))
    {
    case TB_THUMBTRACK: trackbar->thumbTrackEvent.fire(TrackbarImpl(handle).getPosition()); break;
    case TB_ENDTRACK: trackbar->endTrackEvent.fire(TrackbarImpl(handle).getPosition()); break;
    default: break;
    }
}

} // namespace zuq::platform::windows
