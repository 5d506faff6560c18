#include "Platform/Windows/Window/Controls/ListControl/DeviceContextForDetectingClickOnImageInListControlItem.h"

#include "Core/Assert/Assert.h"

#include <algorithm>

namespace zuq::platform::windows
{

namespace
{
constexpr auto s_notWhileDetecting = "Should not be called while drawing list control item images.";
}

void DeviceContextForDetectingClickOnImageInListControlItem::drawOutlinedRectangle(
    attr::Colour const&, zuq::ui::Rectangle const&) const
{
}

void DeviceContextForDetectingClickOnImageInListControlItem::drawFilledRectangle(
    attr::Colour const&, zuq::ui::Rectangle const&) const
{
}

bool DeviceContextForDetectingClickOnImageInListControlItem::drawImage(
    zuq::ui::DrawImageParams const& params) const
{
    if (params.image == nullptr)
        return true;
    auto const& r = params.rectangle;
    int const width = calculateImageWidthAndHeight(*params.image, r, params.scaleToRectangle).first;
    int const margin = params.horizontalMargin;
    zuq::ui::Rectangle at{0, 0, r.top, r.bottom};
    switch (params.horizontalAlignment)
    {
    case zuq::ui::DrawImageParams::alignLeft:
        at.left = r.left + margin;
        at.right = r.left + margin + width;
        break;
    case zuq::ui::DrawImageParams::alignCentre:
    {
        // Never wider than the cell.
        int const middle = r.left + (r.right - r.left) / 2;
        at.left = std::max(r.left, middle - width / 2) + margin;
        at.right = std::min(middle + width / 2, r.right) + margin;
        break;
    }
    case zuq::ui::DrawImageParams::alignRight:
        at.left = r.right - width - margin;
        at.right = r.right - margin;
        break;
    default: return true;
    }
    if (at.right > at.left && at.bottom > at.top)
        m_records.push_back({params.image, at});
    return true;
}

bool DeviceContextForDetectingClickOnImageInListControlItem::drawImageXor(
    zuq::ui::DrawImageParams const&) const
{
    assert::fail(s_notWhileDetecting);
    return false;
}

bool DeviceContextForDetectingClickOnImageInListControlItem::drawImageCentered(
    zuq::Image const& image, zuq::ui::Rectangle const& rectangle, attr::Colour const&) const
{
    // Only the image's size is worked out: a centred image is no click target.
    (void)calculateImageWidthAndHeight(image, rectangle, false);
    return true;
}

bool DeviceContextForDetectingClickOnImageInListControlItem::releaseImageContext(zuq::Image&)
{
    assert::fail(s_notWhileDetecting);
    return false;
}

void DeviceContextForDetectingClickOnImageInListControlItem::drawCheckBox(zuq::ui::CheckState,
                                                                          zuq::ui::Rectangle const&,
                                                                          zuq::ui::CheckBoxAlignment) const
{
}

void DeviceContextForDetectingClickOnImageInListControlItem::drawComboBoxDropButton(zuq::ui::Rectangle const&,
                                                                                    bool) const
{
}

} // namespace zuq::platform::windows
