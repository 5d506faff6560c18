#pragma once

#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zuq
{
class Image;
}

namespace zuq::ui
{

// What a list control's header asks of the platform object behind it. A
// hidden column is a column of width 0; columns are data indexes, positions
// are display positions.
class ZUQ_UI_API ListControlHeaderInterface : public virtual BaseInterface
{
public:
    enum class ItemAlignment : int
    {
        left = 0,
        right = 1,
        centre = 2,
    };
    enum class ColumnVisibilityState : int
    {
        show = 0,
        hide = 1,
    };

    virtual void vItemSet(std::size_t column, Image const& image) = 0;
    virtual void vItemSet(std::size_t column, std::string const& text, ItemAlignment alignment,
                          Image const* image) = 0;
    virtual void vItemOwnerDrawSet(std::size_t column) = 0;
    // The user may have dragged a column: reads the order again.
    virtual void onColumnOrderChanged() = 0;
    // The list rebuilt its columns: visibility and order follow the count.
    virtual void onColumnsRebuilt() = 0;
    // The data index of the column shown at `position`.
    virtual std::size_t getUnorderedColumnIndexFromOrdered(std::size_t position) = 0;
    // Position → data index.
    virtual std::vector<std::size_t> getColumnOrder() const = 0;
    // Kept only when the header accepts it (a permutation of the columns).
    virtual void setColumnOrder(std::vector<std::size_t> const& order) = 0;
    virtual void restoreOriginalColumnLayout() = 0;
    virtual bool isUsingOriginalColumnLayout() = 0;
    virtual bool isColumnVisible(std::size_t column) const = 0;
    // `width` in pixels for show; `sortAscending` puts the sort arrow back.
    virtual void showOrHideColumn(ColumnVisibilityState state, std::size_t column, int width,
                                  std::optional<bool> const& sortAscending) = 0;
    virtual void indicateSortColumn() = 0;
    virtual bool isColumnHiddenByDefault(std::size_t column) const = 0;
    virtual void setDefaultHiddenColumns(std::set<std::size_t> const& columns) = 0;
    // UTF-8, at most 99 characters each.
    virtual std::vector<std::string> getColumnNamesFromControl() = 0;
};

} // namespace zuq::ui
