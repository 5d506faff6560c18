// The first visible top-level window and the first popup menu of a process
// (and a focused button and edit box, a dialog window, a scroll bar, the sizing cursors) make GDI objects
// that the system keeps for the rest of its life; made once before any test, they are not counted as a test's
// leak.
#include "ControlsFixture.h"

#include "Platform/Windows/Image/Gdiplus.h"
#include "Platform/Windows/Image/ImageCreation.h"

namespace zuq::test
{
namespace
{

void CALLBACK endMenu(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hwnd, id);
    EndMenu();
}

bool s_buttonsKeepCopies = false;

// Hands a button bitmaps, freeing each one the button gives back.
bool measureButtonImageCopies(HWND parent)
{
    constexpr int rounds = 4;
    HWND const button = CreateWindowExW(0, L"Button", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP,
                                        0, 0, 40, 40, parent, nullptr, nullptr, nullptr);
    int const before = countGdiObjects();
    for (int round = 0; round <= rounds; ++round)
    {
        HBITMAP const bitmap = round < rounds ? CreateBitmap(16, 16, 1, 24, nullptr) : nullptr;
        auto const previous =
            SendMessageW(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
        DeleteObject(reinterpret_cast<HBITMAP>(previous));
    }
    DestroyWindow(button);
    return countGdiObjects() > before;
}

} // namespace

bool buttonsKeepACopyOfEveryImage()
{
    return s_buttonsKeepCopies;
}

namespace
{

class FirstWindowAndMenu : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // GDI+ and the platform's image creation, for the whole program.
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_gdiplus, &input, nullptr);
        zuq::platform::windows::installImageCreationFunctions();

        constexpr UINT_PTR timerId = 1;
        constexpr UINT menuMs = 50;
        HWND const window = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                            100, nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(window);
        UpdateWindow(window);
        pumpMessages();
        // A focused button's focus rectangle uses a brush kept for the process.
        HWND const box = CreateWindowExW(0, L"Button", L"Box", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0,
                                         80, 20, window, nullptr, nullptr, nullptr);
        SetFocus(box);
        SendMessageW(box, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pumpMessages();
        // So do the first dialog window and the first focused edit box.
        HWND const page = CreateWindowExW(0, WC_DIALOG, L"", WS_CHILD | WS_VISIBLE, 0, 0, 80, 80, window,
                                          nullptr, nullptr, nullptr);
        HWND const edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 60, 20,
                                          page, nullptr, nullptr, nullptr);
        SetFocus(edit);
        pumpMessages();
        // So does the first combo box, dropped.
        HWND const combo = CreateWindowExW(0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0,
                                           0, 80, 100, window, nullptr, nullptr, nullptr);
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"item"));
        SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
        pumpMessages();
        SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
        // So does the first scroll bar shown.
        HWND const list = CreateWindowExW(0, L"ListBox", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 20, 80,
                                          60, window, nullptr, nullptr, nullptr);
        for (int item = 0; item < 20; ++item)
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"item"));
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        pumpMessages();
        s_buttonsKeepCopies = measureButtonImageCopies(window);
        // So do the system's sizing cursors, loaded and shown once.
        HCURSOR const arrow = GetCursor();
        for (auto const* cursor : {IDC_SIZENS, IDC_SIZEWE})
            SetCursor(LoadCursorW(nullptr, cursor));
        SetCursor(arrow);
        pumpMessages();
        HMENU const menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 1, L"Entry");
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        SetTimer(window, timerId, menuMs, endMenu);
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 10, 10, 0, window, nullptr);
        DestroyMenu(menu);
        DestroyWindow(window);
        pumpMessages();
    }
    void TearDown() override
    {
        zuq::platform::windows::removeImageCreationFunctions();
        Gdiplus::GdiplusShutdown(m_gdiplus);
    }

private:
    ULONG_PTR m_gdiplus = 0;
};

::testing::Environment* const s_firstWindow = ::testing::AddGlobalTestEnvironment(new FirstWindowAndMenu);

} // namespace
} // namespace zuq::test
