/*
 * Keeps one set of items in two orders: a vector that owns them by unsorted index, and a vector of
 * plain pointers in text order. Each item stores its own place in both, so a lookup in either
 * direction reads one field and searches nothing. Insert, append and erase change both vectors and
 * then renumber, which brings the stored places back in step; update is an erase followed by an
 * insert. CompareStrings gives the order for the binary search of a single insert and for the one
 * sort of a bulk append.
 */
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxItems.h"

#include <windows.h>

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

// CompareStringW answers 1, 2 or 3 for less, equal and greater.
constexpr int compareEqual = CSTR_EQUAL;

// Answered by reference for a position out of range, so it has to outlive the call; a local empty
// string would dangle.
std::wstring const s_noText;

} // namespace

bool CompareStrings::operator()(std::wstring const& a, std::wstring const& b) const
{
    // Two empty texts give 0 < 0, so neither goes before the other. CompareStringW sees only
    // non-empty texts.
    if (a.empty() || b.empty())
        return a.size() < b.size();
    // Subtracting 2 turns the answer into -1, 0 or 1, the sign convention the length tie-break
    // below shares.
    int result = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                                b.data(), static_cast<int>(b.size())) -
                 compareEqual;
    // "Ab" and "aB" compare equal and have the same length, so the result stays 0 and neither is
    // less: they count as equivalent.
    if (result == 0)
        result = static_cast<int>(a.size()) - static_cast<int>(b.size());
    return result < 0;
}

ComboBoxItems::ComboBoxItems() = default;
// Moving the vectors leaves the items where they are on the heap, so the pointers in m_bySorted
// stay valid in the new owner.
ComboBoxItems::ComboBoxItems(ComboBoxItems&&) noexcept = default;
ComboBoxItems& ComboBoxItems::operator=(ComboBoxItems&&) noexcept = default;
ComboBoxItems::~ComboBoxItems() = default;

void ComboBoxItems::clear()
{
    m_bySorted.clear();
    m_byUnsorted.clear();
}

// Has to run after every change to the vectors: the stored places are used as indices by update,
// erase and the lookups.
void ComboBoxItems::renumber()
{
    for (std::size_t index = 0; index < m_byUnsorted.size(); ++index)
        m_byUnsorted[index]->unsorted = index;
    for (std::size_t index = 0; index < m_bySorted.size(); ++index)
        m_bySorted[index]->sorted = index;
}

std::size_t ComboBoxItems::insert(std::wstring text, std::size_t unsorted)
{
    // Index 10 in a list of 3 becomes 3, the end.
    unsorted = std::min(unsorted, m_byUnsorted.size());
    auto item = std::make_unique<Item>();
    item->text = std::move(text);
    // After every equivalent text: equal texts keep their insertion order.
    auto const place = std::upper_bound(m_bySorted.begin(), m_bySorted.end(), item->text,
                                        [](std::wstring const& text, Item const* other)
                                        { return CompareStrings{}(text, other->text); });
    // Taken before the insertion below, which may invalidate `place`.
    auto const sorted = static_cast<std::size_t>(place - m_bySorted.begin());
    // The pointer is read before the next line moves the item away and leaves `item` null.
    m_bySorted.insert(place, item.get());
    m_byUnsorted.insert(m_byUnsorted.begin() + static_cast<std::ptrdiff_t>(unsorted), std::move(item));
    renumber();
    return sorted;
}

void ComboBoxItems::append(std::vector<std::wstring> texts)
{
    for (auto& text : texts)
    {
        auto item = std::make_unique<Item>();
        item->text = std::move(text);
        m_bySorted.push_back(item.get());
        m_byUnsorted.push_back(std::move(item));
    }
    // The items already sorted stay before the new ones they equal.
    std::stable_sort(m_bySorted.begin(), m_bySorted.end(),
                     [](Item const* a, Item const* b) { return CompareStrings{}(a->text, b->text); });
    renumber();
}

std::optional<std::pair<std::size_t, std::size_t>> ComboBoxItems::update(std::size_t unsorted,
                                                                         std::wstring text)
{
    if (unsorted >= m_byUnsorted.size())
        return std::nullopt;
    // Read first, because the next line destroys the item. From then until the erase after it,
    // m_bySorted holds a dangling pointer that must not be followed.
    std::size_t const old = m_byUnsorted[unsorted]->sorted;
    m_byUnsorted.erase(m_byUnsorted.begin() + static_cast<std::ptrdiff_t>(unsorted));
    m_bySorted.erase(m_bySorted.begin() + static_cast<std::ptrdiff_t>(old));
    // The new position counts without the old entry: in a, b, c, changing a to d answers {0, 2}.
    // The unsorted index still fits the shortened list, so the item keeps it.
    std::size_t const now = insert(std::move(text), unsorted);
    return std::pair{old, now};
}

std::optional<std::size_t> ComboBoxItems::erase(std::size_t unsorted)
{
    if (unsorted >= m_byUnsorted.size())
        return std::nullopt;
    std::size_t const sorted = m_byUnsorted[unsorted]->sorted;
    m_bySorted.erase(m_bySorted.begin() + static_cast<std::ptrdiff_t>(sorted));
    m_byUnsorted.erase(m_byUnsorted.begin() + static_cast<std::ptrdiff_t>(unsorted));
    renumber();
    return sorted;
}

std::optional<std::size_t> ComboBoxItems::sortedFromUnsorted(std::size_t unsorted) const
{
    if (unsorted >= m_byUnsorted.size())
        return std::nullopt;
    return m_byUnsorted[unsorted]->sorted;
}

std::optional<std::size_t> ComboBoxItems::unsortedFromSorted(std::size_t sorted) const
{
    if (sorted >= m_bySorted.size())
        return std::nullopt;
    return m_bySorted[sorted]->unsorted;
}

// The reference points into the item, so it lasts only until that item is updated or erased or the
// list is cleared.
std::wstring const& ComboBoxItems::textAtSorted(std::size_t sorted) const
{
    return sorted < m_bySorted.size() ? m_bySorted[sorted]->text : s_noText;
}

std::wstring const& ComboBoxItems::textAtUnsorted(std::size_t unsorted) const
{
    return unsorted < m_byUnsorted.size() ? m_byUnsorted[unsorted]->text : s_noText;
}

std::vector<std::wstring> ComboBoxItems::textsInSortedOrder() const
{
    std::vector<std::wstring> texts;
    texts.reserve(m_bySorted.size());
    for (Item const* item : m_bySorted)
        texts.push_back(item->text);
    return texts;
}

std::vector<std::wstring> ComboBoxItems::textsInUnsortedOrder() const
{
    std::vector<std::wstring> texts;
    texts.reserve(m_byUnsorted.size());
    for (auto const& item : m_byUnsorted)
        texts.push_back(item->text);
    return texts;
}

} // namespace zuq::platform::windows
