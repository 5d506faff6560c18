#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/DeviceContext.h"

#include <vector>

namespace zuq::platform::windows
{

// A drawing surface that draws nothing: it records where each image would
// be drawn, so that a click can be tested against the images of a list
// cell. XOR drawing and image contexts are refused (asserting).
class ZUQ_PLATFORM_API DeviceContextForDetectingClickOnImageInListControlItem : public zuq::ui::DeviceContext
{
public:
    // An image and the strip it would cover, the cell's full height.
    struct ImageRecord
    {
        zuq::Image const* image = nullptr;
        zuq::ui::Rectangle rectangle;
    };

    void drawOutlinedRectangle(attr::Colour const& colour,
                               zuq::ui::Rectangle const& rectangle) const override;
    void drawFilledRectangle(attr::Colour const& colour, zuq::ui::Rectangle const& rectangle) const override;
    bool drawImage(zuq::ui::DrawImageParams const& params) const override;
    bool drawImageXor(zuq::ui::DrawImageParams const& params) const override;
    bool drawImageCentered(zuq::Image const& image, zuq::ui::Rectangle const& rectangle,
                           attr::Colour const& background) const override;
    bool releaseImageContext(zuq::Image& image) override;
    void drawCheckBox(zuq::ui::CheckState state, zuq::ui::Rectangle const& rectangle,
                      zuq::ui::CheckBoxAlignment alignment) const override;
    void drawComboBoxDropButton(zuq::ui::Rectangle const& rectangle, bool enabled) const override;

    // In drawing order.
    std::vector<ImageRecord> const& records() const { return m_records; }

private:
    // Drawing is const on a device context; recording is what drawing does here.
    mutable std::vector<ImageRecord> m_records;
};

} // namespace zuq::platform::windows
