#pragma once

#include "Core/Image/ImageAttributesInterface.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Image/Gdiplus.h"

namespace zuq::platform::windows
{

// GDI+ image attributes behind every zuq::ImageAttributes of the process:
// a colour key and one colour matrix. The GDI+ object is made by the first
// setter; until then the attributes draw like none at all.
class ZUQ_PLATFORM_API ImageAttributes : public ImageAttributesInterface
{
public:
    ImageAttributes() = default;
    ~ImageAttributes() override;

    void vTransparencySet(attr::Colour const& low, attr::Colour const& high) override;
    void vBlackAndWhiteSet() override;
    void vBlueSet() override;
    void vInvertSet() override;
    void vAlphaScaleSet(double alpha) override;
    std::unique_ptr<ImageAttributesInterface> pClone() const override;

    // The GDI+ attributes, null until a setter made them; not owned.
    Gdiplus::GpImageAttributes* gpImageAttributes() const { return m_attributes.get(); }

private:
    Gdiplus::GpImageAttributes* attributes();
    void vMatrixSet(Gdiplus::ColorMatrix const& matrix);

    GdiplusImageAttributes m_attributes;
};

} // namespace zuq::platform::windows
