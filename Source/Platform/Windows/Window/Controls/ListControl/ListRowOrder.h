#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace zuq::platform::windows
{

// The list position of every unsorted row, so that a sorted list answers
// the position of a row in constant time. The owner marks it stale whenever
// rows move; the next query rebuilds it in one pass from the item data.
class ListRowOrder
{
public:
    void markStale() { m_stale = true; }
    bool isStale() const { return m_stale; }
    // `itemData[p]` is the unsorted row at position p.
    void rebuild(std::vector<std::size_t> const& itemData);
    std::optional<std::size_t> positionOf(std::size_t row) const;

private:
    static constexpr std::size_t absent = static_cast<std::size_t>(-1);
    std::vector<std::size_t> m_positions;
    bool m_stale = true;
};

// What a platform list object lends to its records.
class ListRowOrderOwner
{
public:
    virtual ListRowOrder& rowOrder() = 0;

protected:
    ~ListRowOrderOwner() = default;
};

} // namespace zuq::platform::windows
