#include "Ui/Window/Window.h"

#include "Core/Assert/Assert.h"
#include "Core/Utility/Exception.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Menu/ContextMenuInfo.h"
#include "Ui/Window/WindowHandle.h"

namespace zuq::ui
{
namespace
{

using Factory = details::WindowInterfaceFactory;

// The shape of every bool handler: the newest event handler answering false
// consumes the message; otherwise the interface decides (true without one).
// A handler entry that holds no function answers false.
template<typename Event, typename Ask, typename... Args>
bool fireThenAsk(Window const& window, Event const& event, Ask ask, Args&... args)
{
    if (window.eventHandlersEnabled() && event.hasHandlers())
    {
        auto const* newest = event.handlerAt(event.size() - 1);
        if (newest == nullptr || !*newest)
            return false;
        auto const answer = event.fire(args...);
        if (answer.has_value() && !*answer)
            return false;
    }
    // Read after the handler: it may have replaced the interface.
    WindowInterface* const windowInterface = window.interfacePointer();
    return windowInterface ? ask(*windowInterface) : true;
}

} // namespace

Window::Window() = default;

Window::~Window() = default;

WindowInterface& Window::getInterface() const
{
    if (m_interface == nullptr)
        throw zuq::exception("Window interface not set");
    return *m_interface;
}

void Window::setInterface(std::unique_ptr<WindowInterface> windowInterface)
{
    m_interface = std::move(windowInterface);
}

void Window::onInterfaceCreated(std::unique_ptr<WindowInterface> windowInterface)
{
    assert::check(m_interface == nullptr, "Window interface already set.");
    if (!assert::check(windowInterface != nullptr, "Window interface not given."))
        return;
    setInterface(std::move(windowInterface));
}

bool Window::create(WindowHandle const* parent, std::string const& className, unsigned flags,
                    unsigned classStyle, WindowPlacement const& placement, int id)
{
    auto self = shared_from_this();
    auto handle = Factory::createWindow_(self, parent, className, flags, classStyle, placement, id);
    if (handle == nullptr || !handle->isValid())
        return false;
    attach(*handle, true);
    return isAttached();
}

void Window::attach(WindowHandle const& handle, bool subclass)
{
    if (m_interface != nullptr && m_interface->isAttached())
    {
        assert::fail("Already attached to a window");
        return;
    }
    if (m_interface == nullptr)
    {
        onInterfaceCreated(Factory::pWindowInterface_(handle));
        if (m_interface == nullptr)
            return;
    }
    assert::check(isCompatibleWith(handle.getWindowClass()), "*this* isn't compatible with WINDOWCLASS.");
    auto self = shared_from_this();
    m_interface->attach(handle, self, subclass);
    attachToWindow(handle);
    if (m_interface->isAttached() && eventHandlersEnabled())
        attachedEvent.fire();
}

void Window::detach(bool destroy)
{
    if (m_interface == nullptr || !m_interface->isAttached())
        return;
    // The interface releases its shared pointer to us while it detaches.
    auto self = shared_from_this();
    m_interface->detach(destroy, {}, {});
}

bool Window::isAttached() const
{
    return m_interface != nullptr && m_interface->isAttached();
}

void Window::attachToWindow(WindowHandle const&) {}

bool Window::isCompatibleWith(WindowClass) const
{
    return true;
}

bool Window::eventHandlersEnabled() const
{
    return m_interface == nullptr || m_interface->areEventHandlersEnabled();
}

void Window::onSizeChanged(Size size)
{
    if (eventHandlersEnabled())
        sizeChangedEvent.fire(size);
    if (m_interface)
        m_interface->onSizeChanged(size);
}

void Window::onFocusChanged(bool gained)
{
    if (eventHandlersEnabled())
        focusChangedEvent.fire(gained);
    if (m_interface)
        m_interface->onFocusChanged(gained);
}

bool Window::onPaint(DeviceContext& dc)
{
    return fireThenAsk(*this, paintEvent, [&](WindowInterface& i) { return i.onPaint(dc); }, dc);
}

bool Window::onEraseBackground(DeviceContext& dc)
{
    return fireThenAsk(
        *this, eraseBackgroundEvent, [&](WindowInterface& i) { return i.onEraseBackground(dc); }, dc);
}

bool Window::onSetCursor()
{
    return fireThenAsk(*this, setCursorEvent, [](WindowInterface& i) { return i.onSetCursor(); });
}

bool Window::onOwnerDraw(OwnerDrawData& data)
{
    return fireThenAsk(*this, ownerDrawEvent, [&](WindowInterface& i) { return i.onOwnerDraw(data); }, data);
}

bool Window::onCustomDraw(CustomDrawData& data)
{
    return fireThenAsk(
        *this, customDrawEvent, [&](WindowInterface& i) { return i.onCustomDraw(data); }, data);
}

void Window::onContextMenu(Position position)
{
    std::unique_ptr<ContextMenuInfo> info;
    if (m_interface != nullptr)
    {
        // The second answer only says that `position` was set (for a menu
        // asked for by key): the menu is shown all the same.
        if (!m_interface->onContextMenuPreProcess(position, info).first)
            return;
    }
    if (eventHandlersEnabled())
        contextMenuEvent.fire(position, info.get());
}

void Window::onDeleteKeyDown()
{
    if (eventHandlersEnabled())
        deleteKeyDownEvent.fire();
}

bool Window::onKeyDown(unsigned key)
{
    return fireThenAsk(*this, keyDownEvent, [&](WindowInterface& i) { return i.onKeyDown(key); }, key);
}

bool Window::onKeyUp(unsigned key)
{
    return fireThenAsk(*this, keyUpEvent, [&](WindowInterface& i) { return i.onKeyUp(key); }, key);
}

bool Window::onScroll(bool vertical, ScrollCode code)
{
    return fireThenAsk(
        *this, scrollEvent, [&](WindowInterface& i) { return i.onScroll(vertical, code); }, vertical, code);
}

bool Window::onMouseMoveEvent(unsigned keyFlags, Position position)
{
    return fireThenAsk(
        *this, mouseMoveEvent, [&](WindowInterface& i) { return i.onMouseMoveEvent(keyFlags, position); },
        keyFlags, position);
}

bool Window::onMouseButtonEvent(MouseButtonEvent event, unsigned keyFlags, Position position)
{
    return fireThenAsk(
        *this, mouseButtonEvent,
        [&](WindowInterface& i) { return i.onMouseButtonEvent(event, keyFlags, position).value_or(true); },
        event, keyFlags, position);
}

bool Window::fireCharacterEvent(unsigned character)
{
    return fireThenAsk(
        *this, characterEvent, [&](WindowInterface& i) { return i.onCharacter(character); }, character);
}

void Window::fireShowEvent(bool shown, WindowShowReason reason)
{
    if (eventHandlersEnabled())
        showEvent.fireAll(shown, reason);
}

std::string Window::getToolTipText() const
{
    if (!eventHandlersEnabled())
        return {};
    return toolTipTextEvent.fireOr(std::string{});
}

void Window::onWindowDestroyed()
{
    auto self = shared_from_this();
    if (eventHandlersEnabled())
        destroyedEvent.fire();
    detach(false);
}

} // namespace zuq::ui
