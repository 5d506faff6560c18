// A message through a window subclassed by the library against the same
// message through a bare subclass that calls a handler of its own.
#include "Rows.h"
#include "Timing.h"

#include "Platform/Windows/Window/Window.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Window/Window.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace zuq::bench
{
namespace
{

// Keeps the sums within a 32-bit long: x runs through 0 to 255 and adds 25,493,856 over all
// messages, and the flags add 2 each, so the bare sum ends at 25,893,856.
constexpr int s_messages = 200000;

// The bare program's subclass: its own handler, then the old procedure.
WNDPROC s_bareOriginal = nullptr;
// Must be set before the first mouse move reaches bareSubclass, as calling an empty std::function
// throws.
std::function<bool(unsigned, POINT)> s_bareHandler;

LRESULT CALLBACK bareSubclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A handler that answers false ends the message here; true lets it go on to the old procedure.
    if (msg == WM_MOUSEMOVE &&
        !s_bareHandler(static_cast<unsigned>(wParam), POINT{LOWORD(lParam), HIWORD(lParam)}))
        return 0;
    return CallWindowProcW(s_bareOriginal, hwnd, msg, wParam, lParam);
}

HWND makeWindow()
{
    // Without WS_VISIBLE the window takes no moves from the real mouse, which would disturb the
    // sums.
    return CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
}

long sendMoves(HWND hwnd)
{
    long sum = 0;
    for (int i = 0; i < s_messages; ++i)
        sum += static_cast<long>(SendMessageW(hwnd, WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(i & 0xFF, 3)));
    return sum;
}

Measurement subclassedMessage()
{
    long libraryMoves = 0, bareMoves = 0;

    HWND const libraryWindow = makeWindow();
    auto ui = std::make_shared<ui::Window>();
    ui->setInterface(std::make_unique<platform::windows::DialogControl<platform::windows::Window>>());
    ui->attach(platform::windows::WindowHandle(libraryWindow), true);
    ui->mouseMoveEvent.add(
        [&](auto&, unsigned flags, ui::Position position)
        {
            libraryMoves += static_cast<long>(flags) + position.x;
            return true;
        });

    HWND const bareWindow = makeWindow();
    s_bareOriginal = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(bareWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&bareSubclass)));
    s_bareHandler = [&](unsigned flags, POINT position)
    {
        // Translates MK_SHIFT to 2 before adding it. The library's handler adds its flags as they
        // come, so the sums agree only if it reports shift as 2.
        bareMoves += static_cast<long>(flags == MK_SHIFT ? 2 : 0) + position.x;
        return true;
    };

    Measurement m;
    m.libraryMs = millisecondsOf([&] { sendMoves(libraryWindow); });
    m.bareMs = millisecondsOf([&] { sendMoves(bareWindow); });
    m.sameResult = libraryMoves == bareMoves;

    ui->detach(true);
    // The window goes before the handler is cleared, so no message can reach an empty handler.
    DestroyWindow(bareWindow);
    s_bareHandler = nullptr;
    return m;
}

// At most 1.3 times the bare subclass.
RowRegistration const s_row{"message through a subclassed window", 1.0 / 1.3, subclassedMessage};

} // namespace
} // namespace zuq::bench
