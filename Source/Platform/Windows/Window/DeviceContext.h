#pragma once

#include "Core/Id/Guid.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Image/Gdiplus.h"
#include "Ui/DeviceContext.h"

#include <functional>

namespace zuq::platform::windows
{

// A drawing surface over one HDC. Made over a window, it takes the window's
// DC and releases it when destroyed; made over an HDC, it borrows the DC and
// never releases it. Images must be platform images (Image::fromImage).
class ZUQ_PLATFORM_API DeviceContext : public ui::DeviceContext
{
public:
    // Called instead of drawing by the image operations when set.
    using ImageDrawOverride = std::function<void(zuq::Image const&, Guid const&)>;

    // GetDC(window); a null window takes the screen's DC.
    explicit DeviceContext(HWND window);
    // Borrows `dc`.
    explicit DeviceContext(HDC dc);
    DeviceContext(DeviceContext const&) = delete;
    DeviceContext& operator=(DeviceContext const&) = delete;
    ~DeviceContext() override;

    void drawOutlinedRectangle(attr::Colour const& colour, ui::Rectangle const& rectangle) const override;
    void drawFilledRectangle(attr::Colour const& colour, ui::Rectangle const& rectangle) const override;
    bool drawImage(ui::DrawImageParams const& params) const override;
    bool drawImageXor(ui::DrawImageParams const& params) const override;
    bool drawImageCentered(zuq::Image const& image, ui::Rectangle const& rectangle,
                           attr::Colour const& background) const override;
    bool releaseImageContext(zuq::Image& image) override;
    void drawCheckBox(ui::CheckState state, ui::Rectangle const& rectangle,
                      ui::CheckBoxAlignment alignment) const override;
    void drawComboBoxDropButton(ui::Rectangle const& rectangle, bool enabled) const override;

    // `printerDevice`: the printer's device handle when printing, else null.
    bool drawImage(ui::DrawImageParams const& params, void* printerDevice) const;

    void setImageDrawOverride(ImageDrawOverride override) { m_imageDrawOverride = std::move(override); }
    HDC hdc() const { return m_dc; }

    // The HDC of a platform device context; null (asserting) for another kind.
    static HDC hDCFromContext(ui::DeviceContext const& context);
    // The bounding box of the rectangle sheared, then rotated by `angle`
    // (radians) about its top-left corner.
    static void vSmallestRectCalc(Gdiplus::RectF& out, ui::Rectangle const& rectangle, double angle,
                                  double shear);

protected:
    bool boDrawImageNoAlignment(Gdiplus::GpGraphics* graphics, ui::DrawImageParams const& params,
                                void* printerDevice, bool xorDraw) const;
    // Gives up the DC without releasing it (an image took it back).
    void forgetDc() { m_dc = nullptr; }

private:
    bool boDrawDirect(Gdiplus::GpGraphics* given, ui::DrawImageParams const& params,
                      void* printerDevice) const;
    bool boDrawXor(ui::DrawImageParams const& params) const;
    bool boDrawAligned(Gdiplus::GpGraphics* graphics, ui::DrawImageParams const& params,
                       void* printerDevice) const;

    HDC m_dc = nullptr;
    HWND m_window = nullptr;
    // Whether the destructor releases the DC: it was taken with GetDC, the
    // screen's included.
    bool m_ownsDc = false;
    ImageDrawOverride m_imageDrawOverride;
};

} // namespace zuq::platform::windows
