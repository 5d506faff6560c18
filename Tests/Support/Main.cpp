#include "Support/TestHost.h"

#include <commctrl.h>
#include <ole2.h>
#include <objidl.h>

#include <gdiplus.h>

#include <cstdio>
#include <vector>

namespace
{

// The first visible top-level window, the first DCs of a window and of the
// screen, the first drop-down list and the system colour brushes make GDI
// objects that stay for the life of the process. Made here once, before the
// first test counts GDI objects, they are not taken for a test's leak.
void warmUpCommonControls()
{
    HWND const host = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(host);
    struct Control
    {
        wchar_t const* className;
        DWORD style;
    } const controls[] = {
        {WC_BUTTONW, 0},
        {WC_EDITW, 0},
        {WC_LISTBOXW, 0},
        {WC_COMBOBOXW, CBS_DROPDOWNLIST},
        {WC_COMBOBOXW, CBS_DROPDOWN},
        {WC_LISTVIEWW, LVS_REPORT},
        {WC_TREEVIEWW, 0},
        {WC_HEADERW, 0},
        {WC_STATICW, 0},
        {TRACKBAR_CLASSW, 0},
        {UPDOWN_CLASSW, 0},
        {DATETIMEPICK_CLASSW, 0},
        {TOOLTIPS_CLASSW, 0},
    };
    for (auto const& control : controls)
    {
        HWND const child = CreateWindowExW(0, control.className, L"x", WS_CHILD | WS_VISIBLE | control.style,
                                           0, 0, 100, 100, host, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetFocus(child); // a focused control draws its focus rectangle
        UpdateWindow(child);
        zuq::test::pumpMessages();
        DestroyWindow(child);
    }
    // Focus moving between buttons starts their themed transitions.
    HWND const first = CreateWindowExW(0, WC_BUTTONW, L"a", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 20,
                                       host, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND const second = CreateWindowExW(0, WC_BUTTONW, L"b", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 30, 50,
                                        20, host, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetFocus(first);
    zuq::test::pumpMessages();
    SetFocus(second);
    zuq::test::pumpMessages();
    EnableWindow(second, FALSE);
    zuq::test::pumpMessages();
    DestroyWindow(first);
    DestroyWindow(second);
    UpdateWindow(host);
    ReleaseDC(host, GetDC(host));
    ReleaseDC(nullptr, GetDC(nullptr));
    zuq::test::pumpMessages();
    DestroyWindow(host);
    zuq::test::pumpMessages();
    for (int element = 0; element <= COLOR_MENUBAR; ++element)
        GetSysColorBrush(element);
}

// Wine keeps a cache of window DCs that grows by one each time a window asks
// for a DC while none in the cache is free (each cached DC stays with the
// last window that drew through it until that window is destroyed), up to
// 64 DCs; it never shrinks. How many windows draw at once differs from run to
// run with the load of the machine, so a test would see the cache's growth
// as a leak by chance. Filled here to its size, it no longer grows. A cached
// DC keeps the visible region of its last drawing too, so each one draws.
void warmUpDcCache()
{
    constexpr int cacheSize = 64;
    // Child windows take cached DCs as top-level ones do, and cost less.
    HWND const host = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
    std::vector<std::pair<HWND, HDC>> drawn;
    for (int i = 0; i < cacheSize; ++i)
    {
        HWND const child = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, i, i, 20, 20, host,
                                           nullptr, GetModuleHandleW(nullptr), nullptr);
        drawn.emplace_back(child, GetDC(child));
        SetPixel(drawn.back().second, 0, 0, RGB(0, 0, 0));
    }
    for (auto const& [child, dc] : drawn)
        ReleaseDC(child, dc);
    DestroyWindow(host);
    zuq::test::pumpMessages();
}

// GDI+ keeps a few GDI objects from its first start to the end of the
// process.
void warmUpGdiplus()
{
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput const input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    Gdiplus::GdiplusShutdown(token);
}

} // namespace

// NOLINTNEXTLINE(misc-use-internal-linkage): the program's entry point
int wmain(int argc, wchar_t** argv)
{
    // Unbuffered, so that nothing is lost when Wine ends a process hard.
    setvbuf(stdout, nullptr, _IONBF, 0);
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_LINK_CLASS |
                                              ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    OleInitialize(nullptr);
    warmUpCommonControls();
    warmUpDcCache();
    warmUpGdiplus();

    ::testing::InitGoogleTest(&argc, argv);
    int const result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
