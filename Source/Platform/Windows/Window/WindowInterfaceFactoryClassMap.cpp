// The class map: user-interface class names to Win32 classes and styles,
// and the creation of native windows from it.
#include "Platform/Windows/Window/WindowInterfaceFactory.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/HtmlControl/HtmlControlImpl.h"
#include "Platform/Windows/Window/Controls/LinkControl/LinkControlImpl.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"

#include <typeinfo>

namespace zuq::platform::windows
{
namespace
{

bool hasBit(unsigned classStyle, unsigned bit)
{
    return (classStyle & (1u << bit)) != 0;
}

// Bits 0, 1, 2: left, centre, right (the first set bit wins; left by default).
DWORD alignment(unsigned classStyle, DWORD left, DWORD centre, DWORD right)
{
    if (hasBit(classStyle, 0))
        return left;
    if (hasBit(classStyle, 1))
        return centre;
    if (hasBit(classStyle, 2))
        return right;
    return left;
}

WindowStyles staticStyles(unsigned classStyle)
{
    return {alignment(classStyle, SS_LEFT, SS_CENTER, SS_RIGHT), 0};
}

WindowStyles editStyles(unsigned classStyle)
{
    DWORD style = alignment(classStyle, ES_LEFT, ES_CENTER, ES_RIGHT) | ES_AUTOHSCROLL | WS_TABSTOP;
    if (hasBit(classStyle, 3))
        style |= ES_MULTILINE | ES_AUTOVSCROLL;
    if (hasBit(classStyle, 5))
        style |= ES_READONLY;
    return {style, WS_EX_CLIENTEDGE};
}

WindowStyles comboStyles(unsigned classStyle)
{
    DWORD style = (hasBit(classStyle, 2) ? CBS_OWNERDRAWFIXED : CBS_HASSTRINGS) | WS_VSCROLL;
    if (hasBit(classStyle, 1))
        style |= CBS_DROPDOWN;
    else if (hasBit(classStyle, 0))
        style |= CBS_DROPDOWNLIST;
    return {style, 0};
}

WindowStyles listControlStyles(unsigned classStyle)
{
    bool const ownerDrawnReport = !hasBit(classStyle, 2);
    DWORD style = ownerDrawnReport ? LVS_REPORT | LVS_OWNERDRAWFIXED : 0;
    if (hasBit(classStyle, 1))
        style = ownerDrawnReport ? LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_EDITLABELS : LVS_EDITLABELS;
    if (hasBit(classStyle, 3))
        style |= LVS_SINGLESEL;
    return {style, hasBit(classStyle, 0) ? DWORD{WS_EX_DLGMODALFRAME} : 0};
}

WindowStyles treeStyles(unsigned classStyle)
{
    DWORD style = 0;
    DWORD const bits[] = {TVS_CHECKBOXES, TVS_HASLINES, TVS_LINESATROOT, TVS_HASBUTTONS, TVS_SHOWSELALWAYS};
    for (unsigned bit = 0; bit < std::size(bits); ++bit)
        style |= hasBit(classStyle, bit) ? bits[bit] : 0;
    return {style, 0};
}

WindowStyles listBoxStyles(unsigned classStyle)
{
    DWORD style = LBS_NOINTEGRALHEIGHT;
    if (hasBit(classStyle, 0))
    {
        assert::check(!hasBit(classStyle, 1),
                      "List box can't both disable selection and support multiple select");
        style |= LBS_EXTENDEDSEL;
    }
    else if (hasBit(classStyle, 1))
    {
        style |= LBS_NOSEL;
    }
    style |= hasBit(classStyle, 2) ? LBS_OWNERDRAWFIXED : LBS_HASSTRINGS;
    return {style, 0};
}

std::function<WindowStyles(unsigned)> fixed(DWORD style)
{
    return [style](unsigned) { return WindowStyles{style, 0}; };
}

// The creators receive the extended style but do not pass it on.
std::unique_ptr<WindowHandle> createHtmlControl(DWORD style, DWORD, zuq::ui::WindowPlacement const& placement,
                                                HWND parent, int id)
{
    return HtmlControlImpl::create(style, &placement, CWnd::FromHandle(parent), static_cast<UINT>(id));
}

std::unique_ptr<WindowHandle> createLinkControl(DWORD style, DWORD, zuq::ui::WindowPlacement const& placement,
                                                HWND parent, int id)
{
    return LinkControlImpl::pCreate(style, placement.x, placement.y, static_cast<int>(placement.width),
                                    static_cast<int>(placement.height), parent, id);
}

std::unique_ptr<WindowHandle>
createPropertyGridControl(DWORD style, DWORD, zuq::ui::WindowPlacement const& placement, HWND parent, int id)
{
    return PropertyGridControlImpl::create(style, placement, parent, static_cast<UINT>(id));
}

struct CreationFlag
{
    unsigned flag;
    DWORD style;
};

constexpr CreationFlag s_creationFlags[] = {
    {zuq::ui::details::WindowInterfaceFactory::visible, WS_VISIBLE},
    {zuq::ui::details::WindowInterfaceFactory::disabled, WS_DISABLED},
    {zuq::ui::details::WindowInterfaceFactory::border, WS_BORDER},
    {zuq::ui::details::WindowInterfaceFactory::group, WS_GROUP},
    {zuq::ui::details::WindowInterfaceFactory::tabStop, WS_TABSTOP},
};

} // namespace

void WindowInterfaceFactory::vClassMapInit() const
{
    if (!assert::check(m_classNameMap.empty(), "m_classNameMap already initialised."))
        return;
    m_classNameMap = {
        {"StaticControl", {L"Static", staticStyles, {}}},
        {"EditBox", {L"Edit", editStyles, {}}},
        {"Button", {L"Button", fixed(BS_PUSHBUTTON), {}}},
        {"SplitButton", {L"Button", fixed(BS_SPLITBUTTON), {}}},
        {"CheckBox", {L"Button", fixed(BS_AUTOCHECKBOX), {}}},
        {"RadioButton", {L"Button", fixed(BS_AUTORADIOBUTTON), {}}},
        {"ComboBox", {L"ComboBox", comboStyles, {}}},
        {"ListControl", {L"SysListView32", listControlStyles, {}}},
        {"TreeControl", {L"SysTreeView32", treeStyles, {}}},
        {"ListBox", {L"ListBox", listBoxStyles, {}}},
        {"OwnerDrawControl", {L"OwnerDrawControl", fixed(WS_BORDER), {}}},
        {"ImageControl", {L"Static", fixed(SS_OWNERDRAW), {}}},
        {"GroupBox", {L"Button", fixed(BS_GROUPBOX), {}}},
        {"SpinControl", {L"msctls_updown32", fixed(WS_TABSTOP), {}}},
        {"DateTimePicker", {L"SysDateTimePick32", {}, {}}},
        {"SplitterControl", {L"SplitterControl", fixed(0), {}}},
        {"LinkControl", {std::wstring(), fixed(WS_TABSTOP), createLinkControl}},
        {"Trackbar", {L"msctls_trackbar32", fixed(WS_TABSTOP), {}}},
        {"HtmlControl", {std::wstring(), fixed(WS_BORDER | WS_TABSTOP), createHtmlControl}},
        {"PropertyGridControl", {std::wstring(), fixed(WS_BORDER | WS_TABSTOP), createPropertyGridControl}},
    };
}

std::unique_ptr<zuq::ui::WindowHandle>
WindowInterfaceFactory::createWindow(std::shared_ptr<zuq::ui::Window> const& uiWindow,
                                     zuq::ui::WindowHandle const* parent, std::string const& className,
                                     unsigned flags, unsigned classStyle,
                                     zuq::ui::WindowPlacement const& placement, int id)
{
    if (m_secondary)
    {
        if (auto handle =
                m_secondary->createWindow(uiWindow, parent, className, flags, classStyle, placement, id))
            return handle;
    }
    if (m_classNameMap.empty())
        vClassMapInit();
    auto const entry = m_classNameMap.find(className);
    if (!assert::check(entry != m_classNameMap.end(), "Unknown window class."))
        return nullptr;
    if (!assert::check(parent == nullptr || typeid(*parent) == typeid(WindowHandle),
                       "Parent window handle must be a platform::windows::WindowHandle."))
        return nullptr;
    if (!assert::check(m_programInstance != nullptr, "Program instance not set."))
        return nullptr;

    DWORD style = 0;
    for (auto const& creation : s_creationFlags)
        style |= (flags & creation.flag) != 0 ? creation.style : 0;
    HWND parentHwnd = nullptr;
    if (parent != nullptr)
    {
        parentHwnd = static_cast<WindowHandle const*>(parent)->get();
        assert::check(parent->isValid(), "Parent window given, but not attached to a window");
        if ((flags & popup) != 0)
        {
            style |= WS_POPUP | WS_THICKFRAME;
            id = 0;
        }
        else
        {
            style |= WS_CHILD;
        }
    }
    ClassInfo const& info = entry->second;
    WindowStyles const styles = info.styles ? info.styles(classStyle) : WindowStyles{};
    style |= styles.style;
    DWORD const exStyle = styles.exStyle | WS_EX_NOPARENTNOTIFY;

    std::unique_ptr<WindowHandle> handle;
    if (info.creator)
    {
        handle = info.creator(style, exStyle, placement, parentHwnd, id);
    }
    else
    {
        HWND const hwnd = CreateWindowExW(
            exStyle, info.className.c_str(), L"", style, placement.x, placement.y,
            static_cast<int>(placement.width), static_cast<int>(placement.height), parentHwnd,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), m_programInstance, uiWindow.get());
        handle = std::make_unique<WindowHandle>(hwnd);
    }
    assert::check(handle != nullptr && handle->isValid(), "Unable to create window.");
    return handle;
}

} // namespace zuq::platform::windows
