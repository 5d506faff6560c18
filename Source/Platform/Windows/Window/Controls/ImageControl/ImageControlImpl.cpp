/*
 * Shows an image in a Win32 static control in one of two ways, chosen by the control's style when
 * it is attached. An owner-drawn static gets a private copy of the image, painted at each draw
 * request; another static is given a bitmap by message. In the second way m_shown owns the bitmap
 * that the static is showing, and it must be taken back from the static before it is freed.
 */
#include "Platform/Windows/Window/Controls/ImageControl/ImageControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/Image/Image.h"
#include "Core/Image/ImageAttributes.h"
#include "Platform/Windows/Image/Image.h"
#include "Ui/DeviceContext.h"
#include "Ui/DrawImageParams.h"
#include "Ui/DrawRecords.h"

namespace zuq::platform::windows
{
namespace
{

// The type of a static is a number in the low bits, not a set of flags, so it has to be masked and
// compared as a whole. SS_BITMAP (0x0E) shares bits with SS_OWNERDRAW (0x0D).
constexpr LONG_PTR staticTypeMask = SS_TYPEMASK;
constexpr attr::Colour opaqueWhite(0xFF, 0xFF, 0xFF, 0xFF);

} // namespace

ImageControlImpl::ImageControlImpl() = default;

// The member m_shown is destroyed after this body has run, so the static lets go of the bitmap
// first. With m_shown empty, a bitmap of the host's is left in place.
ImageControlImpl::~ImageControlImpl()
{
    // A static never frees its bitmap: take ours back while it still lives.
    if (m_shown && m_handle.isValid())
        SendMessageW(m_handle.get(), STM_SETIMAGE, IMAGE_BITMAP, 0);
}

void ImageControlImpl::attach(WindowHandle const& handle)
{
    m_handle = handle;
    // Read once here; a later change of the window's style is not noticed until the next attach.
    m_ownerDrawn = (GetWindowLongPtrW(handle.get(), GWL_STYLE) & staticTypeMask) == SS_OWNERDRAW;
}

void ImageControlImpl::detach()
{
    clear();
}

bool ImageControlImpl::setImage(zuq::Image const& image)
{
    assert::check(m_handle.isValid(), "Not attached to an image control.");
    if (m_ownerDrawn)
    {
        // Dropped first, so that an image that is not loaded leaves the control empty.
        m_image.reset();
        if (image.boLoaded())
        {
            auto copy = image.pImageInterface()->pClone(0, 0, image.iWidth(), image.iHeight(), false);
            m_image = std::make_unique<zuq::Image>(std::move(copy));
        }
        // Nothing is painted here: the repaint this causes brings the draw request that
        // onOwnerDraw answers.
        InvalidateRect(m_handle.get(), nullptr, TRUE);
    }
    else if (m_handle.isValid())
    {
        setImageForNonOwnerDraw(image);
    }
    return false;
}

void ImageControlImpl::setImageForNonOwnerDraw(zuq::Image const& image)
{
    auto const* platformImage = dynamic_cast<Image const*>(image.pImageInterface());
    if (!assert::check(platformImage != nullptr, "Not a platform::windows::Image."))
        return;
    HBITMAP bitmap = nullptr;
    // On failure the static goes on showing what it had.
    if (!platformImage->boGetHBITMAP(bitmap, opaqueWhite))
        return;
    showBitmap(UniqueBitmap(bitmap));
}

void ImageControlImpl::showBitmap(UniqueBitmap bitmap)
{
    // If the previous bitmap is the one in m_shown, it is left to the reset below; freeing it here
    // too would delete it twice.
    auto const previous = reinterpret_cast<HBITMAP>(
        SendMessageW(m_handle.get(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.get())));
    // A static may have shown a copy of its own; that one is ours to free.
    // Before our first image the answer is the host's, and stays the host's.
    if (m_shown && previous != nullptr && previous != m_shown.get())
        UniqueBitmap const staticsCopy(previous);
    m_shown.reset();
    // The static is asked what it really holds. If it kept our bitmap, m_shown takes that over; if
    // it made a copy, m_shown owns the copy and the original is freed with the parameter. When
    // clearing, both sides are null and m_shown ends up empty.
    auto const shown = reinterpret_cast<HBITMAP>(SendMessageW(m_handle.get(), STM_GETIMAGE, IMAGE_BITMAP, 0));
    if (shown == bitmap.get())
        m_shown = std::move(bitmap);
    else if (shown != nullptr)
        m_shown = UniqueBitmap(shown); // the static's copy; ours goes now
}

void ImageControlImpl::clear()
{
    assert::check(m_handle.isValid(), "Not attached to an image control.");
    if (m_ownerDrawn)
        m_image.reset();
    else if (m_handle.isValid())
        showBitmap(UniqueBitmap());
    else
        m_shown.reset();
}

void ImageControlImpl::onOwnerDraw(zuq::ui::OwnerDrawData const& data)
{
    auto const rectangle = data.getDrawRectangle();
    if (m_image == nullptr || !rectangle)
        return;
    zuq::ui::DrawImageParams params;
    // Only borrowed for the call; m_image stays the owner.
    params.image = m_image.get();
    params.rectangle = *rectangle;
    params.alignmentOn = true;
    params.horizontalAlignment = zuq::ui::DrawImageParams::alignCentre;
    params.verticalAlignment = zuq::ui::DrawImageParams::alignMiddle;
    params.interpolationQuality = zuq::ui::DrawImageParams::highQuality;
    // Together with the alignment above, this asks for the image to be fitted to the rectangle in
    // its own proportions and centred in the space left over.
    params.scaleToRectangle = true;
    params.keepAspectRatio = true;
    params.attributes.boInterfaceCreate();
    data.getDeviceContext().drawImage(params);
}

} // namespace zuq::platform::windows
