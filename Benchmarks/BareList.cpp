#include "BareList.h"

#include <commctrl.h>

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

void fillBareList(HWND list, std::size_t rows)
{
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LVM_SETITEMCOUNT, rows, 0);
    for (std::size_t row = 0; row < rows; ++row)
    {
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = static_cast<int>(row);
        item.pszText = LPSTR_TEXTCALLBACKW;
        item.lParam = static_cast<LPARAM>(row);
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

void paintNow(HWND window)
{
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

} // namespace zuq::bench
