#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/ListControlHeaderInterface.h"

#include <set>
#include <vector>

namespace zuq::platform::windows
{

// The platform object behind a list control's header: the order in which
// the user has arranged the columns, which columns are hidden (width 0) and
// which are hidden by default. No resize cursor over a hidden column.
class ZUQ_PLATFORM_API ListControlHeader : public Window, public virtual zuq::ui::ListControlHeaderInterface
{
public:
    ListControlHeader();
    ~ListControlHeader() override;

    std::optional<LRESULT> onWmSetCursor(LPARAM lParam) override;

    void vItemSet(std::size_t column, zuq::Image const& image) override;
    void vItemSet(std::size_t column, std::string const& text, ItemAlignment alignment,
                  zuq::Image const* image) override;
    void vItemOwnerDrawSet(std::size_t column) override;
    void onColumnOrderChanged() override;
    void onColumnsRebuilt() override;
    std::size_t getUnorderedColumnIndexFromOrdered(std::size_t position) override;
    std::vector<std::size_t> getColumnOrder() const override;
    void setColumnOrder(std::vector<std::size_t> const& order) override;
    void restoreOriginalColumnLayout() override;
    bool isUsingOriginalColumnLayout() override;
    bool isColumnVisible(std::size_t column) const override;
    void showOrHideColumn(ColumnVisibilityState state, std::size_t column, int width,
                          std::optional<bool> const& sortAscending) override;
    void indicateSortColumn() override;
    bool isColumnHiddenByDefault(std::size_t column) const override
    {
        return m_hiddenByDefault.contains(column);
    }
    void setDefaultHiddenColumns(std::set<std::size_t> const& columns) override
    {
        m_hiddenByDefault = columns;
    }
    std::vector<std::string> getColumnNamesFromControl() override;

    // Invalidates the list view with erase.
    void refreshParentWindow();

private:
    bool hasWindow() const;
    int itemCount() const;

    std::vector<int> m_order;
    std::vector<bool> m_visible;
    std::set<std::size_t> m_hiddenByDefault;
};

} // namespace zuq::platform::windows
