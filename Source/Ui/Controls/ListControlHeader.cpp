/*
 * Forwards header operations to the platform object behind the window, so column order, widths and
 * visibility are not stored here. Each forwarder fetches the interface anew through
 * `headerInterface()` and calls it only when the assertion check passes; otherwise queries give a
 * fixed fallback and commands do nothing. The one state kept here is the set of columns whose
 * titles are hidden, which works without an interface.
 */
#include "Ui/Controls/ListControlHeader.h"

#include "Core/Assert/Assert.h"

namespace zuq::ui
{

namespace
{
constexpr auto noInterface = "List control header interface not set.";
}

ListControlHeader::ListControlHeader() = default;

ListControlHeader::~ListControlHeader() = default;

bool ListControlHeader::isCompatibleWith(WindowClass windowClass) const
{
    return windowClass == WindowClass::header;
}

ListControlHeaderInterface* ListControlHeader::headerInterface() const
{
    // The interface derives virtually from `BaseInterface`, and a `static_cast` cannot go down
    // from a virtual base. The result is null both when there is no interface and when it is of
    // another kind, so callers must test it.
    return dynamic_cast<ListControlHeaderInterface*>(interfacePointer());
}

bool ListControlHeader::isColumnVisible(std::size_t column) const
{
    auto* header = headerInterface();
    return assert::check(header != nullptr, noInterface) ? header->isColumnVisible(column) : true;
}

std::vector<std::string> ListControlHeader::getColumnNamesFromControl() const
{
    auto* header = headerInterface();
    return assert::check(header != nullptr, noInterface) ? header->getColumnNamesFromControl()
                                                         : std::vector<std::string>{};
}

void ListControlHeader::onColumnOrderChanged()
{
    if (auto* header = headerInterface(); assert::check(header != nullptr, noInterface))
        header->onColumnOrderChanged();
}

void ListControlHeader::onColumnsRebuilt()
{
    if (auto* header = headerInterface(); assert::check(header != nullptr, noInterface))
        header->onColumnsRebuilt();
}

std::size_t ListControlHeader::getUnorderedColumnIndexFromOrdered(std::size_t position) const
{
    auto* header = headerInterface();
    // The fallback treats the columns as never reordered. With the order {2, 0, 1}, position 0
    // gives column 2 from the interface but 0 from the fallback.
    return assert::check(header != nullptr, noInterface)
               ? header->getUnorderedColumnIndexFromOrdered(position)
               : position;
}

std::vector<std::size_t> ListControlHeader::getColumnOrder() const
{
    auto* header = headerInterface();
    // The fallback is empty, not the identity order, so check the size before indexing by
    // position.
    return assert::check(header != nullptr, noInterface) ? header->getColumnOrder()
                                                         : std::vector<std::size_t>{};
}

void ListControlHeader::setColumnOrder(std::vector<std::size_t> const& order)
{
    if (auto* header = headerInterface(); assert::check(header != nullptr, noInterface))
        header->setColumnOrder(order);
}

void ListControlHeader::showOrHideColumn(ListControlHeaderInterface::ColumnVisibilityState state,
                                         std::size_t column, int width,
                                         std::optional<bool> const& sortAscending)
{
    // A hidden column has width 0, so the width for showing it again must come from the caller.
    if (auto* header = headerInterface(); assert::check(header != nullptr, noInterface))
        header->showOrHideColumn(state, column, width, sortAscending);
}

void ListControlHeader::restoreOriginalColumnLayout()
{
    if (auto* header = headerInterface(); assert::check(header != nullptr, noInterface))
        header->restoreOriginalColumnLayout();
}

bool ListControlHeader::isUsingOriginalColumnLayout() const
{
    auto* header = headerInterface();
    return assert::check(header != nullptr, noInterface) ? header->isUsingOriginalColumnLayout() : true;
}

void ListControlHeader::setDefaultHiddenColumns(std::set<std::size_t> const& columns)
{
    if (auto* header = headerInterface(); assert::check(header != nullptr, noInterface))
        header->setDefaultHiddenColumns(columns);
}

bool ListControlHeader::isColumnHiddenByDefault(std::size_t column) const
{
    auto* header = headerInterface();
    return assert::check(header != nullptr, noInterface) ? header->isColumnHiddenByDefault(column) : false;
}

void ListControlHeader::setNameDisplayed(std::size_t column, bool displayed)
{
    // The set holds the exceptions: a column never mentioned shows its title. Repeated calls do no
    // harm, as hiding column 2 twice is undone by showing it once.
    if (displayed)
        m_namesHidden.erase(column);
    else
        m_namesHidden.insert(column);
}

} // namespace zuq::ui
