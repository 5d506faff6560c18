// Sorting by a column, the sort arrow, and the two row numberings.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/Math/Epsilon.h"
#include "Core/String/String.h"
#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlRows.h"
#include "Platform/Windows/Window/OwnerDrawData.h"

#include <cmath>
#include <cstdlib>

namespace zuq::platform::windows
{

namespace
{
// Handed to LVM_SORTITEMS as the comparator's application value.
struct SortRecord
{
    std::size_t itemCount = 0;
    ListControlData const* data = nullptr;
};

enum : int
{
    before = -1,
    same = 0,
    after = 1,
};

int directed(int answer, bool ascending)
{
    return ascending ? answer : -answer;
}

HWND headerOf(HWND list)
{
    return reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
}

// Reads, changes and writes back the sort column's header format.
template<typename Change> void changeSortColumnFormat(ListControlData const& data, Change change)
{
    HWND const header = headerOf(data.hwnd());
    auto const column = data.control->getSortColumn();
    if (header == nullptr || static_cast<LRESULT>(column) >= SendMessageW(header, HDM_GETITEMCOUNT, 0, 0))
        return;
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    if (!SendMessageW(header, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(&item)))
        return;
    change(item.fmt);
    SendMessageW(header, HDM_SETITEMW, column, reinterpret_cast<LPARAM>(&item));
}

int compareStates(std::optional<zuq::ui::CheckState> const& state1,
                  std::optional<zuq::ui::CheckState> const& state2)
{
    if (!state1 && state2)
        return before;
    if (state1 && !state2)
        return after;
    if (state1 && state2 && *state1 != *state2)
        return static_cast<int>(*state1) < static_cast<int>(*state2) ? before : after;
    return same;
}

// Rows without texts sort by the keys their owner-draw handler reports
// when asked to draw them for sorting.
int compareSortKeys(std::size_t row1, std::size_t row2, std::size_t column, zuq::ui::ListControl& list)
{
    if (!list.ownerDrawEvent.hasHandlers())
        return same;
    int const id = list.hasInterface() ? list.getInterface().getDialogControlId() : 0;
    auto const keyOf = [&](std::size_t row)
    {
        OwnerDrawData sorting(id, row, column);
        list.ownerDrawEvent.fire(sorting);
        return sorting.getListControlColumnSortKey();
    };
    auto const key1 = keyOf(row1);
    auto const key2 = keyOf(row2);
    if (key1 == key2)
        return same;
    return key1 < key2 ? before : after;
}

int compareRows(std::size_t row1, std::size_t row2, SortRecord const& record)
{
    auto const& data = *record.data;
    auto& control = *data.control;
    assert::check(control.isSortColumnActive(), "List control not sorted");
    if (control.hasEmptyRecordAtEnd())
    {
        if (row1 == record.itemCount)
            return after;
        if (row2 == record.itemCount)
            return before;
    }
    auto const column = control.getSortColumn();
    bool const ascending = control.isSortingByAscendingOrder();
    if (control.hasItemsCompareFunction())
    {
        auto const compare = control.getItemsCompareFunction();
        return directed(compare(row1, row2, column), ascending);
    }
    zuq::ui::ListControl::ItemInfo info1{row1, column, 0, true, false};
    zuq::ui::ListControl::ItemInfo info2{row2, column, 0, true, false};
    auto& list = *data.uiList;
    auto const text1 = list.getItemText(info1);
    auto const text2 = list.getItemText(info2);
    if (control.hasCheckBoxColumns() && control.getCheckBoxColumn(column))
    {
        auto const state1 = list.cellCheckStateEvent.fireOr(std::optional<zuq::ui::CheckState>{}, info1);
        auto const state2 = list.cellCheckStateEvent.fireOr(std::optional<zuq::ui::CheckState>{}, info2);
        if (auto const answer = compareStates(state1, state2); answer != same)
            return directed(answer, ascending);
        if (text1.empty() && text2.empty())
            return same;
    }
    if (text1.empty() && text2.empty())
        return directed(compareSortKeys(row1, row2, column, *data.uiList), ascending);
    return directed(ListControlImpl::compareTexts(text1, text2), ascending);
}
} // namespace

std::optional<double> ListControlImpl::numericPrefix(std::string const& text)
{
    // The prefix is an optional minus sign, digits, an optional decimal
    // point and digits, as the whole of "^(-?\d*\.?\d*).*$" would match;
    // read by hand, since a regular expression recurses once per character.
    std::size_t const start = text.find_first_not_of(' ');
    // The pattern's "." matches no line break, so such a text has no match.
    if (start == std::string::npos || text.find_first_of("\r\n", start) != std::string::npos)
        return std::nullopt;
    std::size_t end = start;
    auto const isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    if (end < text.size() && text[end] == '-')
        ++end;
    while (isDigit(end))
        ++end;
    if (end < text.size() && text[end] == '.')
        ++end;
    while (isDigit(end))
        ++end;
    std::string const prefix = text.substr(start, end - start);
    if (prefix.empty())
        return std::nullopt;
    // As std::stod converts: the whole of a strtod conversion of the prefix
    // need not be used, but something must be, and in range.
    char* stop = nullptr;
    errno = 0;
    double const value = std::strtod(prefix.c_str(), &stop);
    if (stop == prefix.c_str() || errno == ERANGE)
        return std::nullopt;
    return value;
}

int ListControlImpl::compareTexts(std::string const& text1, std::string const& text2)
{
    if (text1.empty() && text2.empty())
        return same;
    if (auto const number1 = numericPrefix(text1))
        if (auto const number2 = numericPrefix(text2))
        {
            if (std::fabs(*number1 - *number2) <= zuq::math::Epsilon::current())
                return same;
            return *number1 < *number2 ? before : after;
        }
    auto const wide1 = zuq::str::toUtf16(text1);
    auto const wide2 = zuq::str::toUtf16(text2);
    int const result =
        CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wide1.data(), static_cast<int>(wide1.size()),
                       wide2.data(), static_cast<int>(wide2.size()));
    return result == 0 ? same : result - CSTR_EQUAL;
}

int CALLBACK ListControlImpl::iItemsCompare(LPARAM item1, LPARAM item2, LPARAM sortRecord)
{
    return guardCall(
        0,
        [&]
        {
            auto const* record = reinterpret_cast<SortRecord const*>(sortRecord);
            if (!assert::check(record != nullptr && record->data != nullptr, "List control object missing."))
                return 0;
            return compareRows(static_cast<std::size_t>(item1), static_cast<std::size_t>(item2), *record);
        });
}

bool ListControlImpl::performSort(std::size_t column, ListControlData const& data)
{
    bool const attached = isAttached(data);
    if (attached)
        assert::check(column < iNoColumns(data), "Column index out of range");
    if (!attached || !data.control->isSortingEnabled())
        return false;
    removeSortColumnIndicationFromHeader(data);
    data.control->activateSortColumn(true);
    data.control->setSortColumn(column);
    if (isColumnVisible(column, data))
        indicateSortColumnInHeader(data);
    SortRecord record{iNoItems(data), &data};
    bool const sorted = SendMessageW(data.hwnd(), LVM_SORTITEMS, reinterpret_cast<WPARAM>(&record),
                                     reinterpret_cast<LPARAM>(&ListControlImpl::iItemsCompare)) != 0;
    if (data.rows != nullptr)
        data.rows->markStale();
    return sorted;
}

void ListControlImpl::removeSortColumnIndicationFromHeader(ListControlData const& data)
{
    if (!isAttached(data))
        return;
    changeSortColumnFormat(data, [](int& format) { format &= ~(HDF_SORTUP | HDF_SORTDOWN); });
}

void ListControlImpl::indicateSortColumnInHeader(ListControlData const& data)
{
    if (!isAttached(data))
        return;
    bool const ascending = data.control->isSortingByAscendingOrder();
    changeSortColumnFormat(data,
                           [ascending](int& format) { format |= ascending ? HDF_SORTUP : HDF_SORTDOWN; });
}

bool ListControlImpl::restoreOriginalOrder(ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    removeSortColumnIndicationFromHeader(data);
    bool const sorted =
        SendMessageW(data.hwnd(), LVM_SORTITEMS, 0,
                     reinterpret_cast<LPARAM>(&ListControlImpl::restoreOriginalOrderCompare)) != 0;
    if (data.rows != nullptr)
        data.rows->markStale();
    return sorted;
}

int CALLBACK ListControlImpl::restoreOriginalOrderCompare(LPARAM item1, LPARAM item2, LPARAM)
{
    return item1 < item2 ? before : after;
}

std::optional<std::size_t> ListControlImpl::findPosition(std::size_t row, ListControlData const& data)
{
    if (!data.handle.isValid())
        return std::nullopt;
    HWND const list = data.hwnd();
    if (!data.control->isSortColumnActive() || isVirtual(data))
        return row < rows::count(list) ? std::optional{row} : std::nullopt;
    if (data.rows != nullptr)
    {
        if (data.rows->isStale())
        {
            auto const n = rows::count(list);
            std::vector<std::size_t> itemData(n);
            for (std::size_t position = 0; position < n; ++position)
                itemData[position] = rows::itemData(list, static_cast<int>(position), data.direct);
            data.rows->rebuild(itemData);
        }
        return data.rows->positionOf(row);
    }
    LVFINDINFOW find{};
    find.flags = LVFI_PARAM;
    find.lParam = static_cast<LPARAM>(row);
    auto const found =
        SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find));
    return found >= 0 ? std::optional{static_cast<std::size_t>(found)} : std::nullopt;
}

std::size_t ListControlImpl::getSortedItemIndexFromUnsorted(std::size_t row, ListControlData const& data)
{
    if (!isAttached(data))
        return row;
    if (!data.control->isSortColumnActive() || isVirtual(data))
        return row;
    auto const n = iNoItems(data);
    if (data.control->hasEmptyRecordAtEnd() && n != 0 && row == n)
        return row;
    auto const position = findPosition(row, data);
    assert::check(position.has_value(), "Item not found.");
    return position.value_or(0);
}

std::size_t ListControlImpl::getUnsortedItemIndexFromSorted(std::size_t position, ListControlData const& data)
{
    if (!isAttached(data))
        return position;
    if (!data.control->isSortColumnActive() || isVirtual(data))
        return position;
    // Asked once a row by every notification and drawing of a sorted list:
    // the read goes straight to the list view.
    return rows::itemData(data.hwnd(), static_cast<int>(position), data.direct);
}

void ListControlImpl::vSyncBeforeInsertOrDelete(std::size_t row, bool erase, ListControlData const& data)
{
    if (!isAttached(data) || isVirtual(data))
        return;
    if (erase)
        renumberRows({row}, std::nullopt, data);
    else
        renumberRows({}, row, data);
    if (data.rows != nullptr)
        data.rows->markStale();
}

} // namespace zuq::platform::windows
