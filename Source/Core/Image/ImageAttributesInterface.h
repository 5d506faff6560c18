#pragma once

#include "Core/Export.h"

#include <memory>

namespace zuq::attr
{
class Colour;
}

namespace zuq
{

// The settings with which an image is drawn, as a platform implements them:
// a colour-key range and one colour matrix (a later matrix setter replaces
// the earlier one; the key stays). Failures are not reported.
class ZUQ_CORE_API ImageAttributesInterface
{
public:
    virtual ~ImageAttributesInterface();

    // Pixels whose red, green and blue each lie between low's and high's
    // are drawn transparent.
    virtual void vTransparencySet(attr::Colour const& low, attr::Colour const& high) = 0;
    virtual void vBlackAndWhiteSet() = 0;
    virtual void vBlueSet() = 0;
    virtual void vInvertSet() = 0;
    // Multiplies alpha by `alpha`; also adds half of green to blue.
    virtual void vAlphaScaleSet(double alpha) = 0;
    virtual std::unique_ptr<ImageAttributesInterface> pClone() const = 0;
};

} // namespace zuq
