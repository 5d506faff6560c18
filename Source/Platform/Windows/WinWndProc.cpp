#include "Platform/Windows/WinWndProc.h"

#include "Platform/Windows/ErrorCode.h"

namespace zuq::platform::windows
{

WindowProc::WindowProc(HWND window, Procedure procedure)
    : m_window(window)
{
    // 0 is also a valid previous value: only an error set by the call fails.
    SetLastError(ERROR_SUCCESS);
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): after the error is cleared
    m_previous = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    if (m_previous == 0)
    {
        ErrorCode const error;
        if (error.code() != ERROR_SUCCESS)
            throw ErrorCodeException(error);
    }
}

WindowProc::~WindowProc()
{
    if (SetWindowLongPtrW(m_window, GWLP_WNDPROC, m_previous) == 0)
        ErrorCode().showAssertMessage("zuq::platform::windows::WindowProc::~WindowProc",
                                      "Source/Platform/Windows/WinWndProc", __LINE__);
}

} // namespace zuq::platform::windows
