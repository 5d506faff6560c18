#pragma once

#include "Mfc/Window/Wnd.h"

#include <windows.h>

#include <string>
#include <vector>

namespace zuq::test
{

// Every procedure that a test message passes through writes its name here.
inline std::vector<std::string>& messageTrail()
{
    static std::vector<std::string> s_trail;
    return s_trail;
}

constexpr UINT s_probeMessage = WM_APP + 1;

// A window class whose own procedure records the probe message.
inline HWND createRecordingWindow(HWND parent)
{
    static WNDPROC const s_procedure = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
    {
        if (message == s_probeMessage)
            messageTrail().emplace_back("class");
        return DefWindowProcW(hwnd, message, wParam, lParam);
    };
    WNDCLASSW wc{};
    wc.lpfnWndProc = s_procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZuqMfcTestRecording";
    RegisterClassW(&wc); // fails harmlessly when already registered
    return CreateWindowExW(0, wc.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent, nullptr,
                           wc.hInstance, nullptr);
}

// Stands in for the platform's own subclassing of the same window.
class ForeignSubclass
{
public:
    void install(HWND hwnd)
    {
        m_hwnd = hwnd;
        s_previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignSubclass::procedure)));
    }
    void remove() { SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_previous)); }
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == s_probeMessage)
            messageTrail().emplace_back("foreign");
        return CallWindowProcW(s_previous, hwnd, message, wParam, lParam);
    }

private:
    static inline WNDPROC s_previous = nullptr;
    HWND m_hwnd = nullptr;
};

class RecordingWnd : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == s_probeMessage)
            messageTrail().emplace_back("object");
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

inline std::vector<std::string> probe(HWND hwnd)
{
    messageTrail().clear();
    SendMessageW(hwnd, s_probeMessage, 0, 0);
    return messageTrail();
}

inline WNDPROC procedureOf(HWND hwnd)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
}

} // namespace zuq::test
