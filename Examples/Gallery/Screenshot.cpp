/*
 * Captures a window by letting it paint, copying its rectangle from the screen into a bitmap, and
 * saving that through GDI+'s PNG encoder. GDI+ must already be started by the caller.
 */
#include "Screenshot.h"

#include <objidl.h>

#include <gdiplus.h>

#include <chrono>
#include <vector>

namespace zuq::gallery
{
namespace
{

bool findEncoder(wchar_t const* mimeType, CLSID& clsid)
{
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    // GDI+ asks for more bytes than `count` structures take, as the strings they point to lie in
    // the same block; hence a byte buffer.
    std::vector<BYTE> buffer(size);
    auto* const encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, encoders) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
    {
        if (wcscmp(encoders[i].MimeType, mimeType) == 0)
        {
            clsid = encoders[i].Clsid;
            return true;
        }
    }
    return false;
}

// Lets every window of the thread paint and settle.
void settle(HWND hwnd)
{
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    auto const until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    MSG msg;
    while (std::chrono::steady_clock::now() < until)
    {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Sleeps at most 20 ms at a time, so the deadline is noticed even when no message arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

} // namespace

bool writeWindowPng(HWND hwnd, std::filesystem::path const& file)
{
    settle(hwnd);
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    int const width = rect.right - rect.left, height = rect.bottom - rect.top;
    // The source is the screen, so anything covering the window is captured too.
    HDC const screen = GetDC(nullptr);
    HDC const memory = CreateCompatibleDC(screen);
    HBITMAP const bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ const previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GDI+ requires that the bitmap is not selected into a device context when an image is made
    // from it.
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    bool saved = false;
    CLSID png{};
    if (findEncoder(L"image/png", png))
    {
        // This scope ends the GDI+ image before the bitmap it came from is deleted.
        Gdiplus::Bitmap image(bitmap, nullptr);
        saved = image.Save(file.wstring().c_str(), &png, nullptr) == Gdiplus::Ok;
    }
    DeleteObject(bitmap);
    return saved;
}

} // namespace zuq::gallery
