/*
 * Inverts a list's item data, position to row, into a table from row to position.
 */
#include "Platform/Windows/Window/Controls/ListControl/ListRowOrder.h"

namespace zuq::platform::windows
{

void ListRowOrder::rebuild(std::vector<std::size_t> const& itemData)
{
    m_positions.assign(itemData.size(), absent);
    for (std::size_t p = 0; p < itemData.size(); ++p)
    {
        // Row numbers may exceed the item count: {2, 0} grows the table to three entries, 1,
        // absent and 0. For a duplicate row the last position wins.
        if (itemData[p] >= m_positions.size())
            m_positions.resize(itemData[p] + 1, absent);
        m_positions[itemData[p]] = p;
    }
    m_stale = false;
}

std::optional<std::size_t> ListRowOrder::positionOf(std::size_t row) const
{
    if (row >= m_positions.size() || m_positions[row] == absent)
        return std::nullopt;
    return m_positions[row];
}

} // namespace zuq::platform::windows
