/*
 * Flips an image in place, and tests a rectangle against an image drawn with a given origin,
 * extent and angle. The test maps the rectangle's corners into the image's own frame, with its top
 * left at 0, 0. It then either compares their bounding box with the extent or samples the bitmap
 * under the rectangle for a nearly opaque pixel.
 */
#include "Platform/Windows/Image/Image.h"

#include "Core/Math/Epsilon.h"
#include "Platform/Windows/Window/AngleFactor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>

namespace zuq::platform::windows
{
namespace
{

// Alpha from 240 of 255 counts as a hit; 239 does not.
constexpr BYTE s_opaqueEnough = 0xF0;
constexpr double s_minimumSamples = 3.0;

double length(Gdiplus::PointF const& from, Gdiplus::PointF const& to)
{
    return std::hypot(static_cast<double>(to.X - from.X), static_cast<double>(to.Y - from.Y));
}

} // namespace

void Image::vFlip(FlipType type)
{
    if (!m_image)
        return;
    Gdiplus::RotateFlipType rotateFlip = Gdiplus::RotateNoneFlipNone;
    switch (type)
    {
    case FlipType::mirrorLeftRight: rotateFlip = Gdiplus::RotateNoneFlipX; break;
    case FlipType::mirrorTopBottom: rotateFlip = Gdiplus::RotateNoneFlipY; break;
    case FlipType::halfTurn: rotateFlip = Gdiplus::Rotate180FlipNone; break;
    // Any other type leaves the image as it is and records no status.
    default: return;
    }
    recordStatus(gdip::GdipImageRotateFlip(m_image.get(), rotateFlip));
}

bool Image::boRectInImage(double x1, double y1, double x2, double y2, bool checkPixels, double originX,
                          double originY, double extentX, double extentY, double angle) const
{
    if (!m_image)
        return false;
    Gdiplus::GpMatrix* raw = nullptr;
    gdip::GdipCreateMatrix(&raw);
    GdiplusMatrix matrix(raw);
    if (!matrix)
        return false;
    // With prepending, the last call acts on the points first: move to x1, y1, subtract the
    // origin, undo the rotation, then flip y so that it grows downwards like bitmap rows. At angle
    // 0 and origin (10, 10), a corner at (12, 5) goes to (2, -5) and then to (2, 5).
    auto const prepend = Gdiplus::MatrixOrderPrepend;
    gdip::GdipScaleMatrix(matrix.get(), 1.0f, -1.0f, prepend);
    gdip::GdipRotateMatrix(matrix.get(), static_cast<float>(-(angle * degreesPerSiAngleUnit())), prepend);
    gdip::GdipTranslateMatrix(matrix.get(), static_cast<float>(-originX), static_cast<float>(-originY),
                              prepend);
    gdip::GdipTranslateMatrix(matrix.get(), static_cast<float>(x1), static_cast<float>(y1), prepend);
    auto const w = static_cast<float>(x2 - x1);
    auto const h = static_cast<float>(y2 - y1);
    std::array<Gdiplus::PointF, 4> p{Gdiplus::PointF(0, 0), Gdiplus::PointF(w, 0), Gdiplus::PointF(w, h),
                                     Gdiplus::PointF(0, h)};
    gdip::GdipTransformMatrixPoints(matrix.get(), p.data(), static_cast<INT>(p.size()));

    if (!checkPixels)
    {
        // The rotated corners may come in any order, hence the minimum and maximum. The answer is
        // true only if their box covers the whole extent on both axes.
        auto const [minX, maxX] = std::minmax({p[0].X, p[1].X, p[2].X, p[3].X});
        auto const [minY, maxY] = std::minmax({p[0].Y, p[1].Y, p[2].Y, p[3].Y});
        return minX <= 0.0f && maxX >= static_cast<float>(extentX) && minY <= 0.0f &&
               maxY >= static_cast<float>(extentY);
    }
    auto* bitmap = gpBitmap();
    // With no bitmap to sample, the answer is true wherever the rectangle lies.
    if (bitmap == nullptr)
        return true;
    if (std::abs(extentX) <= math::Epsilon::current() || std::abs(extentY) <= math::Epsilon::current())
        throw std::runtime_error("Division by zero");
    auto const bitmapWidth = static_cast<double>(iWidth());
    auto const bitmapHeight = static_cast<double>(iHeight());
    auto const sx = bitmapWidth / extentX;
    auto const sy = bitmapHeight / extentY;
    // The number of steps along a side is its length times both scales, at least 3 and at most the
    // bitmap's size on that axis. A side of 5 on a 100 by 100 bitmap drawn at 50 by 50 gets 5 * 2
    // * 2 = 20 steps.
    auto const c1 =
        std::min(std::trunc(std::max(length(p[0], p[1]) * sx * sy, s_minimumSamples)), bitmapWidth);
    auto const c2 =
        std::min(std::trunc(std::max(length(p[0], p[3]) * sx * sy, s_minimumSamples)), bitmapHeight);
    // A NaN coordinate passes through max and min above and is stopped here, before it divides the
    // steps.
    if (c1 <= math::Epsilon::current() || c2 <= math::Epsilon::current() || !std::isfinite(c1) ||
        !std::isfinite(c2))
        throw std::runtime_error("Division by zero");
    // Several samples can fall on one pixel; remembering the pixels saves repeated GDI+ reads.
    std::set<std::pair<long, long>> visited;
    for (double i = 0; i < c1; ++i)
        for (double j = 0; j < c2; ++j)
        {
            // Steps along both sides from corner p[0], so the grid follows a rotated rectangle
            // too.
            auto const x = p[0].X + i * (p[1].X - p[0].X) / c1 + j * (p[3].X - p[0].X) / c2;
            auto const y = p[0].Y + i * (p[1].Y - p[0].Y) / c1 + j * (p[3].Y - p[0].Y) / c2;
            auto const px = static_cast<long>(std::trunc(x * sx));
            auto const py = static_cast<long>(std::trunc(y * sy));
            if (px < 0 || py < 0 || px >= static_cast<long>(bitmapWidth) ||
                py >= static_cast<long>(bitmapHeight) || !visited.emplace(px, py).second)
                continue;
            Gdiplus::ARGB argb = 0;
            if (recordStatus(gdip::GdipBitmapGetPixel(bitmap, static_cast<INT>(px), static_cast<INT>(py),
                                                      &argb)) != Gdiplus::Ok)
                continue;
            if ((argb >> 24) >= s_opaqueEnough)
                return true;
        }
    return false;
}

} // namespace zuq::platform::windows
