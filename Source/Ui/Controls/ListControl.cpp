/*
 * Stands between the platform's list and the host: notifications come in through the methods whose
 * names start with "on" and leave as events, while queries are handed to the platform object.
 * Hiding and showing columns goes through a separate header object, which is made when the list is
 * attached, so both do nothing until it exists. The platform object keeps the sort order and the
 * cached column widths, and hiding or showing a column has to keep those widths up to date.
 */
#include "Ui/Controls/ListControl.h"

#include "Core/Assert/Assert.h"
#include "Ui/Window/WindowHandle.h"

#include <algorithm>

namespace zuq::ui
{

namespace
{
constexpr auto noInterface = "List control interface not set.";
constexpr auto reportStyleOnly = "Only applies to report style controls.";
} // namespace

attr::Colour ListControl::ItemStyle::getColour() const
{
    // A failed check does not replace the result: m_colour is returned as it stands, so find out
    // first whether a colour was set.
    assert::check(m_colourSet, "Colour hasn't been set, check boColourHasBeenSet().");
    return m_colour;
}

void ListControl::ItemStyle::setColour(attr::Colour const& colour)
{
    m_colour = colour;
    m_colourSet = true;
}

ListControlInterface::ColumnCheckBoxEntry::ColumnCheckBoxEntry(CheckBoxAlignment alignment_,
                                                               std::shared_ptr<Image> checked,
                                                               std::shared_ptr<Image> unchecked)
    : alignment(alignment_)
    , checkedImage(std::move(checked))
    , uncheckedImage(std::move(unchecked))
{
    // The images come as a pair or not at all: two nulls pass, one null fails. The members are
    // compared because the parameters have already been moved from.
    assert::check((checkedImage == nullptr) == (uncheckedImage == nullptr),
                  "Both checked and unchecked images must be set.");
}

ListControl::ListControl() = default;

ListControl::~ListControl() = default;

bool ListControl::isCompatibleWith(WindowClass windowClass) const
{
    return windowClass == WindowClass::listControl;
}

ListControlInterface* ListControl::listInterface() const
{
    return dynamic_cast<ListControlInterface*>(interfacePointer());
}

void ListControl::attachToWindow(WindowHandle const& handle)
{
    // The base class goes first, because the interface and the attached state are both read
    // afterwards.
    DialogControl::attachToWindow(handle);
    auto* list = listInterface();
    // A header that is already held is kept, so releaseHeader must run before another attach can
    // make a new one.
    if (list == nullptr || !isAttached() || m_header != nullptr)
        return;
    auto headerHandle = list->headerWindowHandle();
    if (headerHandle == nullptr || !headerHandle->isValid())
        return;
    auto header = std::make_shared<ListControlHeader>();
    header->attach(*headerHandle, true);
    // The header is stored only once it is attached. After a failure m_header stays null, and a
    // later attachToWindow can try again.
    if (header->isAttached())
        m_header = std::move(header);
}

void ListControl::releaseHeader()
{
    if (m_header == nullptr)
        return;
    // Moving the pointer out first means that m_header is already null while detach runs, and that
    // the local keeps the header alive until it has finished.
    auto header = std::move(m_header);
    header->detach(false);
}

void ListControl::onItemSelected(ItemInfo const& info)
{
    // The platform object hears of the selection before the host does, and even while handlers are
    // disabled. The column goes along only if it is known: row 3 without one is passed as 3, no
    // value, false.
    if (auto* list = listInterface())
        list->onItemSelected(info.row, info.columnKnown ? std::optional{info.column} : std::nullopt, false);
    if (eventHandlersEnabled())
        itemSelectedEvent.fire(info);
}

void ListControl::onItemReselected(ItemInfo const& info)
{
    if (auto* list = listInterface())
        list->onItemReselected(info.row, info.columnKnown ? std::optional{info.column} : std::nullopt, false);
    if (eventHandlersEnabled())
        itemReselectedEvent.fire(info);
}

void ListControl::onItemDeselected(ItemInfo const& info)
{
    if (eventHandlersEnabled())
        itemDeselectedEvent.fire(info);
}

void ListControl::onAllItemsSelected(bool selected)
{
    if (eventHandlersEnabled())
        allItemsSelectedEvent.fire(selected);
}

std::string ListControl::getItemText(ItemInfo const& info) const
{
    return eventHandlersEnabled() ? itemTextEvent.fireOr(std::string(), info) : std::string();
}

void ListControl::onItemDoubleClicked(ItemInfo const& info)
{
    if (eventHandlersEnabled())
        itemDoubleClickedEvent.fire(info);
}

bool ListControl::onItemClicked(ItemInfo const& info, bool selects)
{
    return eventHandlersEnabled() && itemClickedEvent.fireOr(false, info, selects);
}

void ListControl::onColumnHeaderClicked(std::size_t column)
{
    if (eventHandlersEnabled())
        columnHeaderClickedEvent.fire(column);
    // Sorting is looked at after the event has fired, so a handler that switches it on or off
    // decides for this same click.
    auto* list = listInterface();
    if (list == nullptr || !list->isSortingEnabled())
        return;
    // A click on the active sort column flips the order; any other column starts ascending. With
    // column 2 sorted ascending, clicking 2 again makes it descending, and clicking 5 after that
    // sorts 5 ascending. The order is settled before performSort is called.
    if (list->isSortColumnActive() && list->getSortColumn() == column)
        list->toggleSortOrder();
    else
        list->setSortingByAscendingOrder(true);
    list->performSort(column);
}

void ListControl::onColumnsRebuilt()
{
    if (m_header != nullptr && m_header->isAttached())
        m_header->onColumnsRebuilt();
    // The widths are cached again even when there is no header to tell.
    if (auto* list = listInterface())
        list->cacheColumnWidths();
}

ListControlLabelEditBeginAnswer ListControl::onLabelEditBegin(ListControlLabelEditBeginParams const& params)
{
    if (!eventHandlersEnabled())
        return {};
    // Without a handler the host gets the same default answer as with handlers disabled.
    return labelEditBeginEvent.fireOr(ListControlLabelEditBeginAnswer{}, params);
}

void ListControl::onLabelEditEnd(ListControlLabelEditEndParams const& params)
{
    if (eventHandlersEnabled())
        labelEditEndEvent.fire(params);
}

void ListControl::onLabelEditButtonClicked(ItemInfo const& info)
{
    if (eventHandlersEnabled())
        labelEditButtonEvent.fire(info);
}

bool ListControl::isMultiRowEditColumn(std::size_t column) const
{
    return eventHandlersEnabled() && multiRowEditColumnEvent.fireOr(false, column);
}

void ListControl::hideColumn(std::size_t column)
{
    auto* list = listInterface();
    // An already hidden column returns here, so a repeated call does not cache the widths again
    // while it is hidden.
    if (!assert::check(list != nullptr, noInterface) || m_header == nullptr ||
        !m_header->isColumnVisible(column))
        return;
    // The widths are cached while the column is still visible; hiding then passes a width of 0 and
    // no sort arrow. After the hide it would be too late to take the column's real width.
    list->cacheColumnWidths();
    m_header->showOrHideColumn(ListControlHeaderInterface::ColumnVisibilityState::hide, column, 0,
                               std::nullopt);
}

void ListControl::showColumn(std::size_t column)
{
    auto* list = listInterface();
    if (!assert::check(list != nullptr, noInterface) || m_header == nullptr ||
        m_header->isColumnVisible(column))
        return;
    std::size_t width = 0;
    // A width that is missing or 0 is no use for showing a column, so a default is worked out from
    // the column's name instead. A known width of 120 is used unchanged.
    if (!list->boColumnWidthGet(column, width) || width == 0)
        width =
            static_cast<std::size_t>(list->getDefaultColumnWidthFromName(columnNameEvent.fireOr({}, column)));
    // The arrow has three states: true for ascending, false for descending, and no value when this
    // is not the active sort column.
    std::optional<bool> arrow;
    if (list->isSortColumnActive() && list->getSortColumn() == column)
        arrow = list->isSortingByAscendingOrder();
    m_header->showOrHideColumn(ListControlHeaderInterface::ColumnVisibilityState::show, column,
                               static_cast<int>(width), arrow);
    // Cached again after the change, so that the width just given to the column is recorded.
    list->cacheColumnWidths();
}

void ListControl::onUpdateStart()
{
    // Updates do not nest. m_inUpdate is a flag and not a count, so after two starts the first end
    // already clears it.
    assert::check(!m_inUpdate, "Update already started.");
    m_inUpdate = true;
}

void ListControl::onUpdateEnd()
{
    assert::check(m_inUpdate, "Update not started.");
    m_inUpdate = false;
}

void ListControl::cacheColumnWidth(std::size_t column, std::size_t width)
{
    if (auto* list = listInterface(); assert::check(list != nullptr, noInterface))
        list->cacheColumnWidth(column, width);
}

std::size_t ListControl::getActiveColumn() const
{
    auto* list = listInterface();
    // The check hands back its condition, which keeps the call off a null pointer here and in the
    // queries below. The fallback 0 looks the same as an answer of column 0.
    return assert::check(list != nullptr, noInterface) ? list->getActiveColumn() : 0;
}

bool ListControl::isLabelEditEnabled() const
{
    auto* list = listInterface();
    return assert::check(list != nullptr, noInterface) && list->isLabelEditEnabled();
}

bool ListControl::hasEmptyRecordAtEnd() const
{
    auto* list = listInterface();
    return assert::check(list != nullptr, noInterface) && list->hasEmptyRecordAtEnd();
}

bool ListControl::isUsingReportStyle() const
{
    auto* list = listInterface();
    return assert::check(list != nullptr, noInterface) && list->isUsingReportStyle();
}

bool ListControl::isVirtual() const
{
    auto* list = listInterface();
    return assert::check(list != nullptr, noInterface) && list->isVirtual();
}

bool ListControl::doesSortedRowIndexCorrespondToEmptyRecord(std::size_t position) const
{
    auto* list = listInterface();
    return assert::check(list != nullptr, noInterface) &&
           list->doesSortedRowIndexCorrespondToEmptyRecord(position);
}

std::size_t ListControl::getUnsortedItemIndexFromSorted(std::size_t position) const
{
    auto* list = listInterface();
    // With no interface the position comes back unchanged, as if the list were unsorted.
    if (!assert::check(list != nullptr, noInterface))
        return position;
    // Only report views sort; the items of an image view carry no row of
    // their own, so their positions are their rows.
    return list->isUsingReportStyle() ? list->getUnsortedItemIndexFromSorted(position) : position;
}

ListControl::ItemStyle ListControl::getItemStyle(ItemInfo const& info) const
{
    return eventHandlersEnabled() ? itemStyleEvent.fireOr(ItemStyle(), info) : ItemStyle();
}

std::optional<attr::Colour> ListControl::onGetItemBackgroundColour(ItemInfo const& info) const
{
    if (!eventHandlersEnabled())
        return std::nullopt;
    return itemBackgroundColourEvent.fireOr(std::optional<attr::Colour>(), info);
}

bool ListControl::onItemImageClicked(ItemInfo const& info, Image const* image)
{
    return eventHandlersEnabled() && itemImageClickedEvent.fireOr(false, info, image);
}

bool ListControl::doesItemHaveCheckBox(ItemInfo const& info) const
{
    // Both the column and the cell must agree: the column has to be set up for check boxes, and
    // the host has to give this cell a state. An unchecked state still counts as having a box;
    // only no value means none. Asking the column first spares the host an event for cells in
    // other columns.
    if (!getColumnCheckBoxAlignment(info.column))
        return false;
    return eventHandlersEnabled() &&
           cellCheckStateEvent.fireOr(std::optional<CheckState>(), info).has_value();
}

std::optional<CheckBoxAlignment> ListControl::getColumnCheckBoxAlignment(std::size_t column) const
{
    auto* list = listInterface();
    if (!assert::check(list != nullptr, noInterface))
        return std::nullopt;
    auto const entry = list->getCheckBoxColumn(column);
    // No value means that the column has no check boxes, which is how doesItemHaveCheckBox uses
    // this answer.
    return entry ? std::optional{entry->alignment} : std::nullopt;
}

void ListControl::resetItemsToGlobalValues(std::vector<std::size_t> const& rows, std::size_t column)
{
    if (eventHandlersEnabled())
        resetToGlobalValuesEvent.fire(rows, column);
}

bool ListControl::isImageViewControl() const
{
    auto* list = listInterface();
    return assert::check(list != nullptr, noInterface) && list->isImageViewControl();
}

std::size_t ListControl::getNumberOfColumnsEditableViaComboBox() const
{
    auto* list = listInterface();
    return assert::check(list != nullptr, noInterface) ? list->getNumberOfColumnsEditableViaComboBox() : 0;
}

void ListControl::drawItemStrings(OwnerDrawData const& data) const
{
    auto* list = listInterface();
    // The order of the checks matters, since the style is asked through the pointer that the first
    // one tests. In any other style nothing is drawn.
    if (assert::check(list != nullptr, noInterface) &&
        assert::check(list->isUsingReportStyle(), reportStyleOnly))
        list->drawItemStrings(data);
}

void ListControl::drawColumnLabelEditComboBoxIcon(OwnerDrawData& data) const
{
    auto* list = listInterface();
    if (assert::check(list != nullptr, noInterface) &&
        assert::check(list->isUsingReportStyle(), reportStyleOnly))
        list->drawColumnLabelEditComboBoxIcon(data);
}

std::size_t ListControl::getColumnCount() const
{
    auto* list = listInterface();
    // Any other style fails this check and reads as 0 columns, so ask isUsingReportStyle first
    // where both kinds can occur.
    if (!assert::check(list != nullptr, noInterface) ||
        !assert::check(list->isUsingReportStyle(), reportStyleOnly))
        return 0;
    return list->getColumnCount();
}

int ListControl::getTextOffsetFromLeftSideOfItemRect(std::size_t column) const
{
    auto* list = listInterface();
    if (!assert::check(list != nullptr, noInterface) ||
        !assert::check(list->isUsingReportStyle(), reportStyleOnly))
        return 0;
    return list->getTextOffsetFromLeftSideOfItemRect(column);
}

Rectangle ListControl::getItemRectangle(std::size_t row, std::size_t column) const
{
    auto* list = listInterface();
    // Without an interface or outside report style the caller gets a default Rectangle, which does
    // not describe a real cell.
    if (!assert::check(list != nullptr, noInterface) ||
        !assert::check(list->isUsingReportStyle(), reportStyleOnly))
        return {};
    return list->getItemRectangle(row, column);
}

} // namespace zuq::ui
