#pragma once

#include <cstdint>

namespace zuq::ui
{

// Mouse button events: left, middle and right, each down, up, double click.
enum class MouseButtonEvent : int
{
    leftDown = 0,
    leftUp = 1,
    leftDoubleClick = 2,
    middleDown = 3,
    middleUp = 4,
    middleDoubleClick = 5,
    rightDown = 6,
    rightUp = 7,
    rightDoubleClick = 8,
};

// Key-state bits delivered with mouse events.
namespace KeyFlags
{
constexpr unsigned ctrl = 1;
constexpr unsigned shift = 2;
constexpr unsigned leftButton = 4;
constexpr unsigned middleButton = 8;
constexpr unsigned rightButton = 16;
} // namespace KeyFlags

enum class ScrollCode : int
{
    bottom = 0,
    top = 1,
    endScroll = 2,
    lineDown = 3,
    lineUp = 4,
    pageDown = 5,
    pageUp = 6,
    thumbPosition = 7,
    thumbTrack = 8,
};

// Why a window is shown or hidden.
enum class WindowShowReason : int
{
    call = 0,
    parentClosing = 1,
    otherZoom = 2,
    parentOpening = 3,
    otherUnzoom = 4,
};

enum class CheckState : int
{
    checked = 0,
    unchecked = 1,
    indeterminate = 2,
};

enum class TabOrder : int
{
    last = 0,
    first = 1,
    after = 2,
};

} // namespace zuq::ui
