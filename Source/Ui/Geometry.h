#pragma once

#include <cstdint>
#include <string>

namespace zuq::ui
{

// A point in pixels.
struct Position
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(Position const&, Position const&) = default;
};

// A size in pixels.
struct Size
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(Size const&, Size const&) = default;
};

// A rectangle in pixels; the fields stand in this order: left, right, top,
// bottom (not Win32's left, top, right, bottom).
struct Rectangle
{
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    friend bool operator==(Rectangle const&, Rectangle const&) = default;
};

// Where a window stands in its parent's client area, and its outer size.
// All zero for a window that is not attached.
struct WindowPlacement
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    friend bool operator==(WindowPlacement const&, WindowPlacement const&) = default;
};

// A font request. `family`: 0 decorative, 1 modern, 2 roman, 3 script,
// 4 swiss, 5 don't care. `size` is in points.
struct FontParams
{
    std::string faceName; // UTF-8
    std::int32_t family = 5;
    std::int32_t size = 9;
    std::int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool fixedPitch = false;
};

} // namespace zuq::ui
