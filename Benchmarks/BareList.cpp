/*
 * Makes the visible window that holds the controls being compared, and repaints a window
 * synchronously so that its painting falls within the caller's measured time.
 */
#include "BareList.h"

namespace zuq::bench
{
namespace
{

constexpr int s_stageWidth = 700;
constexpr int s_stageHeight = 500;

} // namespace

HWND createStageWindow(wchar_t const* className, WNDPROC procedure)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    // A second registration of the class fails harmlessly.
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, className, L"bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, s_stageWidth,
                           s_stageHeight, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void paintNow(HWND window)
{
    // The invalidation has to come first: UpdateWindow sends no WM_PAINT while the update region
    // is empty.
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

} // namespace zuq::bench
