#include "ControlsFixture.h"

#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Window/Controls/SplitButtonDropDown.h"
#include "Core/String/String.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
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

// The combo box's notifications, as a dialog hands them on.
void onCommand(WPARAM wParam, LPARAM lParam)
{
    auto const combo = std::dynamic_pointer_cast<zuq::ui::ComboBox>(
        zuq::ui::details::WindowInterfaceFactory::pWindowFromHandle_(
            WindowHandle(reinterpret_cast<HWND>(lParam))));
    auto* const box = combo != nullptr ? combo->comboBoxInterface() : nullptr;
    if (box == nullptr)
        return;
    switch (HIWORD(wParam))
    {
    case CBN_DROPDOWN:
        box->onShowListBox();
        break;
    case CBN_CLOSEUP:
        box->onHideListBox();
        break;
    case CBN_SELENDOK:
        if (auto const shown = box->getSelectedIndex())
            combo->selectionConfirmedEvent.fire(box->isSorted() ? box->getUnsortedItemIndexFromSorted(*shown)
                                                                : *shown);
        break;
    default:
        break;
    }
}

LRESULT CALLBACK parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return zuq::platform::windows::guardCall(
        LRESULT{0},
        [&]
        {
            if (message == WM_COMMAND && lParam != 0)
                onCommand(wParam, lParam);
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
    // Commands are entry positions from 1: TrackPopupMenu answers 0 for
    // no choice, and an entry's id may be 0.
    HMENU const popup = CreatePopupMenu();
    auto const& entries = menu.entries();
    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        auto const text = zuq::str::toUtf16(entries[index]->getText());
        UINT const flags = (entries[index]->isSeparator() ? MF_SEPARATOR : MF_STRING) |
                           (entries[index]->isChecked() ? MF_CHECKED : 0);
        AppendMenuW(popup, flags, index + 1, text.c_str());
    }
    ++menusShown;
    HWND const ownerWindow = WindowHandle::hWndFromHandle(owner);
    if (whileMenuShown)
        SetTimer(ownerWindow, menuTimer, menuTimerMs, onMenuTimer);
    int const chosen =
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, position.x, position.y, 0, ownerWindow, nullptr);
    DestroyMenu(popup);
    if (chosen <= 0)
        return false;
    selected = entries[static_cast<std::size_t>(chosen) - 1]->getId();
    return true;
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
