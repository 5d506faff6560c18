#include "Mfc/Window/WndProcedure.h"

#include "Mfc/Support/FaultGuard.h"
#include "Mfc/Window/Wnd.h"
#include "Mfc/Window/WndMap.h"

#include <utility>

using zuq::mfc::WndMap;

namespace
{

WNDPROC currentProcedure(HWND hwnd)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
}

void installProcedure(HWND hwnd, WNDPROC procedure)
{
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

// Our procedure answers this message itself, so that sending it tells
// whether ours is still somewhere below the procedures installed over it.
UINT chainProbeMessage()
{
    static UINT const s_message = RegisterWindowMessageW(L"ZuqMfcChainProbe");
    return s_message;
}

thread_local bool s_probeArrived = false;

bool isOurProcedureInChain(HWND hwnd)
{
    s_probeArrived = false;
    SendMessageW(hwnd, chainProbeMessage(), 0, 0);
    return std::exchange(s_probeArrived, false);
}

} // namespace

LRESULT CALLBACK WndProcedure::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == chainProbeMessage() && message != 0)
    {
        s_probeArrived = true;
        return 0;
    }
    if (CWnd* window = WndMap::findPermanent(hwnd);
        window != nullptr && window->m_previousProcedure != nullptr)
        return dispatch(*window, hwnd, message, wParam, lParam);
    if (WNDPROC const previous = WndMap::findPassThrough(hwnd))
        return passThrough(previous, hwnd, message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT WndProcedure::dispatch(CWnd& window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT const result =
        zuq::mfc::guardWindowsCall(LRESULT{0}, [&] { return window.WindowProc(message, wParam, lParam); });
    // The handler may have deleted the object: only the map says whether it
    // is still there.
    if (message == WM_NCDESTROY && WndMap::findPermanent(hwnd) == &window)
        finishDestroyed(window, hwnd);
    return result;
}

void WndProcedure::finishDestroyed(CWnd& window, HWND hwnd)
{
    release(window);
    WndMap::temporaries().erase(hwnd);
    zuq::mfc::guardWindowsCall(0,
                               [&]
                               {
                                   window.PostNcDestroy();
                                   return 0;
                               });
}

LRESULT WndProcedure::passThrough(WNDPROC previous, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT const result = CallWindowProcW(previous, hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY)
        WndMap::removePassThrough(hwnd);
    return result;
}

bool WndProcedure::subclass(CWnd& window, HWND hwnd)
{
    if (!chain(window, hwnd))
        return false;
    window.PreSubclassWindow();
    return true;
}

bool WndProcedure::chain(CWnd& window, HWND hwnd)
{
    if (window.m_hWnd != nullptr || IsWindow(hwnd) == FALSE || !WndMap::addPermanent(hwnd, &window))
        return false;
    window.m_hWnd = hwnd;
    // Our procedure is in a chain at most once: when an earlier object left
    // it behind, the new object takes that place over. When another
    // procedure has cut ours out meanwhile, the record is stale.
    if (WNDPROC const left = WndMap::findPassThrough(hwnd))
    {
        WndMap::removePassThrough(hwnd);
        if (currentProcedure(hwnd) == procedure || isOurProcedureInChain(hwnd))
        {
            window.m_previousProcedure = left;
            return true;
        }
    }
    window.m_previousProcedure = currentProcedure(hwnd);
    installProcedure(hwnd, procedure);
    return true;
}

void WndProcedure::unsubclass(CWnd& window)
{
    HWND const hwnd = window.m_hWnd;
    WNDPROC const previous = window.m_previousProcedure;
    release(window);
    if (hwnd == nullptr || previous == nullptr)
        return;
    if (currentProcedure(hwnd) == procedure)
        installProcedure(hwnd, previous);
    else if (isOurProcedureInChain(hwnd)) // another calls ours: unhooking would cut it off
        WndMap::addPassThrough(hwnd, previous);
}

void WndProcedure::release(CWnd& window)
{
    if (window.m_hWnd != nullptr && WndMap::findPermanent(window.m_hWnd) == &window)
        WndMap::removePermanent(window.m_hWnd);
    window.m_hWnd = nullptr;
    window.m_previousProcedure = nullptr;
    window.m_ownsWindow = false;
}
