// The first visible top-level window and the first popup menu of a process
// (and a focused button) make GDI objects that the system keeps for the rest of its life; made once
// before any test, they are not counted as a test's leak.
#include "Support/TestHost.h"

namespace zuq::test
{
namespace
{

void CALLBACK endMenu(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hwnd, id);
    EndMenu();
}

class FirstWindowAndMenu : public ::testing::Environment
{
public:
    void SetUp() override
    {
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
        HMENU const menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 1, L"Entry");
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        SetTimer(window, timerId, menuMs, endMenu);
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 10, 10, 0, window, nullptr);
        DestroyMenu(menu);
        DestroyWindow(window);
        pumpMessages();
    }
};

::testing::Environment* const s_firstWindow = ::testing::AddGlobalTestEnvironment(new FirstWindowAndMenu);

} // namespace
} // namespace zuq::test
