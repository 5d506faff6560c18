// The single rule that tells which kind of window a native window is.
#include "Platform/Windows/Window/WindowHandle.h"

#include "Core/String/String.h"

#include <string_view>

namespace zuq::platform::windows
{
namespace
{

using zuq::str::CaseLevel;
using zuq::ui::WindowClass;

// GetClassNameW reads at most 31 characters; longer names are cut.
constexpr int s_classNameLength = 32;
constexpr LONG_PTR s_styleTypeMask = 0x1F;

bool sameName(std::wstring_view a, std::wstring_view b)
{
    return zuq::str::compare(a, b, CaseLevel::insensitive) == 0;
}

// A prefix counts only when the name is strictly longer than it.
bool hasPrefix(std::wstring_view name, std::wstring_view prefix)
{
    return name.size() > prefix.size() && zuq::str::startsWith(name, prefix, CaseLevel::insensitive);
}

WindowClass buttonClass(LONG_PTR style)
{
    switch (style & s_styleTypeMask)
    {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return WindowClass::pushButton;
    case BS_SPLITBUTTON:
    case BS_DEFSPLITBUTTON: return WindowClass::splitButton;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return WindowClass::radioButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return WindowClass::checkBox;
    case BS_GROUPBOX: return WindowClass::groupBox;
    default: return WindowClass::other;
    }
}

struct NamedClass
{
    wchar_t const* name;
    WindowClass windowClass;
};

constexpr NamedClass s_plainClasses[] = {
    {L"ListBox", WindowClass::listBox},
    {L"SysListView32", WindowClass::listControl},
    {L"SysTreeView32", WindowClass::treeControl},
    {L"SysHeader32", WindowClass::header},
    {L"ComboBox", WindowClass::comboBox},
    {L"OwnerDrawControl", WindowClass::ownerDrawControl},
    {L"SplitterControl", WindowClass::splitter},
    {L"msctls_updown32", WindowClass::spin},
    {L"SysDateTimePick32", WindowClass::dateTimePicker},
    {L"msctls_trackbar32", WindowClass::trackbar},
    {L"SysTabControl32", WindowClass::tabControl},
};

// The class names that our MFC layer's windows are registered under.
constexpr NamedClass s_mfcPrefixes[] = {
    {L"Afx:ControlBar:", WindowClass::dialog},
    {L"Afx:PropList:", WindowClass::propertyGrid},
    {L"AfxFrameOrView", WindowClass::view},
    {L"Afx:ToolBar", WindowClass::toolBar},
};

} // namespace

WindowClass WindowHandle::getWindowClass() const
{
    if (m_hwnd == nullptr)
        return WindowClass::other;
    wchar_t buffer[s_classNameLength] = {};
    GetClassNameW(m_hwnd, buffer, s_classNameLength);
    std::wstring_view const name(buffer);
    LONG_PTR const style = GetWindowLongPtrW(m_hwnd, GWL_STYLE);

    if (sameName(name, L"#32770"))
        return WindowClass::dialog;
    if (sameName(name, L"Button"))
    {
        WindowClass const button = buttonClass(style);
        return button == WindowClass::other && isLinkControlWindow(m_hwnd) ? WindowClass::linkControl
                                                                           : button;
    }
    if (sameName(name, L"Edit"))
        return WindowClass::editBox;
    if (sameName(name, L"Static"))
    {
        auto const type = style & s_styleTypeMask;
        return type == SS_OWNERDRAW || type == SS_BITMAP ? WindowClass::image : WindowClass::staticText;
    }
    for (auto const& entry : s_plainClasses)
    {
        if (sameName(name, entry.name))
            return entry.windowClass;
    }
    for (auto const& entry : s_mfcPrefixes)
    {
        if (hasPrefix(name, entry.name))
            return entry.windowClass;
    }
    return isMdiFrameWindow(m_hwnd) ? WindowClass::applicationWindow : WindowClass::other;
}

} // namespace zuq::platform::windows
