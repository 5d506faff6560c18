#pragma once

#include "Platform/Windows/Export.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuq::platform::windows
{

// The order of a sorted combo box: empty texts first, then the user's
// locale ignoring case, then the shorter text. True when a goes before b.
struct ZUQ_PLATFORM_API CompareStrings
{
    bool operator()(std::wstring const& a, std::wstring const& b) const;
};

// The items of a sorted combo box, each known by its unsorted index (its
// place in insertion order) and shown at its sorted position. Equivalent
// texts keep their insertion order. Both mappings are O(1); inserting and
// erasing renumber every item.
class ZUQ_PLATFORM_API ComboBoxItems
{
public:
    ComboBoxItems();
    ComboBoxItems(ComboBoxItems const&) = delete;
    ComboBoxItems& operator=(ComboBoxItems const&) = delete;
    ComboBoxItems(ComboBoxItems&&) noexcept;
    ComboBoxItems& operator=(ComboBoxItems&&) noexcept;
    ~ComboBoxItems();

    std::size_t size() const { return m_byUnsorted.size(); }
    bool empty() const { return m_byUnsorted.empty(); }
    void clear();

    // Inserts at unsorted index `unsorted` (clamped to the end), raising the
    // indices at and above it; answers the sorted position.
    std::size_t insert(std::wstring text, std::size_t unsorted);
    // Appends every text at once, sorting once (bulk filling).
    void append(std::vector<std::wstring> texts);
    // Changes the text of an item and re-sorts it: {old, new} sorted
    // positions; none for an unknown index.
    std::optional<std::pair<std::size_t, std::size_t>> update(std::size_t unsorted, std::wstring text);
    // Erases an item, lowering the indices above it; answers its sorted
    // position; none for an unknown index.
    std::optional<std::size_t> erase(std::size_t unsorted);

    // Out of range answers none.
    std::optional<std::size_t> sortedFromUnsorted(std::size_t unsorted) const;
    std::optional<std::size_t> unsortedFromSorted(std::size_t sorted) const;
    // Empty out of range.
    std::wstring const& textAtSorted(std::size_t sorted) const;
    std::wstring const& textAtUnsorted(std::size_t unsorted) const;
    std::vector<std::wstring> textsInSortedOrder() const;
    std::vector<std::wstring> textsInUnsortedOrder() const;

private:
    struct Item
    {
        std::wstring text;
        std::size_t unsorted = 0;
        std::size_t sorted = 0;
    };

    void renumber();

    std::vector<std::unique_ptr<Item>> m_byUnsorted;
    std::vector<Item*> m_bySorted;
};

} // namespace zuq::platform::windows
