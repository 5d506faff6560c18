#pragma once

#include "Core/Assert/Assert.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Dialog/DialogInterface.h"
#include "Ui/Export.h"
#include "Ui/Window/Window.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace zuq::ui
{

class OwnerDrawMeasureItem;

// A user-interface dialog. The host creates the native dialog on the
// platform's dialog procedure, answers this object from its factory's
// pDialogFromHandle, and attaches it (without subclassing); attaching
// registers the dialog's controls.
class ZUQ_UI_API Dialog : public Window
{
public:
    Dialog();
    ~Dialog() override;

    // Null when the interface is not a dialog's.
    DialogInterface* dialogInterface() const;

    // Registers one child window: it gets a user-interface control of its
    // window class (a plain window for unknown classes), owned by this
    // dialog and attached with subclassing. A window that already carries a
    // user-interface window is left alone, so that each is registered once.
    void addDialogControl(WindowHandle const& child);
    // The user-interface object a child of the class gets.
    virtual std::shared_ptr<Window> createControlFor(WindowClass windowClass);

    // The control registered under `id`, as a T; null when there is none or
    // it is of another type.
    template<typename T> std::shared_ptr<T> findControl(int id) const
    {
        return std::dynamic_pointer_cast<T>(findControlWindow(id));
    }
    std::shared_ptr<Window> findControlWindow(int id) const;

    // Stored settings of the dialog's controls, by kind and control id.
    void storeSettings(std::unique_ptr<DialogControlStoredSettingsInterface> settings);
    // Null when none are stored.
    DialogControlStoredSettingsInterface const* findSettings(std::string const& kind, int id) const;
    // A copy of the settings stored for a control, when they are a T; a
    // stored object of another class is reported and gives none.
    template<typename T> std::unique_ptr<T> loadControlSettings(std::string const& kind, int id) const
    {
        auto const* stored = findSettings(kind, id);
        if (stored == nullptr)
            return nullptr;
        auto const* settings = dynamic_cast<T const*>(stored);
        if (!assert::check(settings != nullptr, "Settings object not compatible with requested class."))
            return nullptr;
        return std::make_unique<T>(*settings);
    }

    // Splitters. Pixels; the tool bar's height is the strip at the top of
    // the client area that splitter positions do not count (0: none).
    virtual int getToolBarHeight() const;
    // A splitter moved by (dx, dy): fires splitterMoveEvent, so that the
    // host rearranges the controls beside it.
    virtual void onSplitterControlMove(int id, int dx, int dy, int flags);
    // Puts the splitter back at its stored relative position in the current
    // client area, then reports the move as onSplitterControlMove does.
    virtual void onRestoreSplitterControlPosition(int id, float relativePosition);

    void attachToWindow(WindowHandle const& handle) override;
    bool isCompatibleWith(WindowClass windowClass) const override;

    // Whether the dialog is a page of a property sheet (its parent window is
    // the sheet); set by whoever creates the page.
    bool isPropertySheetPage() const { return m_propertySheetPage; }
    void setPropertySheetPage(bool page) { m_propertySheetPage = page; }

    // Handlers of the dialog procedure.
    void onWindowDestroyed() override;
    virtual void onMove(Position position);
    // A property sheet's Apply: false keeps the page (the change is refused).
    virtual bool onApply();
    // A property sheet's Cancel: false refuses the cancel.
    virtual bool onQueryCancel();
    virtual void onHelpRequested(bool fromKey);
    // OK and Cancel (IDOK, IDCANCEL) reached the dialog; `fromProgram` is
    // false when the user asked. Closing the dialog is the handler's task.
    virtual void onOk(bool fromProgram);
    virtual void onCancel(bool fromProgram);
    // An owner-drawn control is measured, possibly before the dialog has its
    // interface. False leaves the measuring to the platform.
    virtual bool onMeasureItem(OwnerDrawMeasureItem& item);
    // Whether the control with `id` shows the factory's fixed font.
    virtual bool isFixedFontControl(int id) const;
    // Whether this dialog hosts a child dialog, which then gets the mouse
    // buttons that reach this one.
    virtual bool isHostingChildDialog() const;

    EventHandlerContainer<void(Position)> moveEvent;
    EventHandlerContainer<bool()> applyEvent;
    EventHandlerContainer<bool()> queryCancelEvent;
    EventHandlerContainer<void(bool)> helpRequestedEvent;
    EventHandlerContainer<void(bool)> okEvent;
    EventHandlerContainer<void(bool)> cancelEvent;
    EventHandlerContainer<bool(OwnerDrawMeasureItem&)> measureItemEvent;
    // Splitter id, dx, dy.
    EventHandlerContainer<void(int, int, int)> splitterMoveEvent;

private:
    std::map<std::pair<std::string, int>, std::unique_ptr<DialogControlStoredSettingsInterface>> m_settings;
    int m_anonymousChildren = 0;
    bool m_propertySheetPage = false;
};

} // namespace zuq::ui
