#pragma once

#include "Ui/Export.h"
#include "Ui/Geometry.h"
#include "Ui/Window/WindowClass.h"

#include <memory>

namespace zuq::ui
{

class DeviceContext;

// The value through which the library names a native window. The platform
// implements it; a handle never owns the window it names. Handles returned
// here are new objects and may name no window.
class ZUQ_UI_API WindowHandle
{
public:
    // Z-order positions for setPosition.
    enum class InsertAfter : int
    {
        bottom = 0,
        notTopmost = 1,
        top = 2,
        topmost = 3,
    };

    virtual ~WindowHandle();

    virtual bool isValid() const = 0;
    virtual void reset() = 0;
    virtual std::unique_ptr<WindowHandle> getParent() const = 0;
    virtual WindowClass getWindowClass() const = 0;
    // Both rectangles are in screen coordinates; false leaves `rectangle` as it was.
    virtual bool getWindowRectangle(Rectangle& rectangle) const = 0;
    virtual bool getClientRectangle(Rectangle& rectangle) const = 0;
    virtual bool convertPointFromScreenToClient(Position& position) const = 0;
    virtual bool convertPointFromClientToScreen(Position& position) const = 0;
    virtual bool setPosition(InsertAfter insertAfter, Position const& position) = 0;
    virtual int getDialogControlId() const = 0;
    virtual std::unique_ptr<WindowHandle> getChildWindow(int id) const = 0;
    virtual bool isChildWindowOf(WindowHandle const& other) const = 0;
    virtual void activateNextOrPreviousEnabledControl(int id, bool previous) = 0;
    virtual bool isDockablePane() const = 0;
    virtual bool isResidingInDockablePane() const = 0;
    virtual bool isSame(WindowHandle const& other) const = 0;
    virtual std::unique_ptr<DeviceContext> getDeviceContext() const = 0;
    virtual bool hasMouseCapture() const = 0;
    virtual void releaseMouseCapture() = 0;
    // Answers the window that held the capture before, or null.
    virtual std::unique_ptr<WindowHandle> setMouseCapture() = 0;
};

} // namespace zuq::ui
