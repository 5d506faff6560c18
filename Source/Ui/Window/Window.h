#pragma once

#include "Core/Event/EventHandlerContainer.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"
#include "Ui/Window/Input.h"
#include "Ui/Window/WindowClass.h"
#include "Ui/Window/WindowInterface.h"

#include <memory>
#include <string>

namespace zuq::ui
{

class ContextMenuInfo;
class CustomDrawData;
class DeviceContext;
class Dialog;
class OwnerDrawData;
class WindowHandle;

// A user-interface window: what the host programs against. It owns its
// platform interface and holds it attached to one native window. Its
// handlers are called by the platform for the window's messages: each fires
// the window's own event first (only the newest handler runs) and then asks
// the interface, so that control templates add their behaviour.
//
// Always owned by a std::shared_ptr: attaching hands the platform a shared
// pointer to it.
class ZUQ_UI_API Window : public std::enable_shared_from_this<Window>
{
public:
    Window();
    Window(Window const&) = delete;
    Window& operator=(Window const&) = delete;
    virtual ~Window();

    // The platform interface. `getInterface` throws zuq::exception
    // "Window interface not set" when there is none.
    bool hasInterface() const { return m_interface != nullptr; }
    WindowInterface& getInterface() const;
    WindowInterface* interfacePointer() const { return m_interface.get(); }
    // Takes a new interface, dropping the previous one.
    virtual void setInterface(std::unique_ptr<WindowInterface> windowInterface);
    void onInterfaceCreated(std::unique_ptr<WindowInterface> windowInterface);

    // Creates a native window of a class of the factory's class map under
    // `parent` (may be null), attaches an interface to it and subclasses it.
    // False when the factory cannot create the window.
    bool create(WindowHandle const* parent, std::string const& className, unsigned flags, unsigned classStyle,
                WindowPlacement const& placement, int id);
    // Attaches to an existing native window; the interface comes from the
    // factory when there is none yet. Subclassing sends the window's messages
    // to the handlers below; a dialog's messages come through the dialog
    // procedure instead, and must not be subclassed too.
    void attach(WindowHandle const& handle, bool subclass = false);
    // Detaches the interface, destroying the native window when asked.
    void detach(bool destroy);
    bool isAttached() const;
    // Called once attached; a derived window sets itself up here.
    virtual void attachToWindow(WindowHandle const& handle);
    // Whether a native window of this class can carry this window.
    virtual bool isCompatibleWith(WindowClass windowClass) const;

    // The dialog this window belongs to, if any.
    std::shared_ptr<Dialog> getOwner() const { return m_owner.lock(); }
    void setOwner(std::weak_ptr<Dialog> owner) { m_owner = std::move(owner); }

    // When set, detaching with destroy asks the interface to destroy the
    // native window (controls made by a creator of their own).
    bool isDestroyedByInterface() const { return m_destroyByInterface; }
    void setDestroyedByInterface(bool value) { m_destroyByInterface = value; }

    // Handlers, called by the platform.
    virtual void onSizeChanged(Size size);
    virtual void onFocusChanged(bool gained);
    virtual bool onPaint(DeviceContext& dc);
    virtual bool onEraseBackground(DeviceContext& dc);
    virtual bool onSetCursor();
    virtual bool onOwnerDraw(OwnerDrawData& data);
    virtual bool onCustomDraw(CustomDrawData& data);
    virtual void onContextMenu(Position position);
    virtual void onDeleteKeyDown();
    virtual bool onKeyDown(unsigned key);
    virtual bool onKeyUp(unsigned key);
    virtual bool onScroll(bool vertical, ScrollCode code);
    virtual bool onMouseMoveEvent(unsigned keyFlags, Position position);
    virtual bool onMouseButtonEvent(MouseButtonEvent event, unsigned keyFlags, Position position);
    virtual bool alwaysProcessOnPaint() const { return false; }
    // The character event: its newest handler answering false consumes the
    // character; otherwise the interface decides.
    bool fireCharacterEvent(unsigned character);
    // Every show handler runs, oldest first.
    void fireShowEvent(bool shown, WindowShowReason reason);
    // Empty when events are disabled or nobody answers.
    std::string getToolTipText() const;
    // The native window is being destroyed: the interface lets it go.
    virtual void onWindowDestroyed();

    bool eventHandlersEnabled() const;

    // Events. Handlers answering bool consume the message with false.
    EventHandlerContainer<void()> attachedEvent;
    EventHandlerContainer<void()> destroyedEvent;
    EventHandlerContainer<void(Size)> sizeChangedEvent;
    EventHandlerContainer<void(bool)> focusChangedEvent;
    EventHandlerContainer<bool(DeviceContext&)> paintEvent;
    EventHandlerContainer<bool(DeviceContext&)> eraseBackgroundEvent;
    EventHandlerContainer<void(bool, WindowShowReason)> showEvent;
    EventHandlerContainer<bool()> setCursorEvent;
    EventHandlerContainer<bool(OwnerDrawData&)> ownerDrawEvent;
    EventHandlerContainer<bool(CustomDrawData&)> customDrawEvent;
    EventHandlerContainer<void(Position, ContextMenuInfo*)> contextMenuEvent;
    EventHandlerContainer<void()> deleteKeyDownEvent;
    EventHandlerContainer<bool(unsigned)> keyDownEvent;
    EventHandlerContainer<bool(unsigned)> keyUpEvent;
    EventHandlerContainer<bool(unsigned)> characterEvent;
    EventHandlerContainer<bool(bool, ScrollCode)> scrollEvent;
    EventHandlerContainer<bool(unsigned, Position)> mouseMoveEvent;
    EventHandlerContainer<bool(MouseButtonEvent, unsigned, Position)> mouseButtonEvent;
    EventHandlerContainer<std::string()> toolTipTextEvent;

private:
    std::unique_ptr<WindowInterface> m_interface;
    std::weak_ptr<Dialog> m_owner;
    bool m_destroyByInterface = false;
};

} // namespace zuq::ui
