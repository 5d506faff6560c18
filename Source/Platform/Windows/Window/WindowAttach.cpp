// Construction, attaching, detaching and destruction of platform windows.
#include "Platform/Windows/Window/Window.h"

#include "Core/Assert/Assert.h"
#include "Ui/Controls/ListBox.h"

#include <cstdint>
#include <unordered_map>

namespace zuq::platform::windows
{
namespace
{

// The windows this module has attached, by HWND: the one trusted source for
// telling a platform window in GWLP_USERDATA from anybody else's value.
std::unordered_map<HWND, Window*>& attachedWindows()
{
    static std::unordered_map<HWND, Window*> s_attached;
    return s_attached;
}

// Counts the changes of the register, so that a window procedure can tell in
// one comparison that nothing was attached or detached during a handler.
std::uint64_t s_registerChanges = 0;

void eraseFromRegister(HWND hwnd, Window const* window)
{
    auto& attached = attachedWindows();
    if (auto found = attached.find(hwnd); found != attached.end() && found->second == window)
    {
        attached.erase(found);
        ++s_registerChanges;
    }
}

} // namespace

Window::Window() = default;

Window::~Window()
{
    assert::check(m_ownFont == nullptr, "Font not deleted.");
    deleteFonts();
    releaseDragDrop();
    if (HWND const hwnd = m_handle.get(); hwnd != nullptr)
        eraseFromRegister(hwnd, this);
    m_children.clear();
    m_uiWindow.reset();
}

Window* Window::fromHandle(HWND hwnd)
{
    if (hwnd == nullptr)
        return nullptr;
    auto const& attached = attachedWindows();
    auto const found = attached.find(hwnd);
    if (found == attached.end())
        return nullptr;
    auto const* stored = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return stored == found->second ? found->second : nullptr;
}

std::uint64_t Window::registerChanges()
{
    return s_registerChanges;
}

bool Window::isStillAttachedTo(HWND hwnd, Window const& window)
{
    auto const& attached = attachedWindows();
    auto const found = attached.find(hwnd);
    return found != attached.end() && found->second == &window;
}

void Window::attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                    bool subclass)
{
    assert::check(!m_handle.isValid(), "Already attached to a window");
    assert::check(handle.isValid(), "Window handle not provided");
    HWND const hwnd = WindowHandle::hWndFromHandle(handle);
    m_handle.set(hwnd);
    if (hwnd != nullptr)
        m_controlId = GetDlgCtrlID(hwnd);
    m_fontBeforeAttach = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));

    if (subclass && hwnd != nullptr)
    {
        assert::check(m_savedProcedure == nullptr, "Default callback already set");
        auto const current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
        assert::check(current != &Window::boWindowCallback, "boWindowCallback() callback already set.");
        m_savedProcedure = current;
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::boWindowCallback));
    }
    if (hwnd != nullptr)
    {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        attachedWindows()[hwnd] = this;
        ++s_registerChanges;
    }
    m_uiWindow = uiWindow;
    m_uiIsListBox = dynamic_cast<zuq::ui::ListBox const*>(uiWindow.get()) != nullptr;
    m_state = attached;
}

void Window::detach(bool destroy, std::function<void()> const& before, std::function<void()> const& after)
{
    assert::check(m_handle.isValid(), "Window handle not set");
    assert::check(m_uiWindow != nullptr, "Not associated with a zuq::ui::Window");
    // The user-interface window may hold the last owner of this object: keep
    // it alive until the end, and release it last.
    std::shared_ptr<zuq::ui::Window> const keepAlive = m_uiWindow;

    m_state = detaching;
    m_children.vOnDetachFromWindow();
    m_children.clear();
    if (before)
        before();
    m_state = detached;
    if (after)
        after();

    if (m_handle.isValid())
    {
        HWND const hwnd = m_handle.get();
        if (destroy)
        {
            // Revoked while the window still lives: afterwards its HWND may
            // belong to somebody else.
            revokeDropTarget();
            bool const destroyedByInterface =
                keepAlive != nullptr && keepAlive->isDestroyedByInterface() && this->destroy();
            // The window procedure still serves the window's last messages.
            if (!destroyedByInterface)
                DestroyWindow(hwnd);
            m_savedProcedure = nullptr;
        }
        else
        {
            restoreNativeWindow();
        }
    }
    forgetHandle();
    m_handle.reset();
    m_controlId = 0;
    // The tooltip control belongs to the native window: a later attach, to
    // this window or another, makes its own.
    m_toolTip = nullptr;
    deleteFonts();
    m_uiWindow.reset();
    m_uiIsListBox = false;
}

void Window::restoreNativeWindow()
{
    HWND const hwnd = m_handle.get();
    forgetHandle();
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    if (m_savedProcedure != nullptr)
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(std::exchange(m_savedProcedure, nullptr)));
    if (m_fontBeforeAttach != nullptr)
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_fontBeforeAttach), TRUE);
}

// Takes this window out of the register of attached windows, so that its
// last messages (during DestroyWindow) no longer reach a half-detached object.
void Window::forgetHandle()
{
    if (HWND const hwnd = m_handle.get(); hwnd != nullptr)
        eraseFromRegister(hwnd, this);
}

} // namespace zuq::platform::windows
