#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Window/ChildWindowManager.h"
#include "Ui/Window/Window.h"
#include "Ui/Window/WindowInterface.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuq::platform::windows
{

class DropSource;
class DropTarget;

// The platform object behind one user-interface window: attaches to an
// HWND, optionally subclasses it so that its messages reach the window's
// handlers, and carries out the interface's operations. Every platform
// control is built on it.
//
// While attached, the window's GWLP_USERDATA holds this object and the
// object holds a shared pointer to its user-interface window.
class ZUQ_PLATFORM_API Window : public virtual zuq::ui::WindowInterface
{
public:
    // How a window registers itself with its owner's tooltip control.
    enum class AddToolTipMode : int
    {
        byWindowHandle = 0,
        byControlId = 1,
    };

    Window();
    Window(Window const&) = delete;
    Window& operator=(Window const&) = delete;
    ~Window() override;

    // The platform window attached to `hwnd`, or null. Only a live platform
    // window that this module attached to exactly that HWND is answered,
    // whatever else the window's user data holds.
    static Window* fromHandle(HWND hwnd);

    // Own hooks, called by the window procedure; control templates override.
    // false ends WM_COMMAND with 0.
    virtual bool onWmCommand(WPARAM wParam, LPARAM lParam);
    // Asked for the window under the cursor on WM_SETCURSOR.
    virtual std::optional<LRESULT> onWmSetCursor(LPARAM lParam);
    // First look at every message; an answer ends the message.
    virtual std::optional<LRESULT> onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void onGetToolTips(NMTTDISPINFOW& info);
    virtual AddToolTipMode getModeForAddingTooltip() const;

    // zuq::ui::WindowInterface
    void beginDragFromSource(zuq::ui::TransferData& data, zuq::ui::Position position) override;
    std::optional<std::reference_wrapper<zuq::ui::DropSourceHandler>> getDropSourceHandler() override;
    void setDropSourceHandler(std::unique_ptr<zuq::ui::DropSourceHandler> handler) override;
    void addDropTargetHandler(std::shared_ptr<zuq::ui::DropTargetHandlerBase> handler, int kind) override;
    void removeDropTargetHandler(std::type_info const& type, int kind) override;
    zuq::ui::Position getOffscreenOffset() override;
    zuq::ui::WindowHandle& getWindowHandle() override { return m_handle; }
    std::shared_ptr<zuq::ui::Window>& getUiWindow() override { return m_uiWindow; }
    int getDialogControlId() const override { return m_controlId; }
    bool hasFocus() const override;
    void setFocus() override;
    bool isVisible() const override;
    void enable(bool enabled) override;
    bool isEnabled() const override;
    bool isInvalidated() const override;
    void invalidate(bool erase, bool updateNow, bool frame) override;
    zuq::ScopeGuard suspendRedraw() override;
    bool isRedrawSuspended() const override { return m_redrawSuspended; }
    bool isAttached() const override { return m_handle.isValid(); }
    void attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                bool subclass) override;
    void detach(bool destroy, std::function<void()> const& before,
                std::function<void()> const& after) override;
    bool isPopupWindow() const override;
    void show(bool visible) override;
    unsigned getState() const override { return m_state; }
    void setText(std::string const& text) override;
    std::string getText() const override;
    bool isSameAs(zuq::ui::WindowInterface const& other) const override;
    zuq::ui::Position getPosWithinOwner() const override;
    zuq::ui::Position getPositionOnScreen() const override;
    bool moveDelta(int dx, int dy) override;
    zuq::ui::WindowPlacement getPlacement() const override;
    zuq::ui::WindowPlacement getClientAreaPlacement() const override;
    bool setSize(unsigned width, unsigned height) override;
    bool resize(int dx, int dy) override;
    void setPosition(int x, int y) override;
    void setTabOrder(zuq::ui::TabOrder order, zuq::ui::WindowInterface const* after) override;
    bool setFont(zuq::ui::FontParams const& params) override;
    // Gives `child` this owner's default font; answers false in every case.
    bool setChildWindowDefaultFont(zuq::ui::WindowInterface& child) override;
    std::optional<zuq::ui::Position>
    convertPositionFromScreenToThis(zuq::ui::Position const& position) const override;
    std::optional<zuq::ui::Position>
    convertPositionFromThisToScreen(zuq::ui::Position const& position) const override;
    std::optional<zuq::ui::Position>
    convertPositionFromGivenWindowToThis(zuq::ui::WindowInterface const& from,
                                         zuq::ui::Position const& position) const override;
    zuq::ui::details::ChildWindowManager& getChildWindowManager() override { return m_children; }
    int getFocusChildId() const override { return m_focusChildId; }
    void setFocusChildId(int id) override { m_focusChildId = id; }
    void onChildWindowDetach(zuq::ui::Window const& child) override;
    void onFocusChanged(bool gained) override;
    bool alwaysProcessOnPaint() const override;
    bool enableToolTips() override;

    // The window procedure that attach installs when it subclasses.
    static LRESULT CALLBACK boWindowCallback(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Conversions shared with the dialog procedure.
    static unsigned wMouseEventKeyFlags(WPARAM wParam);
    static unsigned wMouseEventKeyFlagsToWindows(unsigned keyFlags);
    static bool isMouseButtonMessage(UINT message);
    static zuq::ui::ScrollCode iScrollCodeFromWindowsCode(UINT code);
    static std::optional<zuq::ui::WindowShowReason> mapWindowShowReason(LPARAM lParam);

    // Process-wide services of the controls.
    static bool isDragAndDropOngoing();
    // Set while a drag-and-drop loop runs; the guard clears it.
    static zuq::ScopeGuard markDragAndDropOngoing();
    static bool isOwnerDrawProcessingSuspended();
    static zuq::ScopeGuard suspendOwnerDrawProcessing();
    // The screen's horizontal DPI over 96, computed once.
    static double getDPIScaleFactor();
    // A logical size times the DPI scale factor, truncated toward zero.
    static int getPixelValueFromLogicalUnit(int value);
    static COLORREF getSelectionColourForNonFocusedControls();
    static bool moveDelta(HWND hwnd, int dx, int dy);
    static bool resize(HWND hwnd, int dx, int dy);

    HWND hwnd() const { return m_handle.get(); }
    // The saved window procedure; null when the window is not subclassed.
    WNDPROC savedWindowProcedure() const { return m_savedProcedure; }
    // The tooltip control this window owns for its children; null until made.
    HWND toolTipWindow() const { return m_toolTip; }
    // The window's drop target; null until a target handler is added.
    DropTarget* dropTarget() const { return m_dropTarget; }
    // Ends the window's drop registration before the window dies.
    void revokeDropTarget();

protected:
    // Scales the window's font by the factory's custom DPI factor.
    void vFontSizeAdjust();
    // The platform window of the dialog this window belongs to, or null.
    Window* getOwnerWindowInterface() const;
    // Calls the saved procedure, or DefWindowProcW when there is none.
    LRESULT callSavedProcedure(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    friend class WindowProcedure;

    // Whether `window` is still the one attached to `hwnd`: for a window found
    // through fromHandle at the start of a message, asked again after each
    // handler. Reads only this module's register, not the window's user data.
    static bool isStillAttachedTo(HWND hwnd, Window const& window);
    // Grows whenever a window is attached or detached anywhere: unchanged
    // across a handler, every window found before it is still attached.
    static std::uint64_t registerChanges();

    HWND getOrCreateTooltipsWindow();
    HFONT makeEnlargedFont(HWND child);
    HFONT makeOwnFontFromCurrent();
    void retireOwnFont();
    void deleteFonts();
    void restoreNativeWindow();
    void forgetHandle();
    void releaseDragDrop();

    WindowHandle m_handle;
    HWND m_toolTip = nullptr;
    std::shared_ptr<zuq::ui::Window> m_uiWindow;
    // Whether m_uiWindow is a list box, found once by attach: every mouse
    // move asks, and a cast across modules compares type names.
    bool m_uiIsListBox = false;
    int m_controlId = 0;
    int m_focusChildId = 0;
    zuq::ui::details::ChildWindowManager m_children;
    unsigned m_state = detached;
    HFONT m_ownFont = nullptr; // owned, deleted by detach
    HFONT m_fontBeforeAttach = nullptr;
    HFONT m_enlargedFont = nullptr; // owned, deleted by detach
    bool m_ownFontLent = false;
    std::vector<HFONT> m_retiredFonts; // replaced own fonts still lent to children
    WNDPROC m_savedProcedure = nullptr;
    // Reference-counted COM objects: this window holds one reference each.
    DropTarget* m_dropTarget = nullptr;
    DropSource* m_dropSource = nullptr;
    bool m_redrawSuspended = false;
};

// A platform window that also answers the stored-settings interface of
// dialog controls: the base of every control template. It keeps no settings
// of its own.
template<typename Base> class DialogControl : public Base, public virtual zuq::ui::DialogControlInterface
{
public:
    std::shared_ptr<zuq::ui::DialogControlSharedData> getDialogControlSharedData() const override
    {
        auto const* control = dynamic_cast<zuq::ui::DialogControl const*>(this->m_uiWindowForSettings());
        return control != nullptr ? control->getSharedData() : nullptr;
    }
    void onDialogResizerInitialized() override {}
    std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> loadSettings() override { return nullptr; }
    std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> getSettings() override { return nullptr; }
    void saveSettings() override {}
    void updateFromSettings(zuq::ui::DialogControlStoredSettingsInterface const&) override {}

private:
    zuq::ui::Window const* m_uiWindowForSettings() const
    {
        return const_cast<DialogControl*>(this)->getUiWindow().get();
    }
};

} // namespace zuq::platform::windows
