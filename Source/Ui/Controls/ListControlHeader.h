#pragma once

#include "Ui/Controls/ListControlHeaderInterface.h"
#include "Ui/Export.h"
#include "Ui/Window/Window.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zuq::ui
{

// The header of a list control: column order, hidden columns and the sort
// arrow. The list control makes it when it attaches. Every operation asserts
// "List control header interface not set." without a platform interface and
// answers the neutral value named beside it.
class ZUQ_UI_API ListControlHeader : public Window
{
public:
    ListControlHeader();
    ~ListControlHeader() override;

    bool isCompatibleWith(WindowClass windowClass) const override;
    ListControlHeaderInterface* headerInterface() const;

    // True without an interface.
    bool isColumnVisible(std::size_t column) const;
    // Empty without an interface.
    std::vector<std::string> getColumnNamesFromControl() const;
    void onColumnOrderChanged();
    void onColumnsRebuilt();
    // `position` itself without an interface.
    std::size_t getUnorderedColumnIndexFromOrdered(std::size_t position) const;
    std::vector<std::size_t> getColumnOrder() const;
    void setColumnOrder(std::vector<std::size_t> const& order);
    void showOrHideColumn(ListControlHeaderInterface::ColumnVisibilityState state, std::size_t column,
                          int width, std::optional<bool> const& sortAscending);
    void restoreOriginalColumnLayout();
    bool isUsingOriginalColumnLayout() const;
    void setDefaultHiddenColumns(std::set<std::size_t> const& columns);
    bool isColumnHiddenByDefault(std::size_t column) const;

    // Whether a column's title is shown (otherwise it reads two blanks).
    bool isNameToBeDisplayed(std::size_t column) const { return !m_namesHidden.contains(column); }
    void setNameDisplayed(std::size_t column, bool displayed);

private:
    std::set<std::size_t> m_namesHidden;
};

} // namespace zuq::ui
