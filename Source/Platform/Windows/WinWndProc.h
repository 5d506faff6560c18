#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>

namespace zuq::platform::windows
{

// Replaces a window's procedure for its own lifetime and puts the previous
// one back when destroyed (reporting, not throwing, when that fails).
class ZUQ_PLATFORM_API WindowProc
{
public:
    using Procedure = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

    // Throws ErrorCodeException when the procedure cannot be replaced.
    WindowProc(HWND window, Procedure procedure);
    WindowProc(WindowProc const&) = delete;
    WindowProc& operator=(WindowProc const&) = delete;
    ~WindowProc();

    LONG_PTR previous() const { return m_previous; }

private:
    LONG_PTR m_previous = 0;
    HWND m_window;
};

} // namespace zuq::platform::windows
