/*
 * Does the size and position arithmetic for drawing images and check boxes. Both helpers are
 * static and work from their arguments alone, so they need no surface to draw on.
 */
#include "Ui/DeviceContext.h"

#include "Core/Image/Image.h"

#include <algorithm>
#include <cmath>

namespace zuq::ui
{

DeviceContext::~DeviceContext() = default;

std::pair<int, int> DeviceContext::calculateImageWidthAndHeight(Image const& image,
                                                                Rectangle const& rectangle,
                                                                bool scaleToRectangle)
{
    if (image.pImageInterface() == nullptr)
        return {0, 0};
    auto const width = static_cast<int>(image.iWidth());
    auto const height = static_cast<int>(image.iHeight());
    if (!scaleToRectangle)
        return {width, height};
    auto const areaWidth = rectangle.width();
    auto const areaHeight = rectangle.height();
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return {0, 0};
    // The smaller ratio wins so that both sides fit: a 200 by 100 image in a 100 by 80 area has
    // ratios 0.5 and 0.8, and becomes 100 by 50.
    auto const scale =
        std::min(static_cast<double>(areaWidth) / width, static_cast<double>(areaHeight) / height);
    return {std::min(areaWidth, static_cast<int>(std::lround(width * scale))),
            std::min(areaHeight, static_cast<int>(std::lround(height * scale)))};
}

Rectangle DeviceContext::getCheckBoxRectangleFromAlignmentAndItemRectangle(CheckBoxAlignment alignment,
                                                                           Rectangle const& item)
{
    // A rectangle with a negative width or height gives side 0, hence an empty box.
    auto const side = std::max(0, std::min(item.width(), item.height()));
    Rectangle box;
    box.top = item.top + (item.height() - side) / 2;
    box.bottom = box.top + side;
    switch (alignment)
    {
    case CheckBoxAlignment::right: box.left = item.right - side; break;
    // For an item 100 wide and 20 high at left 0, side is 20 and the centred box runs from 40 to
    // 60.
    case CheckBoxAlignment::centre: box.left = item.left + (item.width() - side) / 2; break;
    default: box.left = item.left; break;
    }
    box.right = box.left + side;
    return box;
}

} // namespace zuq::ui
