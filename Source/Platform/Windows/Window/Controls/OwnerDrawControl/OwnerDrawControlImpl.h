#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <windows.h>

#include <memory>

namespace zuq::ui
{
class DeviceContext;
class OwnerDrawControl;
class Window;
} // namespace zuq::ui

namespace zuq::platform::windows
{

// The window class "OwnerDrawControl" and the replacement of a dialog's
// placeholder by a window of it.
class ZUQ_PLATFORM_API OwnerDrawControlImpl
{
public:
    // Null when nothing was made (with an assertion naming why).
    static std::unique_ptr<WindowHandle>
    createWindow(std::shared_ptr<zuq::ui::OwnerDrawControl> const& control,
                 std::shared_ptr<zuq::ui::Window> const& owner, int id);
    // False: the background is done; true: default processing goes on.
    static bool onEraseBackground(zuq::ui::DeviceContext const& dc, bool erase,
                                  zuq::ui::WindowHandle const& handle);
    static bool boWindowsClassRegister(HINSTANCE instance);
    static LRESULT CALLBACK lDefaultCallback(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace zuq::platform::windows
