#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <memory>

namespace zuq
{
class Image;
}

namespace zuq::ui
{
class OwnerDrawData;
}

namespace zuq::platform::windows
{

// The work of an image control, in one of two ways fixed at attach: an
// owner-drawn static keeps a copy of the image and paints it; any other
// static is handed a bitmap made from the image and paints itself. Either
// way this object owns what is shown and frees it on clear, detach and
// destruction.
class ZUQ_PLATFORM_API ImageControlImpl
{
public:
    ImageControlImpl();
    ImageControlImpl(ImageControlImpl const&) = delete;
    ImageControlImpl& operator=(ImageControlImpl const&) = delete;
    virtual ~ImageControlImpl();

    virtual void attach(WindowHandle const& handle);
    // Clears what is shown; the handle is kept.
    virtual void detach();
    virtual void onOwnerDraw(zuq::ui::OwnerDrawData const& data);
    // Answers false in every case.
    virtual bool setImage(zuq::Image const& image);
    virtual void clear();
    virtual void setImageForNonOwnerDraw(zuq::Image const& image);

private:
    // Hands the static `bitmap` (or none) and frees what it no longer shows.
    void showBitmap(UniqueBitmap bitmap);

    WindowHandle m_handle;
    bool m_ownerDrawn = false;
    std::unique_ptr<zuq::Image> m_image;
    UniqueBitmap m_shown; // the bitmap the static shows, when not owner-drawn
};

} // namespace zuq::platform::windows
