/*
 * Builds a page of controls on a child dialog whose template is put together in memory, and turns
 * what happens to them into lines of text for a callback. createControlsPage announces a dialog
 * object to the gallery's factory, creates the native window, attaches the object to it and then
 * runs the add functions, which build nearly all controls through make. They fill a PageState that
 * is local at first and moves into a map keyed by window handle at the end. The dialog's destroyed
 * event takes that entry out again, and the page's references go with it.
 */
#include "Pages/ControlsPage.h"

#include "GalleryFactory.h"
#include "Pages/Layout.h"

#include "Core/Image/Image.h"

#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxImpl.h"
#include "Platform/Windows/Window/Controls/ToolTip/ToolTip.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/CheckBox.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/DateTimePicker.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Controls/HtmlControl.h"
#include "Ui/Controls/ImageControl.h"
#include "Ui/Controls/LinkControl.h"
#include "Ui/Controls/ListBox.h"
#include "Ui/Controls/OwnerDrawControl.h"
#include "Ui/Controls/SpinControl.h"
#include "Ui/Controls/SplitButton.h"
#include "Ui/Controls/SplitterControl.h"
#include "Ui/Controls/Trackbar.h"
#include "Ui/DeviceContext.h"
#include "Ui/Dialog/Dialog.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <map>
#include <memory>
#include <vector>

namespace zuq::gallery
{
namespace
{

using ShowEvent = std::function<void(std::string const&)>;
using zuq::platform::windows::WindowHandle;
using Flags = zuq::ui::details::WindowInterfaceFactory::CreationFlags;

// Holds the tab stop as well as visibility, so make asks for both for each control it creates.
constexpr unsigned s_visible = Flags::visible | Flags::tabStop;
constexpr unsigned s_dropDownList = 1; // class style of a drop-down list combo box
constexpr unsigned s_multiLine = 8;    // class style of a multi-line edit box

// An empty child dialog: no menu, class or title after the header, and the
// dialog font, which Windows sizes for the screen's DPI; the controls take
// their default font from it.
struct EmptyDialogTemplate
{
    // The members lie in the order in which Windows reads a template from memory, so they cannot
    // be rearranged. The item count in the zeroed header is 0, so nothing is expected after the
    // face name.
    DLGTEMPLATE header{};
    WORD menu = 0, windowClass = 0, title = 0;
    // Size and face are read because createControlsPage sets DS_SETFONT; without that style
    // Windows does not look for them.
    WORD pointSize = 8;
    // Twelve characters and the terminating zero; a longer face name needs a larger array.
    wchar_t face[13] = L"MS Shell Dlg";
};

// Keeps alive what one page needs after the add functions have returned. Members are destroyed in
// reverse order, so the tooltip goes first, then the references to the controls, and the reference
// to the dialog last.
struct PageState
{
    std::shared_ptr<zuq::ui::Dialog> dialog;
    // Held by their common base class: the list is there for ownership, and handlers that need a
    // control capture their own pointer to it.
    std::vector<std::shared_ptr<zuq::ui::Window>> controls;
    std::unique_ptr<zuq::platform::windows::ToolTip> formulaTip;
};

// An entry appears when createControlsPage has finished building and goes with the dialog's
// destroyed event. Until then the page is reachable only through the local variable there.
std::map<HWND, PageState>& livePages()
{
    static std::map<HWND, PageState> s_pages;
    return s_pages;
}

// Creates a control of type T as a child of parent, with the page's dialog as its owner, so
// page.dialog must be set and attached first. Returns null if the window cannot be created, which
// is why callers test the result before adding handlers.
template<typename T>
std::shared_ptr<T> make(PageState& page, HWND parent, char const* className, unsigned classStyle,
                        zuq::ui::WindowPlacement const& placement, int id, std::string const& text = {})
{
    auto control = std::make_shared<T>();
    WindowHandle const parentHandle(parent);
    control->setOwner(page.dialog);
    // Placements are written at 96 DPI.
    zuq::ui::WindowPlacement const place{scaled(placement.x), scaled(placement.y),
                                         static_cast<unsigned>(scaled(static_cast<int>(placement.width))),
                                         static_cast<unsigned>(scaled(static_cast<int>(placement.height)))};
    // A control that fails is dropped before it reaches the page's list, and the rest of the page
    // is still built.
    if (!control->create(&parentHandle, className, s_visible, classStyle, place, id))
        return nullptr;
    if (!text.empty())
        control->getInterface().setText(text);
    // The dialog lends its children its default font.
    page.dialog->getInterface().setChildWindowDefaultFont(control->getInterface());
    // The callers' own pointers end with their if statements; this copy keeps the control for as
    // long as the page.
    page.controls.push_back(control);
    return control;
}

// The handlers capture show by value, here and in the other add functions, because they run long
// after the call that received the reference has returned.
void addButtons(PageState& page, HWND hwnd, ShowEvent const& show)
{
    if (auto push = make<zuq::ui::Button>(page, hwnd, "Button", 0, {10, 10, 100, 26}, 101, "Push me"))
        push->clickedEvent.add([show](auto&) { show("button clicked"); });
    if (auto check = make<zuq::ui::CheckBox>(page, hwnd, "CheckBox", 0, {120, 10, 110, 26}, 102, "Check me"))
        check->checkStateChangedEvent.add(
            [show](auto&, zuq::ui::CheckState state)
            { show(state == zuq::ui::CheckState::checked ? "check box checked" : "check box unchecked"); });
    // Index 0 gives x = 240, id 103 and "Left"; index 1 gives x = 320, id 104 and "Right". The
    // next free id is 105, which the split button takes.
    for (int index = 0; index < 2; ++index)
    {
        auto radio = make<zuq::ui::RadioButton>(page, hwnd, "RadioButton", 0, {240 + index * 80, 10, 75, 26},
                                                103 + index, index == 0 ? "Left" : "Right");
        if (radio)
            radio->clickedEvent.add([show, index](auto&)
                                    { show(index == 0 ? "radio: left" : "radio: right"); });
    }
    if (auto split =
            make<zuq::ui::SplitButton>(page, hwnd, "SplitButton", 0, {10, 46, 120, 28}, 105, "Split"))
    {
        // The entries are built anew on each call and handed over with the return value, so the
        // page keeps no menu of its own.
        split->displayPopupMenuEvent.add(
            [](auto&)
            {
                zuq::ui::SplitButton::MenuEntries entries;
                entries.push_back(std::make_unique<zuq::ui::MenuEntry>(1, "First choice"));
                entries.push_back(std::make_unique<zuq::ui::MenuEntry>(2, "Second choice"));
                return entries;
            });
        split->popupMenuEntrySelectedEvent.add([show](auto&, int id)
                                               { show("split button menu: entry " + std::to_string(id)); });
    }
}

void addLists(PageState& page, HWND hwnd, ShowEvent const& show)
{
    // A static call that names no combo box: the text is set for the class, and opening the page
    // again sets the same function once more.
    zuq::platform::windows::ComboBoxImpl::vFuncPopupMenuSortStringSet([] { return std::string("Sorted"); });
    if (auto combo = make<zuq::ui::ComboBox>(page, hwnd, "ComboBox", s_dropDownList, {10, 86, 200, 200}, 106))
    {
        auto& box = *combo->comboBoxInterface();
        // Sorting is switched on before the items go in. "apple" occurs twice and "Apricot" is
        // capitalised, so the list contains both equal texts and mixed case.
        box.activateSorting(true);
        box.addItems({"pear", "apple", "plum", "apple", "peach", "Apricot", "banana", "blueberry"}, false);
        // A weak pointer: the combo box owns its handlers.
        combo->selectionConfirmedEvent.add(
            [show, weak = std::weak_ptr(combo)](auto&, std::size_t index)
            {
                // The text is looked up with the index the event brings, which needs the living
                // control; once that is gone the event passes without a line.
                if (auto const combo = weak.lock())
                    show("combo box: item " + std::to_string(index) + " \"" +
                         combo->comboBoxInterface()->getItem(index) + "\" chosen");
            });
    }
    if (auto list = make<zuq::ui::ListBox>(page, hwnd, "ListBox", 1, {220, 86, 160, 110}, 107))
    {
        list->listBoxInterface()->addItems({"one", "two", "three", "four", "five", "six"}, true);
        list->selectionChangedEvent.add([show](auto&, std::size_t index)
                                        { show("list box: row " + std::to_string(index) + " selected"); });
    }
}

void addTextControls(PageState& page, HWND hwnd, ShowEvent const& show)
{
    if (auto edit = make<zuq::ui::EditBox>(page, hwnd, "EditBox", s_multiLine, {10, 210, 200, 60}, 108))
    {
        edit->editBoxInterface()->vSetCueBanner("Type here", true);
        edit->textChangedEvent.add([show](auto&, std::string const& text)
                                   { show("edit box: \"" + text + "\""); });
    }
    if (auto picker =
            make<zuq::ui::DateTimePicker>(page, hwnd, "DateTimePicker", 0, {220, 210, 160, 23}, 109))
    {
        // A tm counts years from 1900 and months from 0, so tm_year becomes 126 and the untouched
        // month means January. Days count from 1, so tm_mday cannot stay at its zero.
        std::tm noon{};
        noon.tm_year = 2026 - 1900;
        noon.tm_mday = 1;
        noon.tm_hour = 12;
        picker->setDateTime(zuq::datetime::DateTime(noon));
    }
    if (auto html = make<zuq::ui::HtmlControl>(page, hwnd, "HtmlControl", 0, {10, 314, 370, 90}, 113))
        html->htmlControlInterface()->navigate("about:blank");
}

void addLinkAndFormula(PageState& page, HWND hwnd, ShowEvent const& show)
{
    if (auto link = make<zuq::ui::LinkControl>(page, hwnd, "LinkControl", 0, {10, 280, 200, 22}, 110,
                                               "Open the project's site"))
    {
        link->setURLPrefix("https://");
        link->setURL("example.org");
        // The gallery only reports the click; the address stays shut.
        link->openLinkEvent.add(
            [show](auto&)
            {
                // A fixed text, not read from the control: it has to change together with the
                // prefix and the URL set above.
                show("link clicked: https://example.org");
                return false;
            });
    }
    auto const label = make<zuq::ui::StaticControlBase>(page, hwnd, "StaticControl", 0, {220, 282, 160, 20},
                                                        111, "Resistance R with index x");
    // Stored in the page before its window is created, since the tip has to outlive this function.
    // If the label is missing, the condition below stops before Create.
    page.formulaTip = std::make_unique<zuq::platform::windows::ToolTip>();
    if (label && page.formulaTip->Create(CWnd::FromHandle(hwnd)))
    {
        // The Win32 calls need the native handle. SS_NOTIFY is joined to the styles read back, so
        // the label's other styles stay, and it is set before the label becomes a tool of the tip.
        HWND const labelWindow = WindowHandle::hWndFromHandle(label->getInterface().getWindowHandle());
        // A static control passes the mouse through unless it notifies.
        SetWindowLongPtrW(labelWindow, GWL_STYLE, GetWindowLongPtrW(labelWindow, GWL_STYLE) | SS_NOTIFY);
        page.formulaTip->AddTool(CWnd::FromHandle(labelWindow), L"[formula1]Rx");
    }
}

// Four quarters of a 32-pixel square in four colours.
zuq::Image makeQuarteredImage()
{
    // Matches the 32 by 32 placement of the image control. That placement grows with the DPI,
    // while the bitmap keeps its 32 pixels.
    constexpr unsigned side = 32;
    zuq::attr::Colour const colours[] = {{200, 40, 40}, {40, 160, 60}, {40, 80, 200}, {230, 190, 30}};
    zuq::Image image;
    image.pImageInterface()->boCreateBitmap(side, side);
    // The colour index is 2 for the second half in y plus 1 for the second half in x. At x = 20, y
    // = 5 it is 0 + 1 = 1, the green; at x = 20, y = 20 it is 2 + 1 = 3, the yellow.
    for (unsigned y = 0; y < side; ++y)
        for (unsigned x = 0; x < side; ++x)
            image.pImageInterface()->boPixelSet(x, y,
                                                colours[(y < side / 2 ? 0 : 2) + (x < side / 2 ? 0 : 1)]);
    return image;
}

// Right of a vertical splitter: an image, an owner-drawn box, a trackbar
// and a spin control.
void addDrawnAndRangeControls(PageState& page, HWND hwnd, ShowEvent const& show)
{
    // The splitter covers x from 388 to 399, between the left controls, which end at 380, and the
    // right ones, which start at 410. It ends at 10 + 394 = 404, level with the HTML control (314
    // + 90).
    if (auto splitter =
            make<zuq::ui::SplitterControl>(page, hwnd, "SplitterControl", 0, {388, 10, 11, 394}, 114))
        splitter->setOrientation(static_cast<int>(zuq::ui::SplitterOrientation::vertical));
    if (auto image = make<zuq::ui::ImageControl>(page, hwnd, "ImageControl", 0, {410, 10, 32, 32}, 115))
        image->imageControlInterface()->setImage(makeQuarteredImage());
    // This id ties the steps together: the placeholder carries it as its child id, and
    // createInPlaceOf is given it. The placeholder has no WS_VISIBLE, so it does not show up by
    // itself.
    constexpr int ownerDrawId = 116;
    // The owner-draw window takes the place of a placeholder the dialog knows.
    HWND const placeholder =
        CreateWindowExW(0, WC_STATICW, L"", WS_CHILD, scaled(460), scaled(10), scaled(170), scaled(60), hwnd,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ownerDrawId)), nullptr, nullptr);
    // Has to come before createInPlaceOf, which receives the dialog and the id but not the window.
    page.dialog->addDialogControl(WindowHandle(placeholder));
    // This control does not pass through make, so showing it and keeping a reference in the page
    // are done by hand below.
    auto drawn = std::make_shared<zuq::ui::OwnerDrawControl>();
    if (drawn->createInPlaceOf(page.dialog, ownerDrawId))
    {
        drawn->paintEvent.add(
            [](auto&, zuq::ui::DeviceContext& dc)
            {
                // The values run left, right, top, bottom and leave a margin of 8 in the 170 by 60
                // area: 170 - 8 = 162 and 60 - 8 = 52. A change to the placeholder's size has to
                // be repeated here.
                zuq::ui::Rectangle const box{scaled(8), scaled(162), scaled(8), scaled(52)};
                dc.drawFilledRectangle({250, 235, 200}, box);
                dc.drawOutlinedRectangle({120, 90, 40}, box);
                return true;
            });
        drawn->getInterface().show(true);
        page.controls.push_back(drawn);
    }
    if (auto track = make<zuq::ui::Trackbar>(page, hwnd, "Trackbar", 0, {410, 86, 220, 32}, 117))
    {
        // The range is set before the position, so that 40 falls within known limits; a tick
        // frequency of 10 divides the range into ten steps.
        auto& bar = *track->trackbarInterface();
        bar.setMinMaxPositionRange(0, 100);
        bar.setTickMarkMode(zuq::ui::TrackbarTickMarkMode::all);
        bar.setTickFrequency(10);
        bar.setPosition(40);
        track->endTrackEvent.add([show](auto&, unsigned position)
                                 { show("trackbar: " + std::to_string(position)); });
    }
    if (auto spin = make<zuq::ui::SpinControl>(page, hwnd, "SpinControl", 0, {410, 130, 20, 30}, 118))
        spin->stepEvent.add([show](auto&, bool down) { show(down ? "spin: down" : "spin: up"); });
}

} // namespace

// Returns null if the dialog window cannot be created. The new window is hidden, as the template
// has no WS_VISIBLE, so showing it is left to the caller.
HWND createControlsPage(
    HWND parent, HINSTANCE instance,
    ShowEvent showEvent) // NOLINT(performance-unnecessary-value-param): a PageFactory, as every page
{
    PageState page;
    page.dialog = std::make_shared<zuq::ui::Dialog>();
    // The announcement comes first because the creation call below already sends messages to
    // iDialogCb before it returns.
    galleryFactory().announceDialog(page.dialog);
    EmptyDialogTemplate dialogTemplate{};
    // DS_CONTROL makes the dialog work as part of a parent dialog, so that the keyboard can move
    // between its controls and the parent's.
    dialogTemplate.header.style = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_SETFONT;
    HWND const hwnd = CreateDialogIndirectParamW(instance, &dialogTemplate.header, parent,
                                                 &zuq::platform::windows::DialogCallback::iDialogCb, 0);
    if (hwnd == nullptr)
        return nullptr;
    // The template leaves the size at zero, so the page takes the parent's client area here, once.
    // No repaint is asked for, as the window is still hidden.
    RECT client{};
    GetClientRect(parent, &client);
    MoveWindow(hwnd, 0, 0, client.right, client.bottom, FALSE);
    page.dialog->attach(WindowHandle(hwnd));
    addButtons(page, hwnd, showEvent);
    addLists(page, hwnd, showEvent);
    addTextControls(page, hwnd, showEvent);
    addLinkAndFormula(page, hwnd, showEvent);
    addDrawnAndRangeControls(page, hwnd, showEvent);
    // Captures the handle and not the page: the local is moved from below and ends with this
    // function, so a reference to it would dangle.
    page.dialog->destroyedEvent.add(
        [hwnd](auto&)
        {
            galleryFactory().forgetDialog(hwnd);
            livePages().erase(hwnd);
        });
    // Comes after the add functions, which fill the local by reference. The move passes on the
    // pointers, so the dialog and the controls stay at their addresses.
    livePages()[hwnd] = std::move(page);
    return hwnd;
}

} // namespace zuq::gallery
