/*
 * Turns a native dialog's child windows into control objects and passes the dialog's own messages
 * on as events. Attaching asks the dialog interface to initialize the controls; each child given
 * to addDialogControl gets an object by window class, is attached, and is entered in the child
 * window manager, where lookups by id find it. Settings of controls are kept apart from that, in a
 * map owned by the dialog. The dialog must be held by a shared_ptr, because registering a child
 * and handling destruction both call shared_from_this.
 */
#include "Ui/Dialog/Dialog.h"

#include "Core/Assert/Assert.h"
#include "Ui/Controls/Button.h"
#include "Ui/Controls/SpinControl.h"
#include "Ui/Controls/SplitterControl.h"
#include "Ui/Controls/CheckBox.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/DateTimePicker.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Controls/HtmlControl.h"
#include "Ui/Controls/ImageControl.h"
#include "Ui/Controls/LinkControl.h"
#include "Ui/Controls/ListBox.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Controls/OwnerDrawControl.h"
#include "Ui/Controls/PropertyGrid/PropertyGridControl.h"
#include "Ui/Controls/SplitButton.h"
#include "Ui/Controls/Trackbar.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Window/ChildWindowManager.h"
#include "Ui/Window/WindowHandle.h"

namespace zuq::ui
{

namespace
{

// Tab controls count as unknown here: createControlFor has no case for them either, so they get a
// plain Window.
bool isUnknownKind(WindowClass windowClass)
{
    return windowClass == WindowClass::other || windowClass == WindowClass::tabControl;
}

} // namespace

Dialog::Dialog() = default;

Dialog::~Dialog() = default;

DialogInterface* Dialog::dialogInterface() const
{
    return dynamic_cast<DialogInterface*>(interfacePointer());
}

std::shared_ptr<Window> Dialog::createControlFor(WindowClass windowClass)
{
    switch (windowClass)
    {
    case WindowClass::pushButton: return std::make_shared<Button>();
    case WindowClass::splitButton: return std::make_shared<SplitButton>();
    case WindowClass::radioButton: return std::make_shared<RadioButton>();
    case WindowClass::checkBox: return std::make_shared<CheckBox>();
    case WindowClass::editBox: return std::make_shared<EditBox>();
    case WindowClass::dateTimePicker: return std::make_shared<DateTimePicker>();
    case WindowClass::listBox: return std::make_shared<ListBox>();
    case WindowClass::comboBox: return std::make_shared<ComboBox>();
    case WindowClass::listControl: return std::make_shared<ListControl>();
    case WindowClass::staticText: return std::make_shared<StaticControlBase>();
    case WindowClass::treeControl: return std::make_shared<TreeControl>();
    case WindowClass::spin: return std::make_shared<SpinControl>();
    case WindowClass::splitter: return std::make_shared<SplitterControl>();
    case WindowClass::trackbar: return std::make_shared<Trackbar>();
    case WindowClass::image: return std::make_shared<ImageControl>();
    case WindowClass::ownerDrawControl: return std::make_shared<OwnerDrawControl>();
    case WindowClass::propertyGrid: return std::make_shared<PropertyGridControl>();
    case WindowClass::htmlControl: return std::make_shared<HtmlControl>();
    case WindowClass::linkControl: return std::make_shared<LinkControl>();
    default: return std::make_shared<Window>();
    }
}

void Dialog::addDialogControl(WindowHandle const& child)
{
    if (!isAttached() || !child.isValid())
        return;
    if (details::WindowInterfaceFactory::pWindowFromHandle_(child) != nullptr)
        return;

    auto& children = getInterface().getChildWindowManager();
    int const id = child.getDialogControlId();
    // The first child with a nonzero id is keyed by that id. A child with id 0 or an id already
    // taken gets a numbered key instead: of two children with id 7, the first is "7" and the
    // second "#1".
    std::string key = id != 0 && !children.hasId(id) ? std::to_string(id) : std::string();
    if (key.empty())
        key = "#" + std::to_string(++m_anonymousChildren);

    WindowClass const windowClass = child.getWindowClass();
    auto control = createControlFor(windowClass);
    // The owner is set before attach, so the control already has its dialog while it is being
    // attached.
    control->setOwner(std::static_pointer_cast<Dialog>(shared_from_this()));
    // A "#" key is registered with id 0, so a duplicate does not compete with the first child for
    // its id.
    int const registeredId = key.front() == '#' ? 0 : id;
    // A window of a kind the platform has no object for is registered all
    // the same, without an interface, so that the host finds it by its id.
    if (isUnknownKind(windowClass))
    {
        // Of the unknown kinds, a child whose nonzero id is taken is dropped here, while one
        // without an id is still added under its "#" key.
        if (id == 0 || !children.hasId(id))
            children.boWindowAdd(key, registeredId, control);
        return;
    }
    control->attach(child, true);
    // A control whose attach failed is not registered, and is released when this function returns.
    if (control->isAttached())
        children.boWindowAdd(key, registeredId, control);
}

std::shared_ptr<Window> Dialog::findControlWindow(int id) const
{
    if (!isAttached())
        return nullptr;
    return getInterface().getChildWindowManager().findById(id);
}

void Dialog::storeSettings(std::unique_ptr<DialogControlStoredSettingsInterface> settings)
{
    if (settings == nullptr)
        return;
    // The key is read before the pointer is moved from. Storing again under the same kind and id
    // destroys the earlier object.
    auto key = std::pair{settings->getKind(), settings->getId()};
    m_settings[std::move(key)] = std::move(settings);
}

// The dialog keeps ownership: the pointer is good only until settings of the same kind and id are
// stored again or the dialog is destroyed.
DialogControlStoredSettingsInterface const* Dialog::findSettings(std::string const& kind, int id) const
{
    auto const found = m_settings.find({kind, id});
    return found == m_settings.end() ? nullptr : found->second.get();
}

void Dialog::attachToWindow(WindowHandle const&)
{
    if (auto* dialog = dialogInterface())
        dialog->initializeControls();
}

bool Dialog::isCompatibleWith(WindowClass windowClass) const
{
    return windowClass == WindowClass::dialog;
}

void Dialog::onWindowDestroyed()
{
    // Keeps the dialog alive to the end of this function, even if the base handler releases the
    // last other reference; the code after it still uses this object.
    auto self = shared_from_this();
    // Detaching lets the children go as well: their native windows die with
    // the dialog's.
    Window::onWindowDestroyed();
    if (auto* dialog = dialogInterface())
        dialog->onDestroy();
}

void Dialog::onMove(Position position)
{
    if (eventHandlersEnabled())
        moveEvent.fire(position);
}

bool Dialog::onApply()
{
    // Without enabled handlers the answer is true, so the change is accepted unless a handler
    // refuses it. onQueryCancel follows the same rule.
    return !eventHandlersEnabled() || applyEvent.fireOr(true);
}

bool Dialog::onQueryCancel()
{
    return !eventHandlersEnabled() || queryCancelEvent.fireOr(true);
}

void Dialog::onHelpRequested(bool fromKey)
{
    if (eventHandlersEnabled())
        helpRequestedEvent.fire(fromKey);
}

void Dialog::onOk(bool fromProgram)
{
    if (eventHandlersEnabled())
        okEvent.fire(fromProgram);
}

void Dialog::onCancel(bool fromProgram)
{
    if (eventHandlersEnabled())
        cancelEvent.fire(fromProgram);
}

bool Dialog::onMeasureItem(OwnerDrawMeasureItem& item)
{
    // The default is the reverse of onApply's: with handlers disabled the answer is false, and the
    // item is left for the platform to measure.
    return eventHandlersEnabled() && measureItemEvent.fireOr(false, item);
}

bool Dialog::isFixedFontControl(int) const
{
    return false;
}

bool Dialog::isHostingChildDialog() const
{
    return false;
}

} // namespace zuq::ui
