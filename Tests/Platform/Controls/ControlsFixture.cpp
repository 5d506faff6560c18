#include "ControlsFixture.h"

#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Window/Controls/SplitButtonDropDown.h"
#include "Core/String/String.h"
#include "Ui/Menu/PopupMenu.h"

namespace zuq::test
{
namespace
{

using zuq::platform::windows::WindowHandle;

constexpr UINT_PTR menuTimer = 77;
constexpr UINT menuTimerMs = 50;

ControlsFactory* s_factory = nullptr;

void CALLBACK onMenuTimer(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hwnd, id);
    if (s_factory != nullptr && s_factory->whileMenuShown)
        zuq::platform::windows::guardCall([] { s_factory->whileMenuShown(); });
}

LRESULT onNotify(HWND hwnd, NMHDR const& header, WPARAM wParam, LPARAM lParam)
{
    if (header.code == BCN_DROPDOWN)
    {
        zuq::platform::windows::onSplitButtonDropDown(WindowHandle(header.hwndFrom));
        return 0;
    }
    return DefWindowProcW(hwnd, WM_NOTIFY, wParam, lParam);
}

LRESULT CALLBACK parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return zuq::platform::windows::guardCall(
        LRESULT{0},
        [&]
        {
            if (message == WM_NOTIFY)
                return onNotify(hwnd, *reinterpret_cast<NMHDR const*>(lParam), wParam, lParam);
            return DefWindowProcW(hwnd, message, wParam, lParam);
        });
}

} // namespace

ControlsFactory::ControlsFactory()
{
    m_programInstance = GetModuleHandleW(nullptr);
}

bool ControlsFactory::boPopupMenuShow(zuq::ui::PopupMenu const& menu, zuq::ui::Position const& position,
                                      int& selected, zuq::ui::WindowHandle const& owner)
{
    HMENU const popup = CreatePopupMenu();
    for (auto const& entry : menu.entries())
    {
        auto const text = zuq::str::toUtf16(entry->getText());
        AppendMenuW(popup, entry->isSeparator() ? MF_SEPARATOR : MF_STRING,
                    static_cast<UINT_PTR>(entry->getId()), text.c_str());
    }
    ++menusShown;
    HWND const ownerWindow = WindowHandle::hWndFromHandle(owner);
    if (whileMenuShown)
        SetTimer(ownerWindow, menuTimer, menuTimerMs, onMenuTimer);
    int const chosen =
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, position.x, position.y, 0, ownerWindow, nullptr);
    DestroyMenu(popup);
    selected = chosen;
    return chosen != 0;
}

void ControlsTest::SetUp()
{
    HostTest::SetUp();
    m_factory = std::make_unique<ControlsFactory>();
    s_factory = m_factory.get();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(m_factory.get());
    m_factory->vSystemStart();

    registerClass(L"ZuqControlsParent", parentProc);
    RECT client{};
    GetClientRect(hostWindow(), &client);
    m_parent = CreateWindowExW(WS_EX_CONTROLPARENT, L"ZuqControlsParent", L"", WS_CHILD | WS_VISIBLE, 0, 0,
                               client.right, client.bottom, hostWindow(), nullptr, GetModuleHandleW(nullptr),
                               nullptr);
}

void ControlsTest::TearDown()
{
    for (auto const& ui : m_attached)
        ui->detach(true);
    m_attached.clear();
    if (m_parent != nullptr)
        DestroyWindow(m_parent);
    m_factory->vSystemStop();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    s_factory = nullptr;
    m_factory.reset();
    HostTest::TearDown();
}

void ControlsTest::registerClass(wchar_t const* className, WNDPROC procedure)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = className;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassW(&wc);
}

HWND ControlsTest::createControl(wchar_t const* className, DWORD style, RECT placement, int id)
{
    return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, placement.left, placement.top,
                           placement.right - placement.left, placement.bottom - placement.top, m_parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                           nullptr);
}

} // namespace zuq::test
