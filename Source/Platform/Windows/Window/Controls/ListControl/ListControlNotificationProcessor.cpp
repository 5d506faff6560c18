/*
 * Sorts each notification by code and sender and turns it into calls on the list control or header
 * object found for that window. processNotification lets the cell editor look first, answers the
 * codes from -199 to -100 itself and passes the rest to processHeaderNotification. Two statics
 * carry state from one message to a later one: the last click, written on NM_CLICK and read by the
 * item-change cases, and the narrow-column mark, set at the end of a width drag and consumed by
 * the next header item change.
 */
#include "Platform/Windows/Window/Controls/ListControl/ListControlNotificationProcessor.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <cwchar>
#include <stdexcept>

namespace zuq::platform::windows
{

// One record serves all lists, so a click in a second list replaces that of the first. Neither
// this nor the flag below has a lock, so notifications must be processed on one thread.
ListControlNotificationProcessor::LastClick ListControlNotificationProcessor::s_lastClick;
bool ListControlNotificationProcessor::s_boNarrowColumnTracked = false;

namespace
{
using Factory = zuq::ui::details::WindowInterfaceFactory;
using zuq::ui::WindowClass;

constexpr int narrowestColumn = 5;
constexpr std::int64_t repeatedClickWindow = 1'000'000'000; // ns
constexpr std::int64_t counterTicksPerSecond = 10'000'000;
constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
constexpr int listViewFirst = -199;
constexpr int listViewLast = -100;
// Sixteen characters and the terminator. The list-view class name SysListView32 has 13, and a
// longer foreign name cut to 16 still cannot compare equal to it.
constexpr std::size_t classNameRoom = 17;

// The codes are negative numbers held in an unsigned field, hence the caller's cast to int.
// LVN_ITEMCHANGED (-101) lies inside the range; NM_CLICK (-2) and the header codes, from -300
// down, lie outside.
bool isListViewCode(int code)
{
    return code >= listViewFirst && code <= listViewLast;
}

WindowClass classOf(HWND hwnd)
{
    return WindowHandle(hwnd).getWindowClass();
}

// The cell under the cursor, when the cursor is on a row's icon, label or
// state image.
std::optional<std::size_t> columnUnderCursor(HWND list)
{
    POINT cursor{};
    // A point above the client area is refused here because LVHT_ABOVE and LVHT_ONITEMSTATEICON
    // share one bit, so the flag test below could not tell them apart.
    if (!GetCursorPos(&cursor) || !ScreenToClient(list, &cursor) || cursor.y < 0)
        return std::nullopt;
    LVHITTESTINFO hit{};
    hit.pt = cursor;
    if (SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0)
        return std::nullopt;
    // This second test fills `hit` anew; the column and the flags used below come from it.
    if (SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || hit.iItem < 0 ||
        hit.iSubItem < 0)
        return std::nullopt;
    if ((hit.flags & (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)) == 0)
        return std::nullopt;
    return static_cast<std::size_t>(hit.iSubItem);
}
} // namespace

// Whole seconds and the remainder are scaled apart, because counter * 1'000'000'000 would overflow
// 64 bits once the counter passes about 9.2 billion. With a frequency of 3,000,000 and a counter
// of 7,500,000, the quotient 2 gives 2,000,000,000 and the remainder 1,500,000 gives 500,000,000,
// together 2.5 seconds. At ten million ticks per second a plain factor of 100 is exact.
std::int64_t ListControlNotificationProcessor::steadyNanoseconds()
{
    LARGE_INTEGER counter{};
    LARGE_INTEGER frequency{};
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    if (frequency.QuadPart == counterTicksPerSecond)
        return counter.QuadPart * (nanosecondsPerSecond / counterTicksPerSecond);
    return (counter.QuadPart / frequency.QuadPart) * nanosecondsPerSecond +
           (counter.QuadPart % frequency.QuadPart) * nanosecondsPerSecond / frequency.QuadPart;
}

// Null both when no window object is found and when the one found is not a list control; callers
// must test for it.
std::shared_ptr<zuq::ui::ListControl>
ListControlNotificationProcessor::listControlFromWindowHandle(WindowHandle const& handle)
{
    return std::dynamic_pointer_cast<zuq::ui::ListControl>(Factory::pWindowFromHandle_(handle));
}

std::shared_ptr<zuq::ui::ListControlHeader>
ListControlNotificationProcessor::listControlHeaderFromWindowHandle(WindowHandle const& handle)
{
    return std::dynamic_pointer_cast<zuq::ui::ListControlHeader>(Factory::pWindowFromHandle_(handle));
}

// The checks that use ListControlLabelEditer::find() treat a missing editer as nothing to do. This
// one throws, so the lack of an editer shows only when an edit is about to begin.
ListControlLabelEditer&
ListControlNotificationProcessor::getListControlLabelEditer(zuq::ui::LabelEditState& state)
{
    auto* const editer = state.getLabelEditer(WindowClass::listControl);
    if (editer == nullptr)
        throw std::runtime_error("No label editer registered for given window class.");
    auto* const listEditer = dynamic_cast<ListControlLabelEditer*>(editer);
    if (listEditer == nullptr)
        throw std::runtime_error("Incorrect type for editer associated with given window class.");
    return *listEditer;
}

void ListControlNotificationProcessor::labelEditHorizontalScrollCheck(NMHDR& header)
{
    // A factory that was not started, or that keeps an editer of its own
    // for lists, has no repair to make. Every notification of every list
    // passes here (one for each row a bulk fill inserts), so the sender's
    // class is asked only while a repair is pending.
    auto* const editer = ListControlLabelEditer::find();
    if (editer == nullptr || !editer->hasAnyScrollRepairPending())
        return;
    if (classOf(header.hwndFrom) == WindowClass::listControl)
        editer->onListControlNotificationMessage(header);
}

void ListControlNotificationProcessor::stopActiveCellEdit(HWND list)
{
    // Only the edit of this very list: a tree's edit, or another list's, is
    // none of its business.
    auto* const editer = ListControlLabelEditer::find();
    if (editer != nullptr && editer->isEditing(list) && !editer->hasScrollRepairPending(list))
        editer->stopEditing(false);
}

// Returning 0 lets the list view open its own edit control, which happens only when no list
// control object belongs to the window. With label editing disabled the answer is still 1, so
// neither editor opens. The cell edited is the notified row in the list's active column.
LRESULT ListControlNotificationProcessor::onBeginLabelEdit(NMLVDISPINFOW const& info)
{
    auto const list = listControlFromWindowHandle(WindowHandle(info.hdr.hwndFrom));
    if (list == nullptr)
        return 0;
    if (list->isLabelEditEnabled())
        getListControlLabelEditer(Factory::labelEditState_())
            .beginLabelEdit(list, {}, info.item.iItem, static_cast<int>(list->getActiveColumn()),
                            ListControlLabelEditer::InitialHorizontalScrollState::save);
    // TRUE: the list view's own edit control is taken down unused.
    return 1;
}

ListControlNotificationProcessor::Answer ListControlNotificationProcessor::processNotification(HWND,
                                                                                               NMHDR& header)
{
    // Must stay ahead of the dispatch, so that the check also sees the messages that are ignored
    // or left unclaimed further down.
    labelEditHorizontalScrollCheck(header);
    int const code = static_cast<int>(header.code);
    if (!isListViewCode(code))
        return processHeaderNotification(header);
    HWND const sender = header.hwndFrom;
    switch (header.code)
    {
    case LVN_GETDISPINFOW: return {true, onGetDispInfo(reinterpret_cast<NMLVDISPINFOW&>(header))};
    case LVN_BEGINLABELEDITW: return {true, onBeginLabelEdit(reinterpret_cast<NMLVDISPINFOW const&>(header))};
    case LVN_BEGINSCROLL: stopActiveCellEdit(sender); return {true, std::nullopt};
    // A row change made from the keyboard must be reported; with the click kept, isRepeatedClick
    // could swallow it while the cursor still rests on the clicked row.
    case LVN_KEYDOWN:
        // Only the list that was clicked forgets its click.
        if (sender == s_lastClick.list)
            s_lastClick = {};
        return {true, std::nullopt};
    case LVN_ODSTATECHANGED:
        return {true, onStateChanged(reinterpret_cast<NMLVODSTATECHANGE const&>(header))};
    case LVN_COLUMNCLICK:
        if (auto const list = listControlFromWindowHandle(WindowHandle(sender)))
            list->onColumnHeaderClicked(
                static_cast<std::size_t>(std::max(0, reinterpret_cast<NMLISTVIEW const&>(header).iSubItem)));
        return {true, std::nullopt};
    case LVN_LINKCLICK: onLinkClick(reinterpret_cast<NMLVLINK const&>(header)); return {true, std::nullopt};
    case LVN_ITEMCHANGED:
    {
        auto const& change = reinterpret_cast<NMLISTVIEW const&>(header);
        // A swallowed change never reaches onItemChanged, so the list control gets no event for
        // it.
        if (isRepeatedClick(change))
            return {true, std::nullopt};
        return {true, onItemChanged(change)};
    }
    case LVN_ITEMCHANGING:
    {
        auto const& change = reinterpret_cast<NMLISTVIEW const&>(header);
        // Clicking a row that is already selected leaves LVIS_SELECTED set in both the old and the
        // new state, which onItemChanged reports as a reselection. Its result of 1, given to
        // LVN_ITEMCHANGING, also makes the list view refuse the change.
        bool const reclick = sender == s_lastClick.list &&
                             SendMessageW(sender, LVM_GETSELECTEDCOUNT, 0, 0) <= 1 &&
                             s_lastClick.remembered && s_lastClick.row == change.iItem &&
                             (change.uChanged & LVIF_STATE) != 0 && (change.uOldState & LVIS_SELECTED) != 0 &&
                             (change.uNewState & LVIS_SELECTED) != 0;
        if (reclick)
            return {true, onItemChanged(change)};
        return {true, std::nullopt};
    }
    default: return {true, std::nullopt};
    }
}

ListControlNotificationProcessor::Answer
ListControlNotificationProcessor::processHeaderNotification(NMHDR& header)
{
    HWND const sender = header.hwndFrom;
    switch (header.code)
    {
    case NM_CLICK:
        // Other common controls send NM_CLICK too; theirs stay unclaimed and must not overwrite
        // the remembered click.
        if (classOf(sender) != WindowClass::listControl)
            return {false, std::nullopt};
        s_lastClick = {sender, reinterpret_cast<NMITEMACTIVATE const&>(header).iItem, true,
                       steadyNanoseconds()};
        return {true, std::nullopt};
    case NM_RELEASEDCAPTURE:
        // The order is not compared with an earlier one here, so the header object is told even
        // when the mouse release moved no column.
        if (classOf(sender) == WindowClass::header)
            if (auto const headerObject = listControlHeaderFromWindowHandle(WindowHandle(sender)))
                headerObject->onColumnOrderChanged();
        return {true, std::nullopt};
    case HDN_ENDTRACKW:
    {
        auto const& track = reinterpret_cast<NMHEADERW const&>(header);
        if (track.pitem == nullptr)
            return {true, std::nullopt};
        // A width below 5 is not cached but only marked, and the HDN_ITEMCHANGEDW case then widens
        // the column. Dragging to 2 sets the mark; dragging to 80 caches 80.
        if (track.pitem->cxy < narrowestColumn)
            s_boNarrowColumnTracked = true;
        else if (auto const list = listControlFromWindowHandle(WindowHandle(GetParent(sender))))
            list->cacheColumnWidth(static_cast<std::size_t>(std::max(0, track.iItem)),
                                   static_cast<std::size_t>(track.pitem->cxy));
        return {true, std::nullopt};
    }
    case HDN_BEGINTRACKW:
    {
        // The edit is ended before the drag starts, as the cell it covers is about to change its
        // size or place.
        stopActiveCellEdit(GetParent(sender));
        auto const& track = reinterpret_cast<NMHEADERW const&>(header);
        auto const headerObject = listControlHeaderFromWindowHandle(WindowHandle(sender));
        // A result of 1 forbids the drag, so a hidden column cannot be pulled open by its divider.
        // Otherwise the message stays unclaimed with result 0, and tracking begins.
        if (headerObject != nullptr && track.iItem >= 0 &&
            !headerObject->isColumnVisible(static_cast<std::size_t>(track.iItem)))
            return {true, LRESULT{1}};
        return {false, LRESULT{0}};
    }
    case HDN_DIVIDERDBLCLICKW:
    {
        auto const& click = reinterpret_cast<NMHEADERW const&>(header);
        if (auto const list = listControlFromWindowHandle(WindowHandle(GetParent(sender)));
            list && click.iItem >= 0)
        {
            HDITEMW item{};
            item.mask = HDI_WIDTH;
            // Caches the width the header holds at this moment, asked for by HDI_WIDTH alone.
            SendMessageW(sender, HDM_GETITEMW, click.iItem, reinterpret_cast<LPARAM>(&item));
            list->cacheColumnWidth(static_cast<std::size_t>(click.iItem), static_cast<std::size_t>(item.cxy));
        }
        return {true, std::nullopt};
    }
    case HDN_ITEMCHANGEDW:
    {
        if (!s_boNarrowColumnTracked)
            return {true, std::nullopt};
        // Cleared before LVM_SETCOLUMNWIDTH is sent, since that call changes the header item
        // again; the nested notification then finds no mark and returns at once.
        s_boNarrowColumnTracked = false;
        auto const& change = reinterpret_cast<NMHEADERW const&>(header);
        HWND const parent = GetParent(sender);
        wchar_t name[classNameRoom] = {};
        if (parent != nullptr && change.pitem != nullptr && (change.pitem->mask & HDI_WIDTH) != 0 &&
            change.pitem->cxy < narrowestColumn &&
            GetClassNameW(parent, name, static_cast<int>(classNameRoom)) > 0 &&
            _wcsicmp(name, WC_LISTVIEWW) == 0)
            SendMessageW(parent, LVM_SETCOLUMNWIDTH, change.iItem, narrowestColumn);
        return {true, std::nullopt};
    }
    default: return {false, std::nullopt};
    }
}

// True only if the list, the clicked row, the row under the cursor and the changed row all agree,
// and at most one row is selected; with several selected, no change is swallowed. After a click on
// row 4, a change of row 4 is dropped 0.3 seconds later but reported after a full second.
bool ListControlNotificationProcessor::isRepeatedClick(NMLISTVIEW const& change)
{
    HWND const list = change.hdr.hwndFrom;
    if (list != s_lastClick.list || SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0) > 1 ||
        !s_lastClick.remembered)
        return false;
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(list, &cursor);
    LVHITTESTINFO hit{};
    hit.pt = cursor;
    SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (hit.iItem != change.iItem || !s_lastClick.remembered || s_lastClick.row != change.iItem)
        return false;
    return steadyNanoseconds() - s_lastClick.nanoseconds < repeatedClickWindow;
}

std::optional<LRESULT> ListControlNotificationProcessor::onItemChanged(NMLISTVIEW const& change)
{
    HWND const sender = change.hdr.hwndFrom;
    auto const list = listControlFromWindowHandle(WindowHandle(sender));
    if (!assert::check(list != nullptr, "Zuq list control not attached to window."))
        return std::nullopt;
    // A list control whose platform object is no list has nothing to report.
    if (list->listInterface() == nullptr)
        return std::nullopt;
    // During an update the selection events are held back, not queued: this change is not reported
    // later.
    if (list->isInUpdate())
        return LRESULT{1};
    bool const selectedNow = (change.uNewState & LVIS_SELECTED) != 0;
    bool const selectedBefore = (change.uOldState & LVIS_SELECTED) != 0;
    // Item -1 stands for all rows at once, so there is no single row to look up and one call
    // covers the whole list.
    if (change.iItem == -1 && list->isVirtual())
    {
        list->onAllItemsSelected(selectedNow);
        return std::nullopt;
    }
    auto const position = static_cast<std::size_t>(std::max(0, change.iItem));
    zuq::ui::ListControl::ItemInfo info;
    info.row = list->getUnsortedItemIndexFromSorted(position);
    // While a selection is in progress the cursor is not consulted, and the column stays unknown.
    // The same holds when the cursor is on no cell.
    if (!ListControlImpl::isSelectInProgress())
        if (auto const column = columnUnderCursor(sender))
        {
            info.column = *column;
            info.columnKnown = true;
        }
    info.emptyRecord = list->doesSortedRowIndexCorrespondToEmptyRecord(position);
    // Changes that leave the row unselected before and after, such as a mere move of the focus,
    // match no branch and raise no event.
    if (selectedNow && !selectedBefore)
        list->onItemSelected(info);
    else if (selectedNow && selectedBefore)
        list->onItemReselected(info);
    else if (!selectedNow && selectedBefore)
        list->onItemDeselected(info);
    return LRESULT{1};
}

LRESULT ListControlNotificationProcessor::onStateChanged(NMLVODSTATECHANGE const& change)
{
    // The comparison is exact: a range whose new state carries a further bit beside LVIS_SELECTED
    // is ignored, and so is a deselected range.
    if (change.uNewState != LVIS_SELECTED)
        return 0;
    HWND const sender = change.hdr.hwndFrom;
    auto const list = listControlFromWindowHandle(WindowHandle(sender));
    if (!assert::check(list != nullptr, "List control not found"))
        return 0;
    auto* control = list->listInterface();
    if (control == nullptr)
        return 0;
    int const last = static_cast<int>(SendMessageW(sender, LVM_GETITEMCOUNT, 0, 0)) - 1;
    // Both ends belong to the range: iFrom 3 and iTo 5 report rows 3, 4 and 5, each with its own
    // event.
    for (int i = change.iFrom; i <= change.iTo; ++i)
    {
        zuq::ui::ListControl::ItemInfo info;
        auto const position = static_cast<std::size_t>(std::max(0, i));
        if (control == nullptr)
            info.row = 0;
        else
            info.row =
                control->isUsingReportStyle() ? control->getUnsortedItemIndexFromSorted(position) : position;
        // The extra empty record can only be the last position; with 10 items that is position 9.
        info.emptyRecord = control != nullptr && control->hasEmptyRecordAtEnd() && i == last;
        list->onItemSelected(info);
    }
    return 0;
}

std::optional<LRESULT> ListControlNotificationProcessor::onGetDispInfo(NMLVDISPINFOW& info)
{
    auto& item = info.item;
    // Only text and group are supplied here; a request for anything else gets 0 and an untouched
    // item.
    if ((item.mask & (LVIF_TEXT | LVIF_GROUPID)) == 0)
        return LRESULT{0};
    auto const list = listControlFromWindowHandle(WindowHandle(info.hdr.hwndFrom));
    if (list == nullptr || list->listInterface() == nullptr)
        return LRESULT{0};
    auto const position = static_cast<std::size_t>(std::max(0, item.iItem));
    bool const emptyRecord = list->doesSortedRowIndexCorrespondToEmptyRecord(position);
    auto const row = list->getUnsortedItemIndexFromSorted(position);
    // cchTextMax counts the terminator, so it must be at least 1 or the subtraction below would
    // wrap around. With room for 260, a text of 300 is cut to 259 characters and the terminator
    // goes to index 259.
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0)
    {
        zuq::ui::ListControl::ItemInfo cell{row, static_cast<std::size_t>(std::max(0, item.iSubItem)),
                                            item.iGroupId, true, emptyRecord};
        auto const text = zuq::str::toUtf16(list->getItemText(cell));
        // A longer text is cut to fit the list view's buffer.
        auto const room = static_cast<std::size_t>(item.cchTextMax) - 1;
        auto const length = std::min(text.size(), room);
        std::wmemcpy(item.pszText, text.data(), length);
        item.pszText[length] = L'\0';
    }
    // The group is asked for by unsorted row, so it follows the record and not its place on
    // screen; 0 is the fallback.
    if ((item.mask & LVIF_GROUPID) != 0)
        item.iGroupId = list->rowGroupEvent.fireOr(0, row);
    return LRESULT{1};
}

void ListControlNotificationProcessor::onLinkClick(NMLVLINK const& link)
{
    auto const list = listControlFromWindowHandle(WindowHandle(link.hdr.hwndFrom));
    if (!assert::check(list != nullptr, "List control not attached to window."))
        return;
    // Listeners get the sub-item number alone; the item index is not passed on.
    list->linkClickEvent.fire(link.iSubItem);
}

} // namespace zuq::platform::windows
