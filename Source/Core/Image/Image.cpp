#include "Core/Image/Image.h"

#include "Core/Assert/Assert.h"

namespace zuq
{
namespace
{
// Lives here, not in the header: a static of an inline function would exist
// once per module, and the host and the platform must share this one.
Image::CreateInterfaceFunc s_createInterface;
} // namespace

Image::Image()
    : m_image(s_createInterface ? s_createInterface() : nullptr)
{
}

Image::Image(std::unique_ptr<ImageInterface> image)
    : m_image(std::move(image))
{
}

Image::Image(Image&&) noexcept = default;
Image& Image::operator=(Image&&) noexcept = default;
Image::~Image() = default;

void Image::setCreateInterfaceFunc(CreateInterfaceFunc func)
{
    s_createInterface = std::move(func);
}

ImageInterface const* Image::checkedInterface() const
{
    return assert::check(m_image != nullptr, "Image interface doesn't exist.") ? m_image.get() : nullptr;
}

bool Image::boLoaded() const
{
    auto const* image = checkedInterface();
    return image != nullptr && image->boLoaded();
}

unsigned Image::iWidth() const
{
    auto const* image = checkedInterface();
    return image != nullptr ? image->iWidth() : 0;
}

unsigned Image::iHeight() const
{
    auto const* image = checkedInterface();
    return image != nullptr ? image->iHeight() : 0;
}

} // namespace zuq
