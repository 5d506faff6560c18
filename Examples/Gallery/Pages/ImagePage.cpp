/*
 * Makes a set of small pictures once, when the page is created, and paints them in a grid of
 * labelled cells. They start from one generated sample, apart from the metafile, which is recorded
 * separately. Painting looks up the page's state by window, derives a cell from a picture's index
 * and turns its `Look` into drawing parameters. Clicks use the same cell calculation, so what is
 * hit matches what is drawn. The state is registered only after the pictures are made, and is
 * dropped with the window.
 */
#include "ImagePage.h"
#include "Pages/Layout.h"
#include "Pages/PageWindow.h"

#include "Core/Attributes/Colour.h"
#include "Core/Image/Image.h"
#include "Core/String/String.h"
#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/DeviceContext.h"
#include "Ui/DrawImageParams.h"

#include <windowsx.h>

#include <array>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

namespace
{

using zuq::attr::Colour;
using PlatformImage = zuq::platform::windows::Image;

constexpr wchar_t s_className[] = L"ZuqGalleryImagePage";
// Cells are laid out at 96 DPI and scaled to the screen's; the images keep
// their pixels.
constexpr int s_cellWidth = 150;
constexpr int s_cellHeight = 130;
constexpr int s_columns = 4;
constexpr int s_labelHeight = 20;
constexpr int s_inset = 10;
constexpr int s_rotatedInset = 40;
constexpr int s_frameInset = 2;
constexpr int s_labelGap = 4;
constexpr int s_side = 64;

// How a picture is drawn, not how it was made: `rotated` and `keyed` change the parameters in
// `paramsFor`, while `xorDrawn` takes its own branch in `paintPicture`.
enum class Look
{
    plain,
    rotated,
    keyed,
    xorDrawn,
};

struct Picture
{
    std::wstring name;
    zuq::Image image;
    Look look = Look::plain;
};

struct PageState
{
    std::function<void(std::string const&)> showEvent;
    std::vector<Picture> pictures;
};

// Each page's state, found by its window: nothing is kept in window data.
std::map<HWND, std::unique_ptr<PageState>>& pages()
{
    static std::map<HWND, std::unique_ptr<PageState>> s_pages;
    return s_pages;
}

// Null while the window is still being created and after its entry has been erased, so handlers
// must test the result.
PageState* stateOf(HWND window)
{
    auto it = pages().find(window);
    return it != pages().end() ? it->second.get() : nullptr;
}

// A sun on a sky, its corners transparent.
Colour sampleColour(unsigned x, unsigned y)
{
    auto const dx = static_cast<int>(x) - s_side / 2;
    auto const dy = static_cast<int>(y) - s_side / 2;
    // Inside a radius of 14 pixels around the centre (32, 32). Squared distances avoid a root.
    if (dx * dx + dy * dy < 14 * 14)
        return Colour(255, 200, 0);
    // The patch with alpha 0 is the 6 by 6 pixels at the top left.
    if (x < 6 && y < 6)
        return Colour(0, 0, 0, 0);
    // Both casts fit a byte over the whole sample: at 63 the values are 40 + 126 = 166 and 120 +
    // 63 = 183.
    return Colour(static_cast<std::uint8_t>(40 + y * 2), static_cast<std::uint8_t>(120 + x), 255);
}

// When no bitmap can be created the image comes back without one; `makePictures` detects that with
// `boLoaded`.
zuq::Image makeSample()
{
    zuq::Image image;
    auto* platform = PlatformImage::fromImage(image);
    if (platform == nullptr || !platform->boCreateBitmap(s_side, s_side))
        return image;
    for (unsigned y = 0; y < s_side; ++y)
        for (unsigned x = 0; x < s_side; ++x)
            platform->boPixelSet(x, y, sampleColour(x, y));
    return image;
}

// The sample saved as PNG under a name that is not ASCII, and loaded back.
zuq::Image loadFromFile(zuq::Image const& sample, std::string& path)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its path with a backslash, so the name is appended directly.
    path = zuq::str::toUtf8(std::wstring(temp) + L"Galerie \u00C4\u00D6 \u65E5\u672C.png");
    zuq::Image loaded;
    auto const* source = PlatformImage::fromImage(sample);
    // Loading is tried only after a successful save; otherwise `loaded` is returned as it was
    // constructed.
    if (auto* target = PlatformImage::fromImage(loaded);
        source != nullptr && target != nullptr && source->boSave(path, zuq::ImageInterface::SaveFormat::png))
        target->boLoad(path);
    return loaded;
}

zuq::Image recordMetafile()
{
    zuq::Image image;
    auto* platform = PlatformImage::fromImage(image);
    zuq::platform::windows::WindowDc const screen(nullptr);
    if (platform == nullptr || !platform->boCreateMetafile(screen.get(), 0, 0, s_side, s_side, L"Gallery"))
        return image;
    // Drawing on this context is what gets recorded. Rectangles are given as left, right, top,
    // bottom: the filled one covers the lower half of the 64 by 64 area, and the outline runs from
    // 8 to 56 across and 8 to 32 down.
    auto const dc = platform->getDeviceContext();
    dc->drawFilledRectangle(Colour(0, 128, 0), {0, s_side, s_side / 2, s_side});
    dc->drawOutlinedRectangle(Colour(200, 0, 0), {8, s_side - 8, 8, s_side / 2});
    return image;
}

zuq::Image fromInterface(std::unique_ptr<zuq::ImageInterface> image)
{
    return zuq::Image(std::move(image));
}

// The order of the pictures is the order of their cells. Without a sample there is nothing to
// clone, so the reason is reported and the page stays empty.
std::vector<Picture> makePictures(PageState& state)
{
    std::vector<Picture> pictures;
    auto sample = makeSample();
    auto const* platform = PlatformImage::fromImage(sample);
    if (platform == nullptr || !platform->boLoaded())
    {
        state.showEvent("Images are not available: the platform has not been started.");
        return pictures;
    }
    std::string path;
    pictures.push_back({L"loaded", loadFromFile(sample, path)});
    // Asks for 96 by 32 pixels, which distorts the square sample on purpose of showing a resize in
    // both directions.
    pictures.push_back({L"resized", fromInterface(platform->pResizeClone(s_side * 3 / 2, s_side / 2, true))});
    auto flipped = fromInterface(platform->pClone(0, 0, s_side, s_side, false));
    if (auto* image = PlatformImage::fromImage(flipped))
        image->vFlip(zuq::ImageInterface::FlipType::mirrorTopBottom);
    pictures.push_back({L"flipped", std::move(flipped)});
    pictures.push_back(
        {L"rotated", fromInterface(platform->pClone(0, 0, s_side, s_side, false)), Look::rotated});
    pictures.push_back({L"keyed", fromInterface(platform->pClone(0, 0, s_side, s_side, false)), Look::keyed});
    pictures.push_back(
        {L"XOR-ed", fromInterface(platform->pClone(0, 0, s_side, s_side, false)), Look::xorDrawn});
    // At a width of 200 this strip exceeds the room in a cell, so it takes the fitting branch of
    // `paramsFor`.
    pictures.push_back({L"icon strip", fromInterface(platform->pResizeCloneIconOptimized(200, 20, false))});
    pictures.push_back({L"metafile", recordMetafile()});
    state.showEvent("Made " + std::to_string(pictures.size()) +
                    " images; the first was loaded from a file whose name is not ASCII");
    return pictures;
}

zuq::ui::DrawImageParams paramsFor(Picture const& picture, zuq::ui::Rectangle const& cell)
{
    zuq::ui::DrawImageParams params;
    // Only a pointer is stored, so the picture must outlive the parameters; `paintPicture` uses
    // them up while the page still holds it.
    params.image = &picture.image;
    params.attributes.boInterfaceCreate();
    using zuq::gallery::scaled;
    int const inset = scaled(s_inset);
    // The inset is scaled but `s_side` is not, as the image is drawn at its own pixel size.
    params.rectangle = {cell.left + inset, cell.left + inset + s_side, cell.top + inset,
                        cell.top + inset + s_side};
    switch (picture.look)
    {
    case Look::rotated:
    {
        int const left = cell.left + scaled(s_rotatedInset);
        params.rectangle = {left, left + s_side, cell.top + inset, cell.top + inset + s_side};
        // An angle in radians: 30 degrees.
        params.angle = -std::numbers::pi / 6;
        break;
    }
    case Look::keyed:
        // This is exactly the colour `sampleColour` gives the sun, so the sun is the part that is
        // keyed out.
        if (auto* attributes = params.attributes.pImageAttributesInterface())
            attributes->vTransparencySet(Colour(255, 200, 0), Colour(255, 200, 0));
        break;
    default: break;
    }
    // An image wider than the cell less both insets is fitted instead of drawn at its own size. At
    // 96 DPI the room is 150 - 20 = 130 pixels, so 96 passes and 200 does not.
    if (picture.image.iWidth() > static_cast<unsigned>(cell.right - cell.left - 2 * inset))
    {
        // Leaves the label's strip free at the bottom: in the first cell at 96 DPI this spans 10
        // to 140 across and 10 to 100 down.
        params.rectangle = {cell.left + inset, cell.right - inset, cell.top + inset,
                            cell.bottom - scaled(s_labelHeight) - inset};
        params.alignmentOn = true;
        params.keepAspectRatio = true;
        params.scaleToRectangle = true;
        params.horizontalAlignment = zuq::ui::DrawImageParams::alignCentre;
        params.verticalAlignment = zuq::ui::DrawImageParams::alignMiddle;
    }
    return params;
}

// Fills rows from the left, four to a row. Index 5 is column 1, row 1, which at 96 DPI is 150 to
// 300 across and 130 to 260 down.
zuq::ui::Rectangle cellOf(std::size_t index)
{
    auto const column = static_cast<int>(index % s_columns);
    auto const row = static_cast<int>(index / s_columns);
    int const width = zuq::gallery::scaled(s_cellWidth), height = zuq::gallery::scaled(s_cellHeight);
    return {column * width, (column + 1) * width, row * height, (row + 1) * height};
}

void paintPicture(zuq::platform::windows::DeviceContext const& dc, Picture const& picture,
                  zuq::ui::Rectangle const& cell)
{
    auto const params = paramsFor(picture, cell);
    if (picture.look == Look::xorDrawn)
    {
        // XOR combines the image with what is already there, so a known colour is laid down first
        // to make the result predictable.
        dc.drawFilledRectangle(Colour(0, 0, 120), params.rectangle);
        dc.drawImageXor(params);
    }
    else
        dc.drawImage(params);
    using zuq::gallery::scaled;
    int const frame = scaled(s_frameInset);
    dc.drawOutlinedRectangle(Colour(160, 160, 160),
                             {cell.left + frame, cell.right - frame, cell.top + frame, cell.bottom - frame});
    // A bare paint DC holds the system font; labels take the one controls use.
    SetBkMode(dc.hdc(), TRANSPARENT);
    zuq::platform::windows::DcSelection const font(dc.hdc(), GetStockObject(DEFAULT_GUI_FONT));
    TextOutW(dc.hdc(), cell.left + scaled(s_inset), cell.bottom - scaled(s_labelHeight + s_labelGap),
             picture.name.c_str(), static_cast<int>(picture.name.size()));
}

void onPaint(HWND window)
{
    // Opened before the state is tested, so that a paint request is answered even for a window
    // without state; Windows repeats WM_PAINT for as long as the area stays invalid.
    zuq::platform::windows::PaintScope const paint(window);
    auto const* state = stateOf(window);
    if (state == nullptr)
        return;
    zuq::platform::windows::DeviceContext const dc(paint.dc());
    for (std::size_t i = 0; i < state->pictures.size(); ++i)
        paintPicture(dc, state->pictures[i], cellOf(i));
}

void onClick(HWND window, LPARAM position)
{
    auto const* state = stateOf(window);
    if (state == nullptr)
        return;
    auto const x = GET_X_LPARAM(position);
    auto const y = GET_Y_LPARAM(position);
    for (std::size_t i = 0; i < state->pictures.size(); ++i)
    {
        auto const cell = cellOf(i);
        // Right and bottom edges are excluded, so a point on a shared border belongs to one cell
        // only. The whole cell counts, label included.
        if (x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom)
            state->showEvent("Clicked the " + zuq::str::toUtf8(state->pictures[i].name) + " image");
    }
}

// The handlers run inside `guardCall`, with 0 as the fallback result, because an exception must
// not pass into the system code that calls a window procedure.
LRESULT CALLBACK pageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return zuq::platform::windows::guardCall(LRESULT{0},
                                             [&]() -> LRESULT
                                             {
                                                 switch (message)
                                                 {
                                                 case WM_PAINT: return onPaint(window), 0;
                                                 case WM_LBUTTONDOWN: return onClick(window, lParam), 0;
                                                 // The last message a window receives, so no later
                                                 // one can need the state. Erasing the entry frees
                                                 // the pictures too.
                                                 case WM_NCDESTROY: pages().erase(window); break;
                                                 default: break;
                                                 }
                                                 return DefWindowProcW(window, message, wParam, lParam);
                                             });
}

} // namespace

HWND createImagePage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent)
{
    HWND const page = zuq::gallery::createPageWindow(parent, instance, s_className, pageProc, L"Images");
    if (page == nullptr)
        return nullptr;
    auto state = std::make_unique<PageState>();
    state->showEvent = showEvent ? std::move(showEvent) : [](std::string const&) {};
    // `makePictures` already reports, so `showEvent` has to be set before it runs.
    state->pictures = makePictures(*state);
    pages()[page] = std::move(state);
    // Asks for a paint now that `stateOf` can find the pictures.
    InvalidateRect(page, nullptr, TRUE);
    return page;
}
