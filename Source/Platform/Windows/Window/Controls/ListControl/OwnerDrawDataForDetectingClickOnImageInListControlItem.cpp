#include "Platform/Windows/Window/Controls/ListControl/OwnerDrawDataForDetectingClickOnImageInListControlItem.h"

namespace zuq::platform::windows
{

OwnerDrawDataForDetectingClickOnImageInListControlItem::
    OwnerDrawDataForDetectingClickOnImageInListControlItem(int controlId, std::size_t row, std::size_t column,
                                                           zuq::ui::Rectangle const& cell)
    : m_controlId(controlId)
    , m_row(row)
    , m_column(column)
    , m_cell(cell)
{
}

std::optional<zuq::ui::Rectangle>
OwnerDrawDataForDetectingClickOnImageInListControlItem::getListControlColumnDrawRectangle(std::size_t column)
{
    if (column != m_column)
        return std::nullopt;
    return m_cell;
}

} // namespace zuq::platform::windows
