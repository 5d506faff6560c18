#include "Platform/Windows/Image/BitmapFileCheck.h"

#include <windows.h>

namespace zuq::platform::windows
{
namespace
{

constexpr std::size_t s_fileHeaderSize = 14;       // BITMAPFILEHEADER
constexpr std::uint32_t s_coreHeaderSize = 12;     // BITMAPCOREHEADER
constexpr std::uint32_t s_infoHeaderSize = 40;     // BITMAPINFOHEADER
constexpr std::uint32_t s_largestHeaderSize = 124; // BITMAPV5HEADER
constexpr std::uint32_t s_bitFieldsMasksSize = 12;
// The compressions of BITMAPINFOHEADER, as the unsigned field holds them.
constexpr std::uint32_t s_plain = BI_RGB;
constexpr std::uint32_t s_rle8 = BI_RLE8;
constexpr std::uint32_t s_rle4 = BI_RLE4;
constexpr std::uint32_t s_bitFields = BI_BITFIELDS;
constexpr std::uint32_t s_jpeg = BI_JPEG;
constexpr std::uint32_t s_png = BI_PNG;

std::uint32_t readLittleEndian(std::span<std::byte const> bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = (value << 8) | std::to_integer<std::uint32_t>(bytes[at + i]);
    return value;
}

bool isPixelDepth(std::uint32_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

bool isPlausibleBitmapFile(std::span<std::byte const> start, std::uint64_t fileSize)
{
    if (start.size() < 2 || start[0] != std::byte{'B'} || start[1] != std::byte{'M'})
        return true;
    if (start.size() < s_fileHeaderSize + 4)
        return false;
    auto const u32 = [&](std::size_t at) { return readLittleEndian(start, at, 4); };
    auto const u16 = [&](std::size_t at) { return readLittleEndian(start, at, 2); };
    auto const pixelsAt = std::uint64_t{u32(10)};
    auto const headerSize = u32(s_fileHeaderSize);
    auto const core = headerSize == s_coreHeaderSize;
    if ((!core && (headerSize < s_infoHeaderSize || headerSize > s_largestHeaderSize)) ||
        start.size() < s_fileHeaderSize + (core ? s_coreHeaderSize : s_infoHeaderSize) ||
        pixelsAt < s_fileHeaderSize + headerSize || pixelsAt > fileSize)
        return false;

    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = s_plain;
    std::uint64_t colours = 0;
    std::uint64_t entrySize = sizeof(RGBQUAD);
    if (core)
    {
        width = u16(18);
        height = u16(20);
        bits = u16(24);
        entrySize = sizeof(RGBTRIPLE);
    }
    else
    {
        width = static_cast<std::int32_t>(u32(18));
        height = static_cast<std::int32_t>(u32(22));
        bits = u16(28);
        compression = u32(30);
        colours = u32(46);
    }
    if (compression == s_jpeg || compression == s_png)
        return true;
    if (width <= 0 || height == 0 || !isPixelDepth(bits))
        return false;
    if (colours == 0 && bits <= 8)
        colours = std::uint64_t{1} << bits;
    if (bits <= 8 && colours > (std::uint64_t{1} << bits))
        return false;
    auto tableAt = std::uint64_t{s_fileHeaderSize} + headerSize;
    if (compression == s_bitFields && headerSize == s_infoHeaderSize)
        tableAt += s_bitFieldsMasksSize;
    if (tableAt + colours * entrySize > pixelsAt)
        return false;
    if (compression != s_plain && compression != s_bitFields)
        return compression == s_rle8 || compression == s_rle4;
    auto const rowBytes = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    auto const rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    return rowBytes * rows <= fileSize - pixelsAt;
}

} // namespace zuq::platform::windows
