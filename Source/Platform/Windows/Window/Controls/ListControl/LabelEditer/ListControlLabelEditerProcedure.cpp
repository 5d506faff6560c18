// The window procedure of the editor windows: focus, keys, wheel and
// placement.
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"

#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Window/Controls/LabelEditState.h"

#include <windowsx.h>

#include <unordered_map>

namespace zuq::platform::windows
{

namespace
{
// The editer and the previous procedure of each window it has subclassed.
// Kept here rather than in the window's user data, which names the window's
// platform object to everybody else.
struct Subclassed
{
    ListControlLabelEditer* editer = nullptr;
    WNDPROC previous = nullptr;
};

std::unordered_map<HWND, Subclassed>& subclassedWindows()
{
    static std::unordered_map<HWND, Subclassed> s_windows;
    return s_windows;
}
} // namespace

void ListControlLabelEditer::subclass(HWND hwnd)
{
    auto& windows = subclassedWindows();
    if (windows.contains(hwnd))
        return;
    auto const previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&labelEditControlWindowCallback)));
    windows[hwnd] = Subclassed{this, previous};
}

void ListControlLabelEditer::onEditorDestroyed(HWND hwnd)
{
    if (hwnd == m_button)
        m_button = nullptr;
    if (hwnd != m_editor)
        return;
    // Destroyed from outside (with its list, say): the edit ends unreported.
    m_editor = nullptr;
    if (m_state->isActive() && m_state->getWindowClass() == zuq::ui::WindowClass::listControl)
        m_state->vOnStopped();
    reset();
}

LRESULT CALLBACK ListControlLabelEditer::labelEditControlWindowCallback(HWND hwnd, UINT message,
                                                                        WPARAM wParam, LPARAM lParam)
{
    auto& windows = subclassedWindows();
    auto const found = windows.find(hwnd);
    if (found == windows.end())
        return DefWindowProcW(hwnd, message, wParam, lParam);
    auto const [editer, previous] = found->second;
    if (message == WM_NCDESTROY)
    {
        windows.erase(found);
        LRESULT const result = CallWindowProcW(previous, hwnd, message, wParam, lParam);
        guardCall([&] { editer->onEditorDestroyed(hwnd); });
        return result;
    }
    return guardCall(LRESULT{0},
                     [&] { return editer->onEditorMessage(hwnd, message, wParam, lParam, previous); });
}

LRESULT ListControlLabelEditer::onEditorMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                WNDPROC previous)
{
    switch (message)
    {
    case WM_KILLFOCUS:
        if (m_button != nullptr && reinterpret_cast<HWND>(wParam) == m_button)
            break;
        // Only the running editor's focus loss ends the edit: not that of an
        // editor being taken down, nor of the list view's own.
        if (m_editor == nullptr || (hwnd != m_editor && GetParent(hwnd) != m_editor) || !isActive())
            break;
        stopEditing(true);
        return 0;
    case WM_WINDOWPOSCHANGING:
    {
        auto* const position = reinterpret_cast<WINDOWPOS*>(lParam);
        if (s_positionOnce)
        {
            s_positionOnce = false;
            position->x = m_x;
            position->y = m_y;
        }
        else
            position->flags |= SWP_NOMOVE;
        return 0;
    }
    case WM_GETDLGCODE:
        if (isActive())
            return DLGC_WANTALLKEYS;
        break;
    case WM_KEYDOWN:
        if (onKeyDown(static_cast<int>(wParam)))
            return 0;
        break;
    case WM_MOUSEWHEEL:
    {
        // Any step counts, however small: its sign is the direction.
        int const delta = GET_WHEEL_DELTA_WPARAM(wParam);
        if (delta != 0 && onKeyDown(delta > 0 ? VK_UP : VK_DOWN))
            return 0;
        break;
    }
    default: break;
    }
    return CallWindowProcW(previous, hwnd, message, wParam, lParam);
}

} // namespace zuq::platform::windows
