#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/Window/WindowHandle.h"

#include <windows.h>

#include <memory>

namespace zuq::platform::windows
{

// The platform's window handle: one HWND, copied freely, never owning the
// window. Every part of the platform takes the HWND out of a
// zuq::ui::WindowHandle with hWndFromHandle, which accepts only this exact
// type.
class ZUQ_PLATFORM_API WindowHandle : public zuq::ui::WindowHandle
{
public:
    WindowHandle() = default;
    explicit WindowHandle(HWND hwnd)
        : m_hwnd(hwnd)
    {
    }
    WindowHandle(WindowHandle const&) = default;
    WindowHandle& operator=(WindowHandle const&) = default;
    ~WindowHandle() override;

    HWND get() const { return m_hwnd; }
    void set(HWND hwnd) { m_hwnd = hwnd; }

    bool isValid() const override;
    void reset() override;
    std::unique_ptr<zuq::ui::WindowHandle> getParent() const override;
    zuq::ui::WindowClass getWindowClass() const override;
    bool getWindowRectangle(zuq::ui::Rectangle& rectangle) const override;
    bool getClientRectangle(zuq::ui::Rectangle& rectangle) const override;
    bool convertPointFromScreenToClient(zuq::ui::Position& position) const override;
    bool convertPointFromClientToScreen(zuq::ui::Position& position) const override;
    bool setPosition(InsertAfter insertAfter, zuq::ui::Position const& position) override;
    int getDialogControlId() const override;
    std::unique_ptr<zuq::ui::WindowHandle> getChildWindow(int id) const override;
    bool isChildWindowOf(zuq::ui::WindowHandle const& other) const override;
    void activateNextOrPreviousEnabledControl(int id, bool previous) override;
    bool isDockablePane() const override;
    bool isResidingInDockablePane() const override;
    bool isSame(zuq::ui::WindowHandle const& other) const override;
    std::unique_ptr<zuq::ui::DeviceContext> getDeviceContext() const override;
    bool hasMouseCapture() const override;
    void releaseMouseCapture() override;
    std::unique_ptr<zuq::ui::WindowHandle> setMouseCapture() override;

    // The Win32 class name begins with "Qt".
    bool isQtWindow() const;

    // The HWND of a handle of exactly this type; asserts "Not a
    // zuq::platform::windows::WindowHandle." and answers null for any other.
    static HWND hWndFromHandle(zuq::ui::WindowHandle const& handle);

private:
    // Questions answered by the MFC layer's objects of a window.
    static bool isLinkControlWindow(HWND hwnd);
    static bool isMdiFrameWindow(HWND hwnd);
    static bool isDockablePaneWindow(HWND hwnd);

    HWND m_hwnd = nullptr;
};

} // namespace zuq::platform::windows
