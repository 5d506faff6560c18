#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/DeviceContext.h"

namespace zuq::platform::windows
{

class Image;

// A device context drawing into an image: it borrows the HDC that the image
// lends and gives it back when destroyed (unless `releaseImageContext` did
// already). On an empty image it holds no DC and draws nothing.
class ZUQ_PLATFORM_API ImageDeviceContext : public DeviceContext
{
public:
    explicit ImageDeviceContext(Image& image);
    ImageDeviceContext(ImageDeviceContext const&) = delete;
    ImageDeviceContext& operator=(ImageDeviceContext const&) = delete;
    ~ImageDeviceContext() override;

private:
    static HDC lendDc(Image& image);

    Image& m_image;
};

} // namespace zuq::platform::windows
