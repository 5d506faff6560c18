/*
 * Gives the control tests a running window factory and a dialog whose procedure is the library's
 * own, so notifications travel the same way as in a program. A popup menu asked for by a control
 * goes through the factory here, which records its entries, starts a timer and then shows the real
 * menu. The timer fires inside the menu's message loop and runs the test's callback, which can
 * send keys to it. Teardown follows a strict order: controls, dialog, then the factory they all
 * depend on.
 */
#include "ControlsFixture.h"
#include "Gallery/PopupMenuHost.h"

#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Core/Image/ImageInterface.h"
#include "Ui/Dialog/Dialog.h"

namespace zuq::test
{
namespace
{

using zuq::platform::windows::WindowHandle;

constexpr UINT_PTR menuTimer = 77;
constexpr UINT menuTimerMs = 50;

// A timer callback gets no pointer to an object of ours, so it finds the factory here. It is set
// from SetUp to TearDown and null outside them.
ControlsFactory* s_factory = nullptr;

void CALLBACK onMenuTimer(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    // Windows timers repeat, so this one is stopped first and the callback runs once for each
    // menu.
    KillTimer(hwnd, id);
    if (s_factory != nullptr && s_factory->whileMenuShown)
        zuq::platform::windows::guardCall([] { s_factory->whileMenuShown(); });
}

// An empty child dialog: no menu, class or title after the header.
struct EmptyDialogTemplate
{
    // Windows reads the three words directly behind the header. With the item count also zero, no
    // control descriptions follow.
    DLGTEMPLATE header{};
    WORD menu = 0, windowClass = 0, title = 0;
};

} // namespace

void sendKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys)
    {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        INPUT up = down;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(down);
        inputs.push_back(up);
    }
    // Sent in one call, the presses and releases cannot be mixed with other input: two keys make
    // four events in a row.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

int countRedPixels(HWND hwnd, RECT const& client)
{
    constexpr int clearly = 200, faint = 80;
    // Called for its waiting alone; the colour it returns is not used.
    pixelAt(hwnd, {client.left, client.top}); // painted and settled
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // Read from the screen and not from the window, so the pixels counted are those really
    // visible, including anything that covers the control.
    HDC const screen = GetDC(nullptr);
    int count = 0;
    for (int y = client.top; y < client.bottom; ++y)
    {
        for (int x = client.left; x < client.right; ++x)
        {
            COLORREF const colour = GetPixel(screen, origin.x + x, origin.y + y);
            // Pure red (255, 0, 0) counts, while a blended edge such as (255, 128, 128) does not.
            count +=
                GetRValue(colour) > clearly && GetGValue(colour) < faint && GetBValue(colour) < faint ? 1 : 0;
        }
    }
    ReleaseDC(nullptr, screen);
    return count;
}

zuq::Image makeSolidImage(zuq::attr::Colour const& colour)
{
    constexpr unsigned side = 16;
    zuq::Image image;
    image.pImageInterface()->boCreateBitmap(side, side);
    for (unsigned y = 0; y < side; ++y)
        for (unsigned x = 0; x < side; ++x)
            image.pImageInterface()->boPixelSet(x, y, colour);
    return image;
}

ControlsFactory::ControlsFactory()
{
    m_programInstance = GetModuleHandleW(nullptr);
}

bool ControlsFactory::boPopupMenuShow(zuq::ui::PopupMenu const& menu, zuq::ui::Position const& position,
                                      int& selected, zuq::ui::WindowHandle const& owner)
{
    // Holds the entries of the latest menu alone, whereas the counter below runs through the whole
    // test.
    lastMenu.clear();
    for (auto const& entry : menu.entries())
        lastMenu.emplace_back(entry->getText(), entry->isChecked());
    ++menusShown;
    // Set before the menu is shown, because the code after that call does not run until the menu
    // has closed.
    if (whileMenuShown)
        SetTimer(WindowHandle::hWndFromHandle(owner), menuTimer, menuTimerMs, onMenuTimer);
    return zuq::gallery::showPopupMenu(menu, position, selected, owner);
}

void ControlsTest::SetUp()
{
    HostTest::SetUp();
    m_factory = std::make_unique<ControlsFactory>();
    s_factory = m_factory.get();
    // The factory must be current before the dialog object is created and attached below, as that
    // is where platform objects come from.
    zuq::ui::details::WindowInterfaceFactory::setCurrent(m_factory.get());
    m_factory->vSystemStart();

    // The controls live in a dialog on the library's dialog procedure, which
    // routes their notifications.
    m_parent = createDialogWindow(hostWindow());
    m_dialog = std::make_shared<zuq::ui::Dialog>();
    m_factory->dialog = {m_parent, m_dialog};
    m_dialog->attach(WindowHandle(m_parent), false);
}

void ControlsTest::TearDown()
{
    // Nothing is drawn once the controls let their windows go.
    if (m_parent != nullptr)
        ShowWindow(m_parent, SW_HIDE);
    // The controls are detached while their parent still exists; destroying the dialog first would
    // take their windows along.
    for (auto const& ui : m_attached)
        ui->detach(true);
    m_attached.clear();
    if (m_parent != nullptr)
        DestroyWindow(m_parent);
    m_factory->dialog = {};
    if (m_dialog != nullptr)
        m_dialog->detach(false);
    m_dialog.reset();
    m_factory->vSystemStop();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    // Cleared before the factory is destroyed, so a menu timer firing late finds null and does
    // nothing.
    s_factory = nullptr;
    m_factory.reset();
    HostTest::TearDown();
}

HWND ControlsTest::createDialogWindow(HWND parent)
{
    RECT client{};
    GetClientRect(parent, &client);
    EmptyDialogTemplate dialog{};
    dialog.header.style = WS_CHILD | WS_VISIBLE | DS_CONTROL;
    // Templates are sized in dialog units, four to the base width and eight to the base height:
    // 800 pixels at a base width of 8 give 400 units.
    dialog.header.cx = static_cast<short>(MulDiv(client.right, 4, LOWORD(GetDialogBaseUnits())));
    dialog.header.cy = static_cast<short>(MulDiv(client.bottom, 8, HIWORD(GetDialogBaseUnits())));
    HWND const hwnd = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialog.header, parent,
                                                 &zuq::platform::windows::DialogCallback::iDialogCb, 0);
    // The conversion to dialog units rounds, so the size is set once more in exact pixels.
    MoveWindow(hwnd, 0, 0, client.right, client.bottom, TRUE);
    return hwnd;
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
    return createHiddenControl(className, WS_VISIBLE | style, placement, id);
}

HWND ControlsTest::createHiddenControl(wchar_t const* className, DWORD style, RECT placement, int id)
{
    // The placement holds edges, not a size: {10, 10, 200, 200} makes a control 190 pixels wide
    // and high. For a child window the menu parameter carries the control's id, by which its
    // notifications are matched.
    return CreateWindowExW(0, className, L"", WS_CHILD | style, placement.left, placement.top,
                           placement.right - placement.left, placement.bottom - placement.top, m_parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                           nullptr);
}

} // namespace zuq::test
