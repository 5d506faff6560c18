#include "Soak/NativeGrowth.h"

#include "Soak/Resources.h"

#include <commctrl.h>

#include <cwchar>

namespace zuq::gallery
{
namespace
{

// Wine's static control of common controls 6 keeps a small record of each
// window that is given a font (WM_SETFONT) and does not free it when the
// window is destroyed: a page's static texts leave that much behind at
// every opening, with no code of ours involved.
constexpr int s_warmUpWindows = 4;
constexpr int s_measuredWindows = 64;

void makeAndDestroyStatic(HWND parent)
{
    HWND const control =
        CreateWindowExW(0, WC_STATICW, L"Text", WS_CHILD, 0, 0, 40, 20, parent, nullptr, nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    DestroyWindow(control);
}

BOOL CALLBACK countIfStaticWithFont(HWND hwnd, LPARAM count)
{
    wchar_t className[32] = {};
    GetClassNameW(hwnd, className, static_cast<int>(std::size(className)));
    if (_wcsicmp(className, WC_STATICW) == 0 && SendMessageW(hwnd, WM_GETFONT, 0, 0) != 0)
        ++*reinterpret_cast<std::size_t*>(count);
    return TRUE;
}

} // namespace

std::size_t measureStaticControlGrowth(HWND parent)
{
    for (int i = 0; i < s_warmUpWindows; ++i)
        makeAndDestroyStatic(parent);
    std::size_t const before = countResources().heapBytes;
    for (int i = 0; i < s_measuredWindows; ++i)
        makeAndDestroyStatic(parent);
    std::size_t const after = countResources().heapBytes;
    return after > before ? (after - before) / s_measuredWindows : 0;
}

std::size_t countStaticControlsWithFont(HWND window)
{
    std::size_t count = 0;
    EnumChildWindows(window, &countIfStaticWithFont, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace zuq::gallery
