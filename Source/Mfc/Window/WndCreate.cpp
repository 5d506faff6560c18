#include "Mfc/Window/Wnd.h"

#include "Mfc/Support/FaultGuard.h"
#include "Mfc/Window/WndProcedure.h"

#include <utility>

namespace
{

constexpr wchar_t s_plainClassName[] = L"ZuqMfcWindow";

// The object whose window CreateWindowExW is about to make: the CBT hook
// subclasses that window before its first message.
thread_local CWnd* s_creating = nullptr;

HINSTANCE thisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&thisModule), &module);
    return module;
}

void registerPlainClass()
{
    static bool const s_registered = []
    {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = thisModule();
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = s_plainClassName;
        return RegisterClassExW(&wc) != 0;
    }();
    (void)s_registered;
}

LRESULT CALLBACK creationHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && s_creating != nullptr)
    {
        // A hook is a Windows boundary: the object's adjustment may throw.
        zuq::mfc::guardWindowsCall(false,
                                   [&]
                                   {
                                       return WndProcedure::subclass(*std::exchange(s_creating, nullptr),
                                                                     reinterpret_cast<HWND>(wParam));
                                   });
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The hook lives for one CreateWindowExW; creations nest, each with its own.
class CreationScope
{
public:
    explicit CreationScope(CWnd& window)
        : m_outer(std::exchange(s_creating, &window))
        , m_hook(SetWindowsHookExW(WH_CBT, creationHook, nullptr, GetCurrentThreadId()))
    {
    }
    CreationScope(CreationScope const&) = delete;
    CreationScope& operator=(CreationScope const&) = delete;
    ~CreationScope()
    {
        if (m_hook != nullptr)
            UnhookWindowsHookEx(m_hook);
        s_creating = m_outer;
    }
    bool isHooked() const { return m_hook != nullptr; }

private:
    CWnd* m_outer;
    HHOOK m_hook;
};

} // namespace

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, RECT const& rect,
                    CWnd* parent, UINT id, LPVOID parameter)
{
    if (m_hWnd != nullptr)
        return FALSE;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (className == nullptr)
    {
        registerPlainClass();
        className = s_plainClassName;
        instance = thisModule();
    }
    HWND created = nullptr;
    {
        CreationScope scope(*this);
        if (!scope.isHooked())
            return FALSE;
        // A child's id travels in the menu parameter.
        HMENU const menu =
            (style & WS_CHILD) != 0 ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
        created = CreateWindowExW(exStyle, className, windowName, style, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top,
                                  parent == nullptr ? nullptr : parent->m_hWnd, menu, instance, parameter);
    }
    // A window that failed during its creation has been destroyed and has
    // released this object already.
    if (created == nullptr)
        return FALSE;
    if (m_hWnd != created)
    {
        // The hook could not tie this object to it: nobody would own it.
        ::DestroyWindow(created);
        return FALSE;
    }
    m_ownsWindow = true;
    return TRUE;
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, RECT const& rect, CWnd* parent, UINT id,
                  CCreateContext*)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}
