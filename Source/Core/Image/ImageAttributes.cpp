/*
 * Keeps one creation function for the process and lets each object solely own the interface made
 * by it, passed in or cloned from another object. The function has to be set before
 * `boInterfaceCreate` can succeed.
 */
#include "Core/Image/ImageAttributes.h"

namespace zuq
{
namespace
{
// Shared by every module of the process; see Image.cpp.
ImageAttributes::InterfaceCreateFunc s_createInterface;
} // namespace

ImageAttributesInterface::~ImageAttributesInterface() = default;

ImageAttributes::ImageAttributes() = default;

ImageAttributes::ImageAttributes(std::unique_ptr<ImageAttributesInterface> attributes)
    : m_attributes(std::move(attributes))
{
}

ImageAttributes::ImageAttributes(ImageAttributes const& other)
    : m_attributes(other.m_attributes ? other.m_attributes->pClone() : nullptr)
{
}

ImageAttributes& ImageAttributes::operator=(ImageAttributes const& other)
{
    // Self-assignment would only replace the interface by its own clone.
    if (this != &other)
        m_attributes = other.m_attributes ? other.m_attributes->pClone() : nullptr;
    return *this;
}

ImageAttributes::ImageAttributes(ImageAttributes&&) noexcept = default;
ImageAttributes& ImageAttributes::operator=(ImageAttributes&&) noexcept = default;
ImageAttributes::~ImageAttributes() = default;

void ImageAttributes::vInterfaceCreateFuncSet(InterfaceCreateFunc func)
{
    s_createInterface = std::move(func);
}

bool ImageAttributes::boInterfaceCreate()
{
    // Calling an empty std::function throws, hence the test; when nothing is made, the previous
    // interface is still released.
    m_attributes = s_createInterface ? s_createInterface() : nullptr;
    return m_attributes != nullptr;
}

} // namespace zuq
