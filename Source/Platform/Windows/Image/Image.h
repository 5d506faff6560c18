#pragma once

#include "Core/Attributes/Colour.h"
#include "Core/Image/ImageInterface.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Image/Gdiplus.h"
#include "Platform/Windows/Image/ImageDeviceContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuq
{
class Image;
}

namespace zuq::platform::windows
{

// The GDI+ image behind every zuq::Image of the process. Reach it from a
// zuq::Image with `Image::fromImage`. Failed GDI+ calls are recorded in the
// image's last status, which only the save operations read (and reset).
// An HDC lent out with `boGetHDC` must be given back before the image is
// freed, reloaded or destroyed.
class ZUQ_PLATFORM_API Image : public ImageInterface
{
public:
    using ImageDeviceContext = windows::ImageDeviceContext;

    Image();
    // Clones the GDI+ image; graphics and recording stream stay behind.
    Image(Image const& other);
    Image& operator=(Image const&) = delete;
    ~Image() override;

    // The platform image of a front end, or null (asserting "Not a
    // platform::windows::Image.") when it has another kind or none.
    static Image* fromImage(zuq::Image& image);
    static Image const* fromImage(zuq::Image const& image);

    std::string const& sFileName() const override;
    bool boLoad(std::vector<std::byte> const& bytes) override;
    bool boLoad(std::string const& file) override;
    bool boLoaded() const override;
    bool boSave(std::vector<std::byte>& bytes, SaveFormat format) const override;
    bool boSave(std::string const& file, SaveFormat format) const override;
    bool boSaveAs(std::string const& file, SaveFormat format, bool updateFileName) override;
    bool boSaveMetafile(std::vector<std::byte>& bytes) const override;
    bool boSaveMetafile(std::string const& file) const override;
    bool boCreateBitmap(unsigned width, unsigned height) override;
    void vFree() override;
    bool boRectInImage(double x1, double y1, double x2, double y2, bool checkPixels, double originX,
                       double originY, double extentX, double extentY, double angle) const override;
    Type iType() const override;
    SaveFormat iRawFormatGet() const override;
    unsigned iWidth() const override;
    unsigned iHeight() const override;
    bool boPixelGet(unsigned x, unsigned y, attr::Colour& colour) const override;
    bool boPixelSet(unsigned x, unsigned y, attr::Colour const& colour) override;
    bool boPixelRawDataGet(std::vector<std::byte>& bytes) const override;
    bool boPixelRawDataSet(std::vector<std::byte> const& bytes) override;
    void replaceColour(attr::Colour const& from, attr::Colour const& to) override;
    void setColourTransparent(attr::Colour const& colour) override;
    std::unique_ptr<ImageInterface> pClone(unsigned x, unsigned y, unsigned width, unsigned height,
                                           bool copyFileName) const override;
    std::unique_ptr<ImageInterface> pResizeClone(unsigned width, unsigned height,
                                                 bool keepAspect) const override;
    std::unique_ptr<ImageInterface> pResizeCloneIconOptimized(unsigned width, unsigned height,
                                                              bool keepAspect) const override;
    void vFlip(FlipType type) override;
    bool boSaveImageRawToFile(std::string const& file, std::vector<std::byte> const& bytes) const override;
    bool boFetchImageRawFromFile(std::string const& file, std::vector<std::byte>& bytes) const override;
    // A new, empty platform image.
    virtual std::unique_ptr<Image> pCreate() const;

    // Loading: each frees the image first, so a failure leaves it empty.
    bool boFromDIB(BITMAPINFO const* info, void* bits);
    bool boLoadBitmap(HINSTANCE instance, int resourceId);
    // At the system's icon size.
    bool boLoadIcon(HINSTANCE instance, int resourceId);
    bool boLoadIcon(HINSTANCE instance, int resourceId, unsigned size);
    bool boLoadIcon(HINSTANCE instance, int resourceId, unsigned width, unsigned height);
    bool boFromHBITMAP(HBITMAP bitmap, HPALETTE palette);

    // Bitmaps only. Transparent pixels are blended on `background` made
    // opaque. The caller owns the HBITMAP / HICON.
    bool boGetHBITMAP(HBITMAP& bitmap, attr::Colour const& background) const;
    std::optional<HICON> getIcon() const;

    // Copies a whole stream into the vector, or the vector into the stream
    // (left at its start). Answer false when the stream fails.
    static bool boFillListFromStream(std::vector<std::byte>& bytes, IStream* stream);
    static bool boFillStreamFromList(IStream* stream, std::vector<std::byte> const& bytes);

    std::unique_ptr<Image> pClone2(unsigned x, unsigned y, unsigned width, unsigned height,
                                   bool copyFileName) const;
    std::unique_ptr<Image> pResizeClone2(unsigned width, unsigned height, bool keepAspect) const;
    std::unique_ptr<Image> pResizeCloneIconOptimized2(unsigned width, unsigned height, bool keepAspect) const;

    // Starts recording an enhanced metafile (EMF+ dual) in memory; draw into
    // it through `boGetHDC` or `getDeviceContext`.
    bool boCreateMetafile(HDC reference, int x, int y, int width, int height, wchar_t const* description);
    // Lends an HDC on a GDI+ graphics of the image (null when GDI+ refuses
    // one: then the answer is false). Give it back with `boReleaseHDC`.
    bool boGetHDC(HDC& dc);
    bool boReleaseHDC(HDC& dc);
    // A device context drawing into the image until it is destroyed.
    std::unique_ptr<ImageDeviceContext> getDeviceContext();

    // The GDI+ image, null when empty; not owned by the caller.
    Gdiplus::GpImage* gpImage() const { return m_image.get(); }
    Gdiplus::GpBitmap* gpBitmap() const;
    // Keeps a failed status of a GDI+ call on this image as its last status.
    GpStatus recordStatus(GpStatus status) const { return m_image.record(status); }

    // One colour of the icon-strip clean-up: whether it is to be replaced and
    // where it stands in the palette.
    struct ColourReplaceElem
    {
        Gdiplus::ARGB colour = 0;
        bool check = false;
        bool found = false;
        std::uint8_t paletteIndex = 0;
        // Asserts "Colour isn't to be checked" for a record not to be checked.
        void vPaletteIndSet(std::uint8_t index);
    };

protected:
    bool boGetEncoderCLsid(CLSID* clsid, SaveFormat format) const;

private:
    bool boHoldLoaded(Gdiplus::GpImage* image, GpStatus status);
    bool boSaveWith(SaveFormat format, std::function<GpStatus(CLSID const&)> const& save) const;
    // Whether GDI+ can hold a 32-bit bitmap of that size: not empty, and its
    // bytes within the signed 32 bits of its strides and offsets.
    static bool boSizeFits(unsigned width, unsigned height);
    struct Size
    {
        unsigned width;
        unsigned height;
    };
    // The colour operations on bitmaps without partial alpha; false when they
    // do not apply (nothing was changed then).
    bool boReplaceColourWholeAlpha(std::uint32_t from, std::uint32_t to);
    bool boSetColourTransparentWholeAlpha(std::uint32_t colour);
    // The empty image a resize fills; null (asserting) for a non-bitmap.
    std::unique_ptr<Image> pCreateForResize() const;
    static Size sizeForResize(unsigned sourceWidth, unsigned sourceHeight, unsigned width, unsigned height,
                              bool keepAspect);
    // Makes this image `source` drawn at width x height in `format`; with
    // `fallBack`, in 32 bits when GDI+ cannot draw into that format.
    bool boDrawResized(Image const& source, unsigned width, unsigned height, Gdiplus::PixelFormat format,
                       bool fallBack);
    bool boDrawIndexed(Image const& source, unsigned width, unsigned height);
    void vCleanUpIconStrip();

    std::string m_fileName;
    GdiplusImage m_image;
    GdiplusGraphics m_graphics;
    // The DC lent out on m_graphics, kept so that freeing can give it back.
    HDC m_lentDc = nullptr;
    IStream* m_recording = nullptr;
};

} // namespace zuq::platform::windows
