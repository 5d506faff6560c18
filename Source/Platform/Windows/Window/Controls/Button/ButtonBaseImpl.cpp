#include "Platform/Windows/Window/Controls/Button/ButtonBaseImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/Image/Image.h"
#include "Platform/Windows/Image/Image.h"

namespace zuq::platform::windows
{
namespace
{

// Opaque light grey behind the image's transparent parts.
constexpr attr::Colour transparentBackground(0xC0, 0xC0, 0xC0, 0xFF);

// Hands the button `bitmap` (or none) and frees what it gave back: a button
// of the version 6 controls may answer a copy of its own in place of the
// bitmap we gave it, and that copy is ours to free. Before our first image
// the answer is the host's, and stays the host's.
void swapImage(WindowHandle const& handle, HBITMAP bitmap, UniqueBitmap const& shown)
{
    auto const previous = reinterpret_cast<HBITMAP>(
        SendMessageW(handle.get(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    if (shown && previous != nullptr && previous != shown.get())
        UniqueBitmap const buttonsCopy(previous);
}

} // namespace

void ButtonBaseImpl::setImage(WindowHandle const& handle, zuq::Image const& image, UniqueBitmap& shown)
{
    if (!assert::check(handle.isValid(), "Not attached to a button window."))
        return;
    auto const* platformImage = dynamic_cast<Image const*>(image.pImageInterface());
    if (platformImage == nullptr)
        return;
    HBITMAP bitmap = nullptr;
    if (!platformImage->boGetHBITMAP(bitmap, transparentBackground))
        return;
    UniqueBitmap replacement(bitmap);
    swapImage(handle, replacement.get(), shown);
    // The previous bitmap is no longer shown: now it may go.
    shown = std::move(replacement);
}

void ButtonBaseImpl::clearImage(WindowHandle const& handle, UniqueBitmap& shown)
{
    if (!shown)
        return;
    if (handle.isValid())
        swapImage(handle, nullptr, shown);
    shown.reset();
}

} // namespace zuq::platform::windows
