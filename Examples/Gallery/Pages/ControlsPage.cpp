#include "Pages/ControlsPage.h"

#include "GalleryFactory.h"

#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxImpl.h"
#include "Platform/Windows/Window/Controls/ToolTip/ToolTip.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/CheckBox.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/DateTimePicker.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Controls/HtmlControl.h"
#include "Ui/Controls/LinkControl.h"
#include "Ui/Controls/ListBox.h"
#include "Ui/Controls/SplitButton.h"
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

constexpr unsigned s_visible = Flags::visible | Flags::tabStop;
constexpr unsigned s_dropDownList = 1; // class style of a drop-down list combo box
constexpr unsigned s_multiLine = 8;    // class style of a multi-line edit box

// An empty child dialog: no menu, class or title after the header.
struct EmptyDialogTemplate
{
    DLGTEMPLATE header;
    WORD menu = 0, windowClass = 0, title = 0;
};

struct PageState
{
    std::shared_ptr<zuq::ui::Dialog> dialog;
    std::vector<std::shared_ptr<zuq::ui::Window>> controls;
    std::unique_ptr<zuq::platform::windows::ToolTip> formulaTip;
};

std::map<HWND, PageState>& livePages()
{
    static std::map<HWND, PageState> s_pages;
    return s_pages;
}

template<typename T>
std::shared_ptr<T> make(PageState& page, HWND parent, char const* className, unsigned classStyle,
                        zuq::ui::WindowPlacement const& placement, int id, std::string const& text = {})
{
    auto control = std::make_shared<T>();
    WindowHandle const parentHandle(parent);
    control->setOwner(page.dialog);
    if (!control->create(&parentHandle, className, s_visible, classStyle, placement, id))
        return nullptr;
    if (!text.empty())
        control->getInterface().setText(text);
    // The dialog lends its children its default font.
    page.dialog->getInterface().setChildWindowDefaultFont(control->getInterface());
    page.controls.push_back(control);
    return control;
}

void addButtons(PageState& page, HWND hwnd, ShowEvent const& show)
{
    if (auto push = make<zuq::ui::Button>(page, hwnd, "Button", 0, {10, 10, 100, 26}, 101, "Push me"))
        push->clickedEvent.add([show](auto&) { show("button clicked"); });
    if (auto check = make<zuq::ui::CheckBox>(page, hwnd, "CheckBox", 0, {120, 10, 110, 26}, 102, "Check me"))
        check->checkStateChangedEvent.add(
            [show](auto&, zuq::ui::CheckState state)
            { show(state == zuq::ui::CheckState::checked ? "check box checked" : "check box unchecked"); });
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
    zuq::platform::windows::ComboBoxImpl::vFuncPopupMenuSortStringSet([] { return std::string("Sorted"); });
    if (auto combo = make<zuq::ui::ComboBox>(page, hwnd, "ComboBox", s_dropDownList, {10, 86, 200, 200}, 106))
    {
        auto& box = *combo->comboBoxInterface();
        box.activateSorting(true);
        box.addItems({"pear", "apple", "plum", "apple", "peach", "Apricot", "banana", "blueberry"}, false);
        // A weak pointer: the combo box owns its handlers.
        combo->selectionConfirmedEvent.add(
            [show, weak = std::weak_ptr(combo)](auto&, std::size_t index)
            {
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
            make<zuq::ui::DateTimePicker>(page, hwnd, "DateTimePicker", 0, {220, 210, 160, 26}, 109))
    {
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
                show("link clicked: https://example.org");
                return false;
            });
    }
    auto const label = make<zuq::ui::StaticControlBase>(page, hwnd, "StaticControl", 0, {220, 282, 160, 20},
                                                        111, "Resistance R with index x");
    page.formulaTip = std::make_unique<zuq::platform::windows::ToolTip>();
    if (label && page.formulaTip->Create(CWnd::FromHandle(hwnd)))
    {
        HWND const labelWindow = WindowHandle::hWndFromHandle(label->getInterface().getWindowHandle());
        // A static control passes the mouse through unless it notifies.
        SetWindowLongPtrW(labelWindow, GWL_STYLE, GetWindowLongPtrW(labelWindow, GWL_STYLE) | SS_NOTIFY);
        page.formulaTip->AddTool(CWnd::FromHandle(labelWindow), L"[formula1]Rx");
    }
}

} // namespace

HWND createControlsPage(HWND parent, HINSTANCE instance, ShowEvent showEvent)
{
    PageState page;
    page.dialog = std::make_shared<zuq::ui::Dialog>();
    galleryFactory().announceDialog(page.dialog);
    EmptyDialogTemplate dialogTemplate{};
    dialogTemplate.header.style = WS_CHILD | WS_VISIBLE | DS_CONTROL;
    HWND const hwnd = CreateDialogIndirectParamW(instance, &dialogTemplate.header, parent,
                                                 &zuq::platform::windows::DialogCallback::iDialogCb, 0);
    if (hwnd == nullptr)
        return nullptr;
    RECT client{};
    GetClientRect(parent, &client);
    MoveWindow(hwnd, 0, 0, client.right, client.bottom, FALSE);
    page.dialog->attach(WindowHandle(hwnd));
    addButtons(page, hwnd, showEvent);
    addLists(page, hwnd, showEvent);
    addTextControls(page, hwnd, showEvent);
    addLinkAndFormula(page, hwnd, showEvent);
    page.dialog->destroyedEvent.add(
        [hwnd](auto&)
        {
            galleryFactory().forgetDialog(hwnd);
            livePages().erase(hwnd);
        });
    livePages()[hwnd] = std::move(page);
    return hwnd;
}

} // namespace zuq::gallery
