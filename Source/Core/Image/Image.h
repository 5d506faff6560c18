#pragma once

#include "Core/Export.h"
#include "Core/Image/ImageInterface.h"

#include <functional>
#include <memory>

namespace zuq
{

// The image library's front end: owns one platform image, made by the
// process-wide creation function when the image is constructed. Without a
// creation function (before the platform starts, after it stops) the image
// has no interface and its queries assert "Image interface doesn't exist.".
class ZUQ_CORE_API Image
{
public:
    using CreateInterfaceFunc = std::function<std::unique_ptr<ImageInterface>()>;

    Image();
    explicit Image(std::unique_ptr<ImageInterface> image);
    Image(Image&&) noexcept;
    Image& operator=(Image&&) noexcept;
    Image(Image const&) = delete;
    Image& operator=(Image const&) = delete;
    ~Image();

    // Replaces the creation function; an empty function makes images
    // without an interface.
    static void setCreateInterfaceFunc(CreateInterfaceFunc func);

    // Null when the image has no interface.
    ImageInterface* pImageInterface() { return m_image.get(); }
    ImageInterface const* pImageInterface() const { return m_image.get(); }

    // Each asserts "Image interface doesn't exist." and answers false or 0
    // without an interface.
    bool boLoaded() const;
    unsigned iWidth() const;
    unsigned iHeight() const;

private:
    ImageInterface const* checkedInterface() const;

    std::unique_ptr<ImageInterface> m_image;
};

} // namespace zuq
