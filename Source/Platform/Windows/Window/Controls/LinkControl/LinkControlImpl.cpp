#include "Platform/Windows/Window/Controls/LinkControl/LinkControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/LinkControl.h"

namespace zuq::platform::windows
{
namespace
{

COLORREF toColorRef(zuq::attr::Colour const& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

} // namespace

LinkControlImpl::LinkControlImpl() = default;

LinkControlImpl::~LinkControlImpl() = default;

std::unique_ptr<WindowHandle> LinkControlImpl::pCreate(DWORD style, int x, int y, int width, int height,
                                                       HWND parent, int id)
{
    HWND const hwnd = CreateWindowExW(0, L"Button", L"", style, x, y, width, height, parent,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (!assert::check(hwnd != nullptr, "Unable to create link control button."))
        return nullptr;
    auto link = std::make_unique<LinkControlImpl>();
    if (!link->SubclassWindow(hwnd))
    {
        // Nobody would own a button that is not a link.
        ::DestroyWindow(hwnd);
        return nullptr;
    }
    return std::make_unique<LinkControlWindowHandle>(hwnd, std::move(link));
}

bool LinkControlImpl::isFocusReportedByPlatformWindow() const
{
    // A platform window that subclasses the button reports focus changes
    // from its own procedure, which runs before this one.
    Window const* const platform = Window::fromHandle(m_hWnd);
    return platform != nullptr && platform->savedWindowProcedure() != nullptr;
}

LRESULT LinkControlImpl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message == WM_SETFOCUS || message == WM_KILLFOCUS) && !isFocusReportedByPlatformWindow())
    {
        // Held for the call: a handler may let the link go.
        if (auto const uiWindow = m_uiWindow)
            uiWindow->onFocusChanged(message == WM_SETFOCUS);
    }
    return CMFCLinkCtrl::WindowProc(message, wParam, lParam);
}

void LinkControlImpl::OnDraw(CDC* dc, CRect const& rect, UINT state)
{
    auto const* const link = dynamic_cast<zuq::ui::LinkControl const*>(m_uiWindow.get());
    if (link == nullptr || !link->hasCustomColours())
    {
        CMFCLinkCtrl::OnDraw(dc, rect, state);
        return;
    }
    auto const& colours = link->getColours();
    auto const& colour = m_bHover ? colours.hover : m_bVisited ? colours.visited : colours.normal;
    drawLinkText(*dc, rect, toColorRef(colour));
}

BOOL LinkControlImpl::OnClicked()
{
    // Held for the handlers, which may destroy the link and its dialog.
    auto const link = std::dynamic_pointer_cast<zuq::ui::LinkControl>(m_uiWindow);
    if (link == nullptr)
        return CMFCLinkCtrl::OnClicked();
    HWND const hwnd = m_hWnd;
    if (link->onLinkClicked() != 1)
        return TRUE;
    if (IsWindow(hwnd) == FALSE || CWnd::FromHandlePermanent(hwnd) != this)
        return TRUE;
    return CMFCLinkCtrl::OnClicked();
}

LinkControlWindowHandle::LinkControlWindowHandle(HWND hwnd, std::unique_ptr<LinkControlImpl> link)
    : WindowHandle(hwnd)
    , m_link(std::move(link))
{
}

LinkControlWindowHandle::~LinkControlWindowHandle() = default;

} // namespace zuq::platform::windows
