#include "Platform/Windows/Window/Controls/ListControl/ListControlHeader.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlNotificationProcessor.h"

#include <algorithm>
#include <numeric>

namespace zuq::platform::windows
{

namespace
{
constexpr int headerTextRoom = 100;
}

ListControlHeader::ListControlHeader() = default;

ListControlHeader::~ListControlHeader() = default;

bool ListControlHeader::hasWindow() const
{
    return assert::check(hwnd() != nullptr, "Window handle not set.");
}

int ListControlHeader::itemCount() const
{
    return static_cast<int>(SendMessageW(hwnd(), HDM_GETITEMCOUNT, 0, 0));
}

void ListControlHeader::vItemSet(std::size_t, zuq::Image const&)
{
    assert::fail("Not implemented yet.");
}

void ListControlHeader::vItemSet(std::size_t, std::string const&, ItemAlignment, zuq::Image const*)
{
    assert::fail("Not implemented yet.");
}

void ListControlHeader::vItemOwnerDrawSet(std::size_t)
{
    assert::fail("Not implemented yet.");
}

void ListControlHeader::onColumnOrderChanged()
{
    if (!hasWindow())
        return;
    int const n = itemCount();
    if (n <= 0)
        return;
    std::vector<int> order(static_cast<std::size_t>(n));
    if (!assert::check(SendMessageW(hwnd(), HDM_GETORDERARRAY, n, reinterpret_cast<LPARAM>(order.data())) !=
                           0,
                       "Unable to fetch column order array."))
        return;
    m_order = std::move(order);
}

void ListControlHeader::onColumnsRebuilt()
{
    if (!hasWindow())
        return;
    int const n = std::max(0, itemCount());
    auto const count = static_cast<std::size_t>(n);
    if (m_visible.size() != count)
        m_visible.assign(count, true);
    if (count == 0)
        m_order.clear();
    else if (m_order.size() != count)
        onColumnOrderChanged();
    else
        SendMessageW(hwnd(), HDM_SETORDERARRAY, n, reinterpret_cast<LPARAM>(m_order.data()));
}

std::size_t ListControlHeader::getUnorderedColumnIndexFromOrdered(std::size_t position)
{
    if (hwnd() == nullptr)
        return position;
    if (!assert::check(position < m_order.size(), "Column order list not in sync with column count."))
        return position;
    return static_cast<std::size_t>(m_order[position]);
}

std::vector<std::size_t> ListControlHeader::getColumnOrder() const
{
    return std::vector<std::size_t>(m_order.begin(), m_order.end());
}

void ListControlHeader::setColumnOrder(std::vector<std::size_t> const& order)
{
    if (!hasWindow())
        return;
    // Only a permutation of the header's columns is handed on.
    std::vector<std::size_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    bool const permutation = static_cast<int>(order.size()) == itemCount() &&
                             std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() &&
                             (sorted.empty() || sorted.back() == sorted.size() - 1);
    if (!permutation)
        return;
    std::vector<int> wanted(order.begin(), order.end());
    if (SendMessageW(hwnd(), HDM_SETORDERARRAY, wanted.size(), reinterpret_cast<LPARAM>(wanted.data())))
        m_order = std::move(wanted);
    refreshParentWindow();
}

void ListControlHeader::restoreOriginalColumnLayout()
{
    if (!hasWindow())
        return;
    if (!m_order.empty())
    {
        std::vector<std::size_t> identity(m_order.size());
        std::iota(identity.begin(), identity.end(), std::size_t{0});
        setColumnOrder(identity);
    }
    if (auto const list =
            ListControlNotificationProcessor::listControlFromWindowHandle(WindowHandle(GetParent(hwnd()))))
    {
        int const n = std::max(0, itemCount());
        for (std::size_t column = 0; column < static_cast<std::size_t>(n); ++column)
        {
            bool const hiddenByDefault = isColumnHiddenByDefault(column);
            if (hiddenByDefault && isColumnVisible(column))
                list->hideColumn(column);
            else if (!hiddenByDefault && !isColumnVisible(column))
                list->showColumn(column);
        }
    }
    refreshParentWindow();
}

bool ListControlHeader::isUsingOriginalColumnLayout()
{
    for (std::size_t i = 0; i < m_order.size(); ++i)
        if (m_order[i] != static_cast<int>(i))
            return false;
    assert::check(hwnd() == nullptr || static_cast<int>(m_order.size()) == itemCount(),
                  "Column order list out of sync with column count.");
    for (std::size_t column = 0; column < m_visible.size(); ++column)
        if (m_visible[column] == isColumnHiddenByDefault(column))
            return false;
    return true;
}

bool ListControlHeader::isColumnVisible(std::size_t column) const
{
    return column >= m_visible.size() || m_visible[column];
}

void ListControlHeader::showOrHideColumn(ColumnVisibilityState state, std::size_t column, int width,
                                         std::optional<bool> const& sortAscending)
{
    if (!hasWindow() || !assert::check(column < m_visible.size(), "Column index out of range."))
        return;
    HDITEMW item{};
    switch (state)
    {
    case ColumnVisibilityState::show:
        m_visible[column] = true;
        item.mask = HDI_WIDTH | (sortAscending ? HDI_FORMAT : 0u);
        SendMessageW(hwnd(), HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item));
        item.cxy = width;
        if (sortAscending)
            item.fmt |= *sortAscending ? HDF_SORTUP : HDF_SORTDOWN;
        break;
    case ColumnVisibilityState::hide:
        m_visible[column] = false;
        item.mask = HDI_WIDTH | HDI_FORMAT;
        SendMessageW(hwnd(), HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item));
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        item.cxy = 0;
        break;
    default: assert::fail("Unknown visibility state."); return;
    }
    SendMessageW(hwnd(), HDM_SETITEMW, column, reinterpret_cast<LPARAM>(&item));
}

void ListControlHeader::indicateSortColumn()
{
    if (!hasWindow())
        return;
    auto const list =
        ListControlNotificationProcessor::listControlFromWindowHandle(WindowHandle(GetParent(hwnd())));
    auto* control = list != nullptr ? list->listInterface() : nullptr;
    if (control == nullptr || !control->isSortColumnActive())
        return;
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    auto const column = control->getSortColumn();
    if (!SendMessageW(hwnd(), HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item)))
        return;
    item.fmt |= control->isSortingByAscendingOrder() ? HDF_SORTUP : HDF_SORTDOWN;
    SendMessageW(hwnd(), HDM_SETITEMW, column, reinterpret_cast<LPARAM>(&item));
}

std::vector<std::string> ListControlHeader::getColumnNamesFromControl()
{
    std::vector<std::string> names;
    if (!hasWindow())
        return names;
    int const n = itemCount();
    for (int column = 0; column < n; ++column)
    {
        wchar_t text[headerTextRoom] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = headerTextRoom - 1;
        SendMessageW(hwnd(), HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item));
        names.push_back(
            zuq::str::toUtf8(item.pszText != nullptr ? std::wstring(item.pszText) : std::wstring()));
    }
    return names;
}

std::optional<LRESULT> ListControlHeader::onWmSetCursor(LPARAM)
{
    POINT cursor{};
    if (!GetCursorPos(&cursor) || !ScreenToClient(hwnd(), &cursor))
        return std::nullopt;
    HDHITTESTINFO hit{};
    hit.pt = cursor;
    auto const column = SendMessageW(hwnd(), HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // No resize cursor over a hidden column.
    if (column >= 0 && !isColumnVisible(static_cast<std::size_t>(column)))
        return LRESULT{1};
    return std::nullopt;
}

void ListControlHeader::refreshParentWindow()
{
    if (hwnd() != nullptr)
        InvalidateRect(GetParent(hwnd()), nullptr, TRUE);
}

} // namespace zuq::platform::windows
