#pragma once

#include "Core/Export.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zuq::attr
{
class Colour;
}

namespace zuq
{

// An image of the image library, as a platform implements it. Paths are
// UTF-8. Every operation answers false, 0 or null on failure; none throws
// except `boRectInImage` (see there).
class ZUQ_CORE_API ImageInterface
{
public:
    enum class Type : std::int32_t
    {
        none = 0,
        bitmap = 1,
        metafile = 2,
    };

    enum class SaveFormat : std::int32_t
    {
        none = 0,
        bmp = 1,
        jpeg = 2,
        gif = 3,
        tiff = 4,
        png = 5,
    };

    enum class FlipType : std::int32_t
    {
        mirrorLeftRight = 0,
        mirrorTopBottom = 1,
        halfTurn = 2,
    };

    virtual ~ImageInterface();

    // The file the image was loaded from or last saved as with a name update.
    virtual std::string const& sFileName() const = 0;
    virtual bool boLoad(std::vector<std::byte> const& bytes) = 0;
    virtual bool boLoad(std::string const& file) = 0;
    virtual bool boLoaded() const = 0;
    virtual bool boSave(std::vector<std::byte>& bytes, SaveFormat format) const = 0;
    virtual bool boSave(std::string const& file, SaveFormat format) const = 0;
    virtual bool boSaveAs(std::string const& file, SaveFormat format, bool updateFileName) = 0;
    // The recorded or loaded metafile's bytes; replaces the vector's contents.
    virtual bool boSaveMetafile(std::vector<std::byte>& bytes) const = 0;
    virtual bool boSaveMetafile(std::string const& file) const = 0;
    // A 32-bit bitmap with alpha, all pixels transparent black.
    virtual bool boCreateBitmap(unsigned width, unsigned height) = 0;
    virtual void vFree() = 0;
    // Whether the rectangle (x1, y1)-(x2, y2) of a drawing covers the image
    // placed at (originX, originY), extentX by extentY drawing units large,
    // rotated by `angle` (radians). With `checkPixels`: whether it touches an
    // opaque pixel. Throws std::runtime_error for a zero extent or image.
    virtual bool boRectInImage(double x1, double y1, double x2, double y2, bool checkPixels, double originX,
                               double originY, double extentX, double extentY, double angle) const = 0;
    virtual Type iType() const = 0;
    virtual SaveFormat iRawFormatGet() const = 0;
    virtual unsigned iWidth() const = 0;
    virtual unsigned iHeight() const = 0;
    virtual bool boPixelGet(unsigned x, unsigned y, attr::Colour& colour) const = 0;
    virtual bool boPixelSet(unsigned x, unsigned y, attr::Colour const& colour) = 0;
    // Width x height x 4 bytes: rows top to bottom, each pixel blue, green,
    // red, alpha.
    virtual bool boPixelRawDataGet(std::vector<std::byte>& bytes) const = 0;
    virtual bool boPixelRawDataSet(std::vector<std::byte> const& bytes) = 0;
    // Compares and writes red, green and blue only; a change drops the
    // image's alpha and file name.
    virtual void replaceColour(attr::Colour const& from, attr::Colour const& to) = 0;
    // Pixels of the colour's red, green and blue become transparent white.
    virtual void setColourTransparent(attr::Colour const& colour) = 0;
    virtual std::unique_ptr<ImageInterface> pClone(unsigned x, unsigned y, unsigned width, unsigned height,
                                                   bool copyFileName) const = 0;
    virtual std::unique_ptr<ImageInterface> pResizeClone(unsigned width, unsigned height,
                                                         bool keepAspect) const = 0;
    // A resized copy in 256 colours, cleaned up for a strip of ten icons.
    virtual std::unique_ptr<ImageInterface> pResizeCloneIconOptimized(unsigned width, unsigned height,
                                                                      bool keepAspect) const = 0;
    virtual void vFlip(FlipType type) = 0;
    virtual bool boSaveImageRawToFile(std::string const& file, std::vector<std::byte> const& bytes) const = 0;
    // Appends the file's bytes to the vector.
    virtual bool boFetchImageRawFromFile(std::string const& file, std::vector<std::byte>& bytes) const = 0;
};

} // namespace zuq
