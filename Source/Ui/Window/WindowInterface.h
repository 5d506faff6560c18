#pragma once

#include "Core/Utility/ScopeGuard.h"
#include "Ui/DragDrop/DropSourceHandler.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"
#include "Ui/Window/BaseInterface.h"
#include "Ui/Window/Input.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

namespace zuq::ui
{

class ContextMenuInfo;
class CustomDrawData;
class DeviceContext;
class DropSourceHandler;
class DropTargetHandlerBase;
class OwnerDrawData;
class TransferData;
class Window;
class WindowHandle;

namespace details
{
class ChildWindowManager;
}

// What the library asks of the platform object behind one window. The
// user-interface window owns it; the platform implements it over a native
// window. Operations on an object that is not attached assert and answer a
// neutral value.
class ZUQ_UI_API WindowInterface : public virtual BaseInterface
{
public:
    // Attach states answered by getState.
    enum State : unsigned
    {
        attached = 0,
        detaching = 1,
        detached = 2,
    };

    // Drag and drop. A drag runs a modal loop and returns when it is over;
    // `position` is in this window's client pixels. Without a drop-source
    // handler nothing happens. Target handlers are kept per kind, at most one
    // of each type; the window stays registered as a drop target until it
    // is destroyed.
    virtual void beginDragFromSource(TransferData& data, Position position) { (void)data, (void)position; }
    virtual std::optional<std::reference_wrapper<DropSourceHandler>> getDropSourceHandler()
    {
        return std::nullopt;
    }
    virtual void setDropSourceHandler(std::unique_ptr<DropSourceHandler> handler) { (void)handler; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the handler
    virtual void addDropTargetHandler(std::shared_ptr<DropTargetHandlerBase> handler, int kind)
    {
        (void)handler, (void)kind;
    }
    virtual void removeDropTargetHandler(std::type_info const& type, int kind) { (void)type, (void)kind; }
    // How far the window must move to lie inside its monitor's work area.
    virtual Position getOffscreenOffset() = 0;

    virtual WindowHandle& getWindowHandle() = 0;
    virtual std::shared_ptr<Window>& getUiWindow() = 0;
    virtual int getDialogControlId() const = 0;

    virtual bool hasFocus() const = 0;
    virtual void setFocus() = 0;
    virtual bool isVisible() const = 0;
    virtual void enable(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    virtual bool isInvalidated() const = 0;
    virtual void invalidate(bool erase, bool updateNow, bool frame) = 0;
    // Redrawing stays off until the outermost guard ends.
    virtual ScopeGuard suspendRedraw() = 0;
    virtual bool isRedrawSuspended() const = 0;

    virtual bool isAttached() const = 0;
    // Keeps `uiWindow` until detach; `subclass` routes the window's messages
    // to the user-interface window's handlers.
    virtual void attach(WindowHandle const& handle, std::shared_ptr<Window>& uiWindow, bool subclass) = 0;
    // `before` runs while the state is detaching, `after` once detached;
    // then the native window is destroyed or given back unchanged.
    virtual void detach(bool destroy, std::function<void()> const& before,
                        std::function<void()> const& after) = 0;
    // Destroys the native window in a way of its own; false to let detach do it.
    virtual bool destroy() { return false; }
    virtual bool isOwnerDrawWindow() const { return false; }
    virtual bool isPopupWindow() const = 0;
    virtual void show(bool visible) = 0;
    virtual unsigned getState() const = 0;

    virtual void setText(std::string const& text) = 0;
    virtual std::string getText() const = 0;
    virtual bool isSameAs(WindowInterface const& other) const = 0;
    virtual Position getPosWithinOwner() const = 0;
    virtual Position getPositionOnScreen() const = 0;
    virtual bool moveDelta(int dx, int dy) = 0;
    virtual WindowPlacement getPlacement() const = 0;
    virtual WindowPlacement getClientAreaPlacement() const = 0;
    virtual bool setSize(unsigned width, unsigned height) = 0;
    virtual bool resize(int dx, int dy) = 0;
    virtual void setPosition(int x, int y) = 0;
    virtual void setTabOrder(TabOrder order, WindowInterface const* after) = 0;

    virtual bool setFont(FontParams const& font) = 0;
    virtual bool setChildWindowDefaultFont(WindowInterface& child) = 0;
    virtual bool needsEnlargedFont() const { return false; }

    virtual std::optional<Position> convertPositionFromScreenToThis(Position const& position) const = 0;
    virtual std::optional<Position> convertPositionFromThisToScreen(Position const& position) const = 0;
    virtual std::optional<Position> convertPositionFromGivenWindowToThis(WindowInterface const& from,
                                                                         Position const& position) const = 0;

    virtual details::ChildWindowManager& getChildWindowManager() = 0;
    virtual int getFocusChildId() const = 0;
    virtual void setFocusChildId(int id) = 0;
    virtual void onChildWindowDetach(Window const& child) = 0;

    // Handlers of the window's messages. The user-interface window fires its
    // own events first and then asks these; control templates override them.
    virtual bool areEventHandlersEnabled() const { return true; }
    virtual void onFocusChanged(bool gained) = 0;
    virtual bool onKeyDown(unsigned key) { return (void)key, true; }
    virtual bool onKeyUp(unsigned key) { return (void)key, true; }
    virtual bool onMouseMoveEvent(unsigned keyFlags, Position position)
    {
        return (void)keyFlags, (void)position, true;
    }
    // Empty: no opinion, the message goes on.
    virtual std::optional<bool> onMouseButtonEvent(MouseButtonEvent event, unsigned keyFlags,
                                                   Position position)
    {
        return (void)event, (void)keyFlags, (void)position, std::nullopt;
    }
    virtual bool onSetCursor() { return true; }
    virtual void onSizeChanged(Size size) { (void)size; }
    virtual bool onCharacter(unsigned character) { return (void)character, true; }
    virtual bool onScroll(bool vertical, ScrollCode code) { return (void)vertical, (void)code, true; }
    virtual bool onOwnerDraw(OwnerDrawData& data) { return (void)data, true; }
    virtual bool onCustomDraw(CustomDrawData& data) { return (void)data, true; }
    // {show the context menu, `position` was set here (a menu asked for by key)}
    virtual std::pair<bool, bool> onContextMenuPreProcess(Position& position,
                                                          std::unique_ptr<ContextMenuInfo>& info)
    {
        return (void)position, (void)info, std::pair{true, false};
    }
    virtual bool onEraseBackground(DeviceContext& dc) { return (void)dc, true; }
    virtual bool onPaint(DeviceContext& dc) { return (void)dc, true; }
    virtual bool alwaysProcessOnPaint() const = 0;
    virtual bool enableToolTips() = 0;
    virtual bool isUsingDefaultTooltipsProcessing() const { return true; }
};

} // namespace zuq::ui
