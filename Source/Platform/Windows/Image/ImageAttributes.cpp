/*
 * Makes GDI+ image attributes on demand and puts a colour key or a colour matrix on them. The
 * setters fetch the object through attributes(), which creates it at first use, and record the
 * status of their GDI+ call in its holder. All the looks share one matrix, so setting one replaces
 * the look before it, while the colour key is kept apart from them.
 */
#include "Platform/Windows/Image/ImageAttributes.h"

#include "Core/Attributes/Colour.h"

namespace zuq::platform::windows
{
namespace
{

constexpr float s_third = 1.0f / 3.0f;

// Rows and columns in the order R, G, B, A, 1: GDI+ multiplies the row
// vector [R G B A 1] by the matrix.
constexpr Gdiplus::ColorMatrix s_blackAndWhite{{{s_third, s_third, s_third, 0, 0},
                                                {s_third, s_third, s_third, 0, 0},
                                                {s_third, s_third, s_third, 0, 0},
                                                {0, 0, 0, 1, 0},
                                                {0, 0, 0, 0, 1}}};
// Turns R, G, B into R/2, G/2, (R+G+B)/2: a red pixel (1, 0, 0) becomes (0.5, 0, 0.5).
constexpr Gdiplus::ColorMatrix s_blue{
    {{0.5f, 0, 0.5f, 0, 0}, {0, 0.5f, 0.5f, 0, 0}, {0, 0, 0.5f, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}}};
// The last row adds 1 to each negated channel, so 0.25 becomes 1 - 0.25 = 0.75; alpha is kept.
constexpr Gdiplus::ColorMatrix s_invert{
    {{-1, 0, 0, 0, 0}, {0, -1, 0, 0, 0}, {0, 0, -1, 0, 0}, {0, 0, 0, 1, 0}, {1, 1, 1, 0, 1}}};

} // namespace

ImageAttributes::~ImageAttributes() = default;

Gdiplus::GpImageAttributes* ImageAttributes::attributes()
{
    if (!m_attributes)
    {
        Gdiplus::GpImageAttributes* created = nullptr;
        auto const status = gdip::GdipCreateImageAttributes(&created);
        m_attributes = GdiplusImageAttributes(created);
        // Recorded after the assignment so that the status lands in the new holder. If creation
        // left the pointer null, the setter does nothing more and the next one tries again.
        m_attributes.record(status);
    }
    return m_attributes.get();
}

void ImageAttributes::vTransparencySet(attr::Colour const& low, attr::Colour const& high)
{
    if (auto* gp = attributes())
        m_attributes.record(gdip::GdipSetImageAttributesColorKeys(gp, Gdiplus::ColorAdjustTypeDefault, TRUE,
                                                                  toArgb(low), toArgb(high)));
}

void ImageAttributes::vMatrixSet(Gdiplus::ColorMatrix const& matrix)
{
    if (auto* gp = attributes())
        m_attributes.record(gdip::GdipSetImageAttributesColorMatrix(
            gp, Gdiplus::ColorAdjustTypeDefault, TRUE, &matrix, nullptr, Gdiplus::ColorMatrixFlagsDefault));
}

void ImageAttributes::vBlackAndWhiteSet()
{
    vMatrixSet(s_blackAndWhite);
}

void ImageAttributes::vBlueSet()
{
    vMatrixSet(s_blue);
}

void ImageAttributes::vInvertSet()
{
    vMatrixSet(s_invert);
}

void ImageAttributes::vAlphaScaleSet(double alpha)
{
    // The G row's 0.5 in the B column is part of this look: blue gains half
    // of green.
    Gdiplus::ColorMatrix const matrix{{{1, 0, 0, 0, 0},
                                       {0, 1, 0.5f, 0, 0},
                                       {0, 0, 1, 0, 0},
                                       {0, 0, 0, static_cast<float>(alpha), 0},
                                       {0, 0, 0, 0, 1}}};
    vMatrixSet(matrix);
}

std::unique_ptr<ImageAttributesInterface> ImageAttributes::pClone() const
{
    auto clone = std::make_unique<ImageAttributes>();
    // Without GDI+ attributes here the clone stays empty too, and makes its own at its first
    // setter.
    if (m_attributes)
    {
        Gdiplus::GpImageAttributes* copy = nullptr;
        if (m_attributes.record(gdip::GdipCloneImageAttributes(m_attributes.get(), &copy)) == Gdiplus::Ok)
            clone->m_attributes = GdiplusImageAttributes(copy, m_attributes.peekLastStatus());
    }
    return clone;
}

} // namespace zuq::platform::windows
