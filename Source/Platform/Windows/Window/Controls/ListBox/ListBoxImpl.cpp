#include "Platform/Windows/Window/Controls/ListBox/ListBoxImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/Utils/WidthOfLongestString.h"

#include <commctrl.h>

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

bool attached(WindowHandle const& handle)
{
    return assert::check(handle.isValid(), "Not attached to a list box control");
}

LRESULT send(WindowHandle const& handle, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendMessageW(handle.get(), message, wParam, lParam);
}

bool hasStyle(WindowHandle const& handle, LONG_PTR bits)
{
    return (GetWindowLongPtrW(handle.get(), GWL_STYLE) & bits) != 0;
}

std::size_t countOf(WindowHandle const& handle)
{
    return static_cast<std::size_t>(std::max<LRESULT>(0, send(handle, LB_GETCOUNT)));
}

bool inRange(WindowHandle const& handle, std::size_t index)
{
    return assert::check(index < countOf(handle), "Index out of range");
}

LRESULT addString(WindowHandle const& handle, std::string const& item)
{
    auto const text = zuq::str::toUtf16(item);
    return send(handle, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace

std::size_t ListBoxImpl::getItemCount(WindowHandle const& handle)
{
    return attached(handle) ? countOf(handle) : 0;
}

void ListBoxImpl::deleteAllItems(WindowHandle const& handle)
{
    if (attached(handle))
        send(handle, LB_RESETCONTENT);
}

bool ListBoxImpl::addItems(WindowHandle const& handle, std::vector<std::string> const& items, bool replace)
{
    if (!attached(handle))
        return false;
    if (replace)
        send(handle, LB_RESETCONTENT);
    // A box that refuses an item (LB_ERR, or LB_ERRSPACE without memory)
    // makes the whole call answer false; the others are still added.
    bool added = true;
    for (auto const& item : items)
    {
        auto const answer = addString(handle, item);
        added = answer != LB_ERR && answer != LB_ERRSPACE && added;
    }
    return added;
}

void ListBoxImpl::insertItem(WindowHandle const& handle, std::string const& item, std::size_t index)
{
    if (!attached(handle))
        return;
    auto const text = zuq::str::toUtf16(item);
    send(handle, LB_INSERTSTRING, static_cast<WPARAM>(static_cast<int>(index)),
         reinterpret_cast<LPARAM>(text.c_str()));
}

void ListBoxImpl::addItem(WindowHandle const& handle, std::string const& item)
{
    if (attached(handle))
        addString(handle, item);
}

bool ListBoxImpl::deleteItem(WindowHandle const& handle, std::size_t index)
{
    return attached(handle) && send(handle, LB_DELETESTRING, static_cast<WPARAM>(index)) != LB_ERR;
}

std::string ListBoxImpl::getItemString(WindowHandle const& handle, std::size_t index)
{
    if (!attached(handle) || !inRange(handle, index))
        return {};
    auto const length = send(handle, LB_GETTEXTLEN, static_cast<WPARAM>(index));
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    send(handle, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.find(L'\0'));
    return zuq::str::toUtf8(text);
}

void ListBoxImpl::setOwnerDrawItemCount(WindowHandle const& handle, std::size_t count)
{
    if (!attached(handle))
        return;
    if (!assert::check(boOwnerDraw(handle), "Not an owner draw list box"))
        return;
    send(handle, LB_RESETCONTENT);
    static wchar_t const empty[] = L"";
    for (std::size_t item = 0; item < count; ++item)
        send(handle, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(empty));
}

bool ListBoxImpl::isMultipleSelectionAllowed(WindowHandle const& handle)
{
    return attached(handle) && hasStyle(handle, LBS_EXTENDEDSEL);
}

std::size_t ListBoxImpl::getSelectedItemCount(WindowHandle const& handle)
{
    if (!attached(handle))
        return 0;
    if (!isMultipleSelectionAllowed(handle))
        return send(handle, LB_GETCURSEL) != LB_ERR ? 1 : 0;
    return static_cast<std::size_t>(std::max<LRESULT>(0, send(handle, LB_GETSELCOUNT)));
}

std::optional<std::size_t> ListBoxImpl::getSelectedItem(WindowHandle const& handle)
{
    if (!attached(handle))
        return std::nullopt;
    if (!assert::check(!isMultipleSelectionAllowed(handle),
                       "Use getSelectedItems() for multiple-selection list boxes."))
        return std::nullopt;
    auto const selected = send(handle, LB_GETCURSEL);
    if (selected == LB_ERR)
        return std::nullopt;
    return static_cast<std::size_t>(selected);
}

std::set<std::size_t> ListBoxImpl::getSelectedItems(WindowHandle const& handle)
{
    if (!attached(handle))
        return {};
    if (!assert::check(isMultipleSelectionAllowed(handle),
                       "Use getSelectedItem() for single-selection list boxes."))
        return {};
    auto const count = send(handle, LB_GETSELCOUNT);
    if (count < 1)
        return {};
    std::vector<int> rows(static_cast<std::size_t>(count));
    auto const got =
        send(handle, LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(rows.data()));
    rows.resize(static_cast<std::size_t>(std::clamp<LRESULT>(got, 0, count)));
    return {rows.begin(), rows.end()};
}

bool ListBoxImpl::selectItem(WindowHandle const& handle, std::size_t index)
{
    if (!attached(handle) || !inRange(handle, index))
        return false;
    if (!assert::check(!isMultipleSelectionAllowed(handle),
                       "Use addItemToSelect() for multiple-selection list boxes."))
        return false;
    // A box with LBS_MULTIPLESEL refuses LB_SETCURSEL.
    return send(handle, LB_SETCURSEL, static_cast<WPARAM>(index)) != LB_ERR;
}

bool ListBoxImpl::setItemSelectionState(WindowHandle const& handle, bool select, std::size_t index)
{
    if (!attached(handle) || !inRange(handle, index))
        return false;
    if (!assert::check(isMultipleSelectionAllowed(handle),
                       "Use selectItem() for single-selection list boxes."))
        return false;
    send(handle, LB_SETSEL, select ? TRUE : FALSE, static_cast<LPARAM>(index));
    return true;
}

bool ListBoxImpl::selectItemRange(WindowHandle const& handle, bool select, std::size_t first,
                                  std::size_t last)
{
    if (!attached(handle))
        return false;
    // LB_SELITEMRANGE packs both rows into 16 bits each; the extended message
    // takes full rows and selects when the first is not above the last, else
    // deselects.
    auto const low = std::min(first, last), high = std::max(first, last);
    if (!select && low == high)
        return send(handle, LB_SETSEL, FALSE, static_cast<LPARAM>(low)) != LB_ERR;
    auto const from = select ? low : high, to = select ? high : low;
    return send(handle, LB_SELITEMRANGEEX, static_cast<WPARAM>(from), static_cast<LPARAM>(to)) != LB_ERR;
}

bool ListBoxImpl::getItemFromPoint(WindowHandle const& handle, zuq::ui::Position const& position,
                                   std::size_t& item)
{
    if (!attached(handle))
        return false;
    auto const packed = MAKELPARAM(static_cast<WORD>(position.x), static_cast<WORD>(position.y));
    auto const answer = static_cast<DWORD>(send(handle, LB_ITEMFROMPOINT, 0, packed));
    item = LOWORD(answer);
    return HIWORD(answer) == 0;
}

void ListBoxImpl::setScrollableWidthInPixels(WindowHandle const& handle, std::size_t width)
{
    if (attached(handle))
        send(handle, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width));
}

void ListBoxImpl::setScrollableWidthFromContent(WindowHandle const& handle)
{
    if (!attached(handle))
        return;
    int const width = utils::WidthOfLongestString<ListBoxImpl>::iWidthGet(handle.get());
    if (width != 0)
        send(handle, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width));
}

bool ListBoxImpl::boOwnerDraw(WindowHandle const& handle)
{
    return attached(handle) && hasStyle(handle, LBS_OWNERDRAWFIXED);
}

} // namespace zuq::platform::windows
