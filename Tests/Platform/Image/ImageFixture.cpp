/*
 * Provides what the image tests share: GDI+ for the whole run, a folder for each test, makers and
 * readers of images and files, and a canvas whose pixels can be inspected. The environment is
 * registered during static initialisation, so googletest sets it up before the first test and
 * tears it down after the last. Image bytes run blue, green, red, alpha with no padding between
 * rows. Canvas pixels have the same order in memory and read as 0x00RRGGBB.
 */
#include "Platform/Image/ImageFixture.h"

#include "Core/String/String.h"
#include "Platform/Windows/Image/ImageCreation.h"
#include "Platform/Windows/Window/DeviceContext.h"

#include <objidl.h>
#include <gdiplus.h>

#include <cstring>
#include <fstream>

namespace zuq::test
{
namespace
{

// Starts GDI+ and installs the platform's creation functions for the whole
// program, as the window-interface factory does when it starts.
class GdiplusEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        // GDI+ has to run before the images of any test are made. The token is kept because the
        // shutdown needs it.
        Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
        zuq::platform::windows::installImageCreationFunctions();
        // The visual manager's pens, brushes and themes stay for the process:
        // make them before tests count GDI objects.
        Canvas canvas(20, 20);
        zuq::platform::windows::DeviceContext dc(canvas.dc());
        for (auto const state : {zuq::ui::CheckState::checked, zuq::ui::CheckState::unchecked})
            dc.drawCheckBox(state, {0, 20, 0, 20}, zuq::ui::CheckBoxAlignment::left);
        dc.drawComboBoxDropButton({0, 20, 0, 20}, true);
        dc.drawComboBoxDropButton({0, 20, 0, 20}, false);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, so no image can be created through these functions once GDI+
        // has stopped.
        zuq::platform::windows::removeImageCreationFunctions();
        Gdiplus::GdiplusShutdown(m_token);
    }

private:
    ULONG_PTR m_token = 0;
};

// The variable exists only so that its initialiser runs before main. googletest takes ownership of
// the environment and deletes it.
[[maybe_unused]] auto* const s_environment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

} // namespace

void ImageTest::SetUp()
{
    HostTest::SetUp();
    auto const* info = ::testing::UnitTest::GetInstance()->current_test_info();
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // The test's own name is part of the folder, so tests do not see each other's files.
    m_folder = std::filesystem::path(temp) /
               (L"Bilder \u00C4\u00D6\u00DC \u65E5\u672C " + str::toUtf16(info->name()));
    std::error_code error;
    // Clears what an interrupted run may have left. A failure here is ignored, while
    // create_directories throws if the folder cannot be made.
    std::filesystem::remove_all(m_folder, error);
    std::filesystem::create_directories(m_folder);
}

void ImageTest::TearDown()
{
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
    HostTest::TearDown();
}

std::string ImageTest::pathOf(std::wstring const& name) const
{
    return str::toUtf8((m_folder / name).wstring());
}

// Collects all pixels in one buffer and sets them in a single call, which accepts only the exact
// length. In an image 3 wide, pixel (1, 1) starts at byte (1 * 3 + 1) * 4 = 16.
std::unique_ptr<PlatformImage> makeImage(unsigned width, unsigned height,
                                         std::function<attr::Colour(unsigned, unsigned)> const& colourAt)
{
    auto image = std::make_unique<PlatformImage>();
    // EXPECT is used because the fatal ASSERT macros work only in functions that return void.
    EXPECT_TRUE(image->boCreateBitmap(width, height));
    std::vector<std::byte> bytes(std::size_t{width} * height * 4);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
        {
            auto const c = colourAt(x, y);
            auto* p = &bytes[(std::size_t{y} * width + x) * 4];
            p[0] = std::byte{c.blue()};
            p[1] = std::byte{c.green()};
            p[2] = std::byte{c.red()};
            p[3] = std::byte{c.alpha()};
        }
    EXPECT_TRUE(image->boPixelRawDataSet(bytes));
    return image;
}

std::unique_ptr<PlatformImage> makeFilled(unsigned width, unsigned height, attr::Colour const& colour)
{
    return makeImage(width, height, [&](unsigned, unsigned) { return colour; });
}

zuq::Image frontOf(std::unique_ptr<PlatformImage> image)
{
    return zuq::Image(std::move(image));
}

// A failed read is recorded as a test failure and gives a default colour, so the caller's
// comparison still runs.
attr::Colour pixelOf(PlatformImage const& image, unsigned x, unsigned y)
{
    attr::Colour colour;
    EXPECT_TRUE(image.boPixelGet(x, y, colour)) << x << "," << y;
    return colour;
}

std::vector<std::byte> readFile(std::filesystem::path const& path)
{
    // A file that cannot be opened gives an empty vector, just as an empty file does.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

void writeFile(std::filesystem::path const& path, std::vector<std::byte> const& bytes)
{
    // The stream is flushed and closed on return, so the file can be loaded straight afterwards.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<char const*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Canvas::Canvas(int width, int height, COLORREF fill)
    : m_width(width)
    , m_height(height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // The negative height makes the DIB top-down. Row 0 is then the top one, and pixel (x, y) lies
    // at y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The pixel memory belongs to the bitmap and goes with it, so m_bits is never freed on its
    // own.
    m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<std::uint32_t*>(bits);
    // NOLINTBEGIN(cppcoreguidelines-prefer-member-initializer): the DC takes the bitmap made above
    m_dc = CreateCompatibleDC(nullptr);
    // The bitmap selected before is kept, because the destructor has to put it back.
    m_previous = SelectObject(m_dc, m_bitmap);
    // NOLINTEND(cppcoreguidelines-prefer-member-initializer)
    auto const value = rgbValue(GetRValue(fill), GetGValue(fill), GetBValue(fill));
    // A COLORREF has red in its low byte and the DIB has blue there, hence the detour through
    // rgbValue: RGB(10, 200, 30) is 0x001EC80A and is stored as 0x000AC81E.
    std::fill(m_bits, m_bits + std::size_t(width) * height, value);
}

Canvas::~Canvas()
{
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(m_dc, m_previous);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
}

std::uint32_t Canvas::at(int x, int y) const
{
    // GDI may hold drawing calls back in a batch. Without the flush the memory could be read
    // before they have been carried out.
    GdiFlush();
    // The top byte carries no colour and is masked off. The coordinates are not checked and must
    // lie on the canvas.
    return m_bits[std::size_t(y) * m_width + x] & 0x00FFFFFF;
}

std::vector<std::uint32_t> Canvas::pixels() const
{
    GdiFlush();
    std::vector<std::uint32_t> all(m_bits, m_bits + std::size_t(m_width) * m_height);
    for (auto& p : all)
        p &= 0x00FFFFFF;
    return all;
}

ui::Rectangle Canvas::changedArea(std::uint32_t fill) const
{
    // Starts inside out, so the first differing pixel sets all four edges. A single pixel at (2,
    // 3) gives left 2, right 3, top 3, bottom 4.
    ui::Rectangle area{m_width, 0, m_height, 0};
    bool any = false;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (at(x, y) != fill)
            {
                any = true;
                area.left = std::min(area.left, x);
                area.top = std::min(area.top, y);
                area.right = std::max(area.right, x + 1);
                area.bottom = std::max(area.bottom, y + 1);
            }
    return any ? area : ui::Rectangle{};
}

} // namespace zuq::test
