#pragma once

#include "Support/TestHost.h"

#include "Core/Attributes/Colour.h"
#include "Core/Image/Image.h"
#include "Platform/Windows/Image/Image.h"
#include "Ui/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zuq::test
{

using PlatformImage = zuq::platform::windows::Image;
using Format = zuq::ImageInterface::SaveFormat;

// Images are tested in a folder of their own whose name is not ASCII.
class ImageTest : public HostTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A UTF-8 path in the test's folder.
    std::string pathOf(std::wstring const& name) const;
    std::filesystem::path const& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

// A platform image of width x height whose pixel (x, y) is `colourAt(x, y)`.
std::unique_ptr<PlatformImage> makeImage(unsigned width, unsigned height,
                                         std::function<attr::Colour(unsigned, unsigned)> const& colourAt);
// A 32-bit image of one colour.
std::unique_ptr<PlatformImage> makeFilled(unsigned width, unsigned height, attr::Colour const& colour);
// The front end over a platform image.
zuq::Image frontOf(std::unique_ptr<PlatformImage> image);

attr::Colour pixelOf(PlatformImage const& image, unsigned x, unsigned y);

std::vector<std::byte> readFile(std::filesystem::path const& path);
void writeFile(std::filesystem::path const& path, std::vector<std::byte> const& bytes);

// A 32-bit top-down DIB selected into a memory DC, for reading what was
// drawn. Pixels are 0x00RRGGBB.
class Canvas
{
public:
    Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    Canvas(Canvas const&) = delete;
    Canvas& operator=(Canvas const&) = delete;
    ~Canvas();

    HDC dc() const { return m_dc; }
    std::uint32_t at(int x, int y) const;
    // The smallest rectangle holding every pixel that differs from `fill`
    // (right and bottom exclusive); all zero when there is none.
    ui::Rectangle changedArea(std::uint32_t fill) const;
    std::vector<std::uint32_t> pixels() const;

private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    std::uint32_t* m_bits = nullptr;
};

constexpr std::uint32_t rgbValue(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

} // namespace zuq::test
