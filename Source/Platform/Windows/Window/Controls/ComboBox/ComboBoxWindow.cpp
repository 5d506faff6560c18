// The combo box's window-level operations: selection by text, widths and
// heights, style, the edit part and the filter's keyboard hook.
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxMessages.h"
#include "Platform/Windows/Window/Controls/Utils/WidthOfLongestString.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/EditBox.h"

#include <cmath>
#include <cstdlib>

namespace zuq::platform::windows
{

using namespace combobox;

namespace
{

// The three kinds are the values 1, 2 and 3 in the same two bits, so they are compared after
// masking and not tested as flags.
constexpr LONG_PTR kindMask = 0x3; // CBS_SIMPLE, CBS_DROPDOWN, CBS_DROPDOWNLIST
constexpr int standardDpi = 96;
constexpr double extraItemPixelsAtStandardDpi = 3.0;
// CB_SETITEMHEIGHT: -1 is the selection field, 0 the list's items.
constexpr WPARAM selectionField = static_cast<WPARAM>(-1);
constexpr WPARAM listItems = 0;
// GetKeyState reports "down" in the high bit; the low bit is the toggle state and must not count.
constexpr SHORT keyDownBit = static_cast<SHORT>(0x8000);

} // namespace

bool ComboBoxImpl::resetSelection(WindowHandle const& handle)
{
    if (!attached(handle))
        return false;
    // CB_SETCURSEL answers CB_ERR for -1 even when it worked, so its answer says nothing about
    // success.
    send(handle, CB_SETCURSEL, static_cast<WPARAM>(-1));
    return true;
}

bool ComboBoxImpl::selectItem(WindowHandle const& handle, std::string_view text)
{
    if (!attached(handle))
        return false;
    auto const wide = zuq::str::toUtf16(text);
    // The search begins after item 0 and wraps round, so item 0 is looked at last: with equal
    // texts at 0 and 2, item 2 is found.
    auto const found = send(handle, CB_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    if (found < 0)
        return false;
    // CB_SELECTSTRING selects the first item that begins with the text
    // after its start: starting just before the exact match finds it first.
    auto start = found;
    // An exact match at 4 starts the search from 3. A match at 0 has nothing before it, so in a
    // box of 5 the start is 4, the last item, and the search wraps to 0.
    if (start == 0)
        start = send(handle, CB_GETCOUNT);
    return send(handle, CB_SELECTSTRING, static_cast<WPARAM>(start - 1),
                reinterpret_cast<LPARAM>(wide.c_str())) != CB_ERR;
}

void ComboBoxImpl::setWidthInPixelsOfDroppedListBox(WindowHandle const& handle, std::size_t width)
{
    // This is a minimum: the dropped list does not get narrower than the combo box itself.
    if (attached(handle))
        send(handle, CB_SETDROPPEDWIDTH, width);
}

void ComboBoxImpl::setScrollableWidthInPixelsOfDroppedListBox(WindowHandle const& handle, std::size_t width)
{
    if (attached(handle))
        send(handle, CB_SETHORIZONTALEXTENT, width);
}

void ComboBoxImpl::setScrollableOfDroppedListBoxFromContent(WindowHandle const& handle)
{
    if (!attached(handle))
        return;
    int const width = utils::WidthOfLongestString<ComboBoxImpl>::iWidthGet(handle.get());
    // A width of 0 leaves the earlier scrollable width in place.
    if (width != 0)
        send(handle, CB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width));
}

void ComboBoxImpl::setHeightInPixels(WindowHandle const& handle, std::size_t height)
{
    if (!attached(handle))
        return;
    // The selection field and the list items have separate heights, so one message alone would
    // leave them different.
    send(handle, CB_SETITEMHEIGHT, selectionField, static_cast<LPARAM>(height));
    send(handle, CB_SETITEMHEIGHT, listItems, static_cast<LPARAM>(height));
}

unsigned ComboBoxImpl::getStyle(WindowHandle const& handle)
{
    // Tests the handle directly, so an unattached one gives 0 without an assertion.
    if (!handle.isValid())
        return 0;
    using Style = zuq::ui::ComboBoxInterface::Style;
    // CBS_SIMPLE has no value of its own here and is reported as dropDown.
    unsigned style = isDropListCombo(handle.get()) ? Style::dropDownList : Style::dropDown;
    if (hasStyle(handle, CBS_OWNERDRAWFIXED))
        style |= Style::ownerDrawn;
    return style;
}

bool ComboBoxImpl::boOwnerDraw(WindowHandle const& handle)
{
    return handle.isValid() && hasStyle(handle, CBS_OWNERDRAWFIXED);
}

bool ComboBoxImpl::isDropListCombo(HWND hwnd)
{
    return (GetWindowLongPtrW(hwnd, GWL_STYLE) & kindMask) == CBS_DROPDOWNLIST;
}

bool ComboBoxImpl::isDropDownCombo(HWND hwnd)
{
    // True for the kinds with an edit part, CBS_SIMPLE and CBS_DROPDOWN. A style of 0 passes too,
    // so the window has to be a combo box already.
    return (GetWindowLongPtrW(hwnd, GWL_STYLE) & kindMask) < CBS_DROPDOWNLIST;
}

std::optional<std::size_t> ComboBoxImpl::getSelectedIndex(WindowHandle const& handle)
{
    // The answer is a position in the box as shown; under sorting it must be mapped before it is
    // used as an unsorted index.
    auto const selection = send(handle, CB_GETCURSEL);
    if (selection == CB_ERR)
        return std::nullopt;
    return static_cast<std::size_t>(selection);
}

void ComboBoxImpl::adjustItemHeightAccordingToDPIScale(zuq::ui::WindowHandle const& uiHandle)
{
    HWND const hwnd = WindowHandle::hWndFromHandle(uiHandle);
    if (hwnd == nullptr || (GetWindowLongPtrW(hwnd, GWL_STYLE) & CBS_OWNERDRAWFIXED) == 0)
        return;
    int const dpi = GetDeviceCaps(WindowDc(nullptr).get(), LOGPIXELSX);
    // At 96 dpi the height the box already has is kept.
    if (dpi == standardDpi)
        return;
    auto const font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    LOGFONTW logFont{};
    // WM_GETFONT answers null when the control uses the system font; with no font to measure, the
    // height stays as it is.
    if (font == nullptr || GetObjectW(font, sizeof(logFont), &logFont) == 0)
        return;
    // Scales the 3 pixels with the resolution: 144 dpi gives 4.5, rounded to 5, and 120 dpi gives
    // 3.75, rounded to 4.
    auto const extra = static_cast<int>(std::lround(dpi * extraItemPixelsAtStandardDpi / standardDpi));
    // lfHeight is negative when it states the character height, so only its size counts: -18 at
    // 144 dpi gives 18 + 5 = 23.
    auto const height = static_cast<LPARAM>(std::abs(logFont.lfHeight)) + extra;
    SendMessageW(hwnd, CB_SETITEMHEIGHT, selectionField, height);
    SendMessageW(hwnd, CB_SETITEMHEIGHT, listItems, height);
}

bool ComboBoxImpl::boAttachToEditBox(zuq::ui::WindowHandle const& uiHandle,
                                     std::shared_ptr<zuq::ui::EditBox>& editBox)
{
    if (!assert::check(uiHandle.isValid(), "Not attached to a combo box control"))
        return false;
    HWND const hwnd = WindowHandle::hWndFromHandle(uiHandle);
    // A drop-down list has no edit control to attach to.
    if (hwnd == nullptr || isDropListCombo(hwnd))
        return false;
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is filled in first.
    info.cbSize = sizeof(info);
    if (!GetComboBoxInfo(hwnd, &info) || info.hwndItem == nullptr)
        return false;
    // Reached only after every check has passed, so the caller's pointer is unchanged when the
    // answer is false.
    editBox = std::make_shared<zuq::ui::EditBox>();
    editBox->attach(WindowHandle(info.hwndItem), false);
    return true;
}

std::optional<LRESULT> ComboBoxImpl::onPreprocessMessage(UINT message, WPARAM wParam, LPARAM,
                                                         ComboBoxData const& data)
{
    auto* const filterer = filtererOf(data);
    // The cheap tests come first, so the control is asked for its dropped state only for a
    // character in a box with a filter. No value means the message takes its usual way.
    if (message != WM_CHAR || filterer == nullptr || send(data, CB_GETDROPPEDSTATE) == 0)
        return std::nullopt;
    // Characters typed with Ctrl held, such as the code 1 from Ctrl+A, are not filter text. They
    // are still answered below, so the control does not get them either.
    if ((GetKeyState(VK_CONTROL) & keyDownBit) == 0)
        filterer->onCharacterKeyPressed(static_cast<std::size_t>(wParam));
    return LRESULT{0};
}

} // namespace zuq::platform::windows
