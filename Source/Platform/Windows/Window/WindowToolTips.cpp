// The platform window's own hooks and its tooltips: a window registers
// itself as a tool of the tooltip control that its owner dialog keeps.
#include "Platform/Windows/Window/Window.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Dialog/Dialog.h"

namespace zuq::platform::windows
{
namespace
{

// The text of the last tooltip answered, shared by every window: the
// tooltip control reads it right after the request.
std::wstring& toolTipText()
{
    static std::wstring s_text;
    return s_text;
}

} // namespace

bool Window::onWmCommand(WPARAM, LPARAM)
{
    return true;
}

std::optional<LRESULT> Window::onWmSetCursor(LPARAM)
{
    return std::nullopt;
}

std::optional<LRESULT> Window::onWindowMessage(UINT, WPARAM, LPARAM)
{
    return std::nullopt;
}

Window::AddToolTipMode Window::getModeForAddingTooltip() const
{
    return AddToolTipMode::byWindowHandle;
}

LRESULT Window::callSavedProcedure(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_savedProcedure != nullptr ? CallWindowProcW(m_savedProcedure, hwnd(), message, wParam, lParam)
                                       : DefWindowProcW(hwnd(), message, wParam, lParam);
}

Window* Window::getOwnerWindowInterface() const
{
    std::shared_ptr<zuq::ui::Dialog> const owner = m_uiWindow ? m_uiWindow->getOwner() : nullptr;
    if (!assert::check(owner != nullptr, "Tooltips are only provided for dialog children controls."))
        return nullptr;
    std::shared_ptr<zuq::ui::Window> ownerWindow;
    if (owner->isAttached())
        ownerWindow = zuq::ui::details::WindowInterfaceFactory::pWindowFromHandle_(
            owner->getInterface().getWindowHandle());
    if (!assert::check(ownerWindow != nullptr, "Unable to get owner window."))
        return nullptr;
    auto* const platform = dynamic_cast<Window*>(ownerWindow->interfacePointer());
    assert::check(platform != nullptr, "Owner doesn't contain Windows interface.");
    return platform;
}

HWND Window::getOrCreateTooltipsWindow()
{
    if (m_toolTip != nullptr)
        return m_toolTip;
    HINSTANCE instance = nullptr;
    auto* const factory =
        dynamic_cast<WindowInterfaceFactory*>(zuq::ui::details::WindowInterfaceFactory::getCurrent());
    if (assert::check(factory != nullptr, "Unable to get program instance."))
        instance = factory->getProgramInstance();
    // The tooltip control is a popup owned by this window: it dies with it.
    m_toolTip =
        CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr, instance, nullptr);
    assert::check(m_toolTip != nullptr, "Unable to create tooltips window.");
    return m_toolTip;
}

bool Window::enableToolTips()
{
    Window* const owner = getOwnerWindowInterface();
    if (owner == nullptr)
        return false;
    HWND const toolTip = owner->getOrCreateTooltipsWindow();
    if (toolTip == nullptr)
        return false;

    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = owner->hwnd();
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    switch (getModeForAddingTooltip())
    {
    case AddToolTipMode::byWindowHandle:
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.uId = reinterpret_cast<UINT_PTR>(hwnd());
        GetClientRect(hwnd(), &tool.rect);
        break;
    case AddToolTipMode::byControlId:
        tool.uFlags = TTF_SUBCLASS;
        tool.uId = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd()));
        break;
    default: assert::fail("Unknown add-tooltips mode."); return false;
    }
    return SendMessageW(toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
}

void Window::onGetToolTips(NMTTDISPINFOW& info)
{
    if (m_uiWindow == nullptr)
        return;
    std::string const text = m_uiWindow->getToolTipText();
    if (text.empty())
        return;
    toolTipText() = zuq::str::toUtf16(text);
    info.lpszText = toolTipText().data();
}

} // namespace zuq::platform::windows
