#include "Support/TestHost.h"

#include <commctrl.h>
#include <ole2.h>
#include <objidl.h>

#include <gdiplus.h>

#include <cstdio>

namespace
{

// Creates, paints and destroys one of each common control, so that the
// objects that user32 and comctl32 make once per process exist before the
// first test counts GDI objects.
void warmUpCommonControls()
{
    HWND const host = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    wchar_t const* classes[] = {WC_BUTTONW,      WC_EDITW,      WC_LISTBOXW,         WC_COMBOBOXW,
                                WC_LISTVIEWW,    WC_TREEVIEWW,  WC_HEADERW,          WC_STATICW,
                                TRACKBAR_CLASSW, UPDOWN_CLASSW, DATETIMEPICK_CLASSW, TOOLTIPS_CLASSW};
    for (auto const* name : classes)
    {
        HWND child = CreateWindowExW(0, name, L"x", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, host, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        UpdateWindow(child);
        DestroyWindow(child);
    }
    UpdateWindow(host);
    DestroyWindow(host);
    zuq::test::pumpMessages();
    // The system colour brushes are made on first use.
    for (int element = 0; element <= COLOR_MENUBAR; ++element)
        GetSysColorBrush(element);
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

int wmain(int argc, wchar_t** argv)
{
    // Unbuffered, so that nothing is lost when Wine ends a process hard.
    setvbuf(stdout, nullptr, _IONBF, 0);
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_LINK_CLASS |
                                              ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    OleInitialize(nullptr);
    warmUpCommonControls();
    warmUpGdiplus();

    ::testing::InitGoogleTest(&argc, argv);
    int const result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
