#include "Platform/Windows/Window/Controls/OwnerDrawControl/OwnerDrawControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/DeviceContext.h"
#include "Ui/Controls/OwnerDrawControl.h"
#include "Ui/Dialog/Dialog.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Window/ChildWindowManager.h"

#include <typeinfo>

namespace zuq::platform::windows
{
namespace
{

constexpr wchar_t s_className[] = L"OwnerDrawControl";
constexpr UINT s_classStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
constexpr int s_windowExtraBytes = 4;
constexpr unsigned s_creationClassStyle = 5;

} // namespace

std::unique_ptr<WindowHandle>
OwnerDrawControlImpl::createWindow(std::shared_ptr<zuq::ui::OwnerDrawControl> const&,
                                   std::shared_ptr<zuq::ui::Window> const& owner, int id)
{
    if (!assert::check(owner != nullptr, "Owner window not given"))
        return nullptr;
    if (!assert::check(owner->hasInterface() && owner->isAttached(), "Owner not attached to an OS window."))
        return nullptr;
    auto& ownerInterface = owner->getInterface();
    auto const placeholder = ownerInterface.getChildWindowManager().findById(id);
    zuq::ui::WindowPlacement placement{};
    if (placeholder == nullptr)
    {
        auto const dialog = std::dynamic_pointer_cast<zuq::ui::Dialog>(owner);
        bool const pane = dialog != nullptr && ownerInterface.getWindowHandle().isDockablePane();
        if (!assert::check(pane, "Window not found"))
            return nullptr;
    }
    else
    {
        if (assert::check(placeholder->hasInterface(), "Window interface not set"))
            placement = placeholder->getInterface().getPlacement();
        placeholder->detach(true);
    }
    auto handle = zuq::ui::details::WindowInterfaceFactory::createWindow_(
        nullptr, &ownerInterface.getWindowHandle(), "OwnerDrawControl", 0, s_creationClassStyle, placement,
        id);
    if (handle == nullptr || typeid(*handle) != typeid(WindowHandle))
        return nullptr;
    return std::unique_ptr<WindowHandle>(static_cast<WindowHandle*>(handle.release()));
}

bool OwnerDrawControlImpl::onEraseBackground(zuq::ui::DeviceContext const& dc, bool erase,
                                             zuq::ui::WindowHandle const& handle)
{
    if (!erase)
        return true;
    auto const* platformDc = dynamic_cast<DeviceContext const*>(&dc);
    if (!assert::check(platformDc != nullptr && typeid(dc) == typeid(DeviceContext),
                       "Expected a zuq::platform::windows::DeviceContext."))
        return false;
    HDC const hdc = platformDc->hdc();
    HWND const hwnd = WindowHandle::hWndFromHandle(handle);
    if (hwnd != nullptr)
    {
        RECT client{};
        GetClientRect(hwnd, &client);
        HGDIOBJ const previous = SelectObject(hdc, GetSysColorBrush(COLOR_WINDOW));
        PatBlt(hdc, 0, 0, client.right, client.bottom, PATCOPY);
        SelectObject(hdc, previous);
    }
    return false;
}

bool OwnerDrawControlImpl::boWindowsClassRegister(HINSTANCE instance)
{
    assert::check(instance != nullptr, "hInstance == 0.");
    WNDCLASSW windowClass{};
    windowClass.style = s_classStyle;
    windowClass.lpfnWndProc = &lDefaultCallback;
    windowClass.cbWndExtra = s_windowExtraBytes;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = s_className;
    return RegisterClassW(&windowClass) != 0;
}

LRESULT CALLBACK OwnerDrawControlImpl::lDefaultCallback(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace zuq::platform::windows
