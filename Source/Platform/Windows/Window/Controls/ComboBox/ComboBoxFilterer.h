#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuq::platform::windows
{

// The type-ahead filter of a drop-down list combo box: while the list is
// dropped, every typed character narrows the items shown to those whose text
// begins with everything typed so far (case ignored); Backspace widens the
// list by one step; closing the list shows every item again. The selected
// item stays selected wherever it is still shown.
//
// The complete list is every item in the order the combo box shows it
// unfiltered (sorted order for a sorted box). Its owner keeps it in step
// with the combo box through the item operations below; while a filter is
// typed, those operations re-fill the combo box themselves, so the owner
// sends nothing positional then (`isFiltering`).
class ZUQ_PLATFORM_API ComboBoxFilterer
{
public:
    explicit ComboBoxFilterer(HWND combo);
    ComboBoxFilterer(ComboBoxFilterer const&) = delete;
    ComboBoxFilterer& operator=(ComboBoxFilterer const&) = delete;
    ~ComboBoxFilterer();

    // One character typed while the list is dropped (WM_CHAR's wParam).
    void onCharacterKeyPressed(std::size_t character);
    void onShowListBox();
    void onHideListBox();
    // The selected item as an index into the complete list; none without a
    // selection.
    std::optional<std::size_t> getSelectedIndex() const;
    // An item of a sorted box changed text and place: from and to are
    // complete-list indices.
    void updateSortedString(std::size_t from, std::size_t to, std::wstring const& text);

    // The complete list. Indices past the end append (insert) or are
    // ignored (erase, update).
    void appendItem(std::wstring const& text);
    void insertItem(std::size_t index, std::wstring const& text);
    void eraseItem(std::size_t index);
    void updateItem(std::size_t index, std::wstring const& text);
    void setItems(std::vector<std::wstring> const& texts);
    void clearItems();
    std::size_t size() const { return m_complete.size(); }
    // Empty past the end.
    std::wstring itemText(std::size_t index) const;
    // The complete-list index of an item whose text equals `text`, case
    // ignored, searched as the box searches from its first item: from the
    // second on, the first last. Shown or not.
    std::optional<std::size_t> findExact(std::wstring const& text) const;

    bool isFiltering() const { return !m_searchFilter.empty(); }
    std::wstring const& searchFilter() const { return m_searchFilter; }
    // Null until the combo box's list window is known.
    HWND listWindow() const { return m_list; }

private:
    struct Entry
    {
        std::wstring text;
        std::size_t index = 0; // in the complete list
        // 0 while shown; else the length of the filter that hid it.
        std::size_t hiddenAt = 0;
    };

    void initListBoxHandle();
    void eraseLastSearchFilterCharacter();
    void collectItemsNotMatchingSearchFilter();
    void removeItemsNotMatchingSearchFilter();
    std::optional<std::size_t> getIndexInCompleteListFromIndexOnDisplay(std::size_t display) const;

    // The filter length at which an entry would be hidden; 0 when it matches.
    std::size_t hiddenAtFor(std::wstring const& text) const;
    Entry* selectedEntry() const;
    void renumberFrom(std::size_t index);
    void rebuildDisplayed();
    // Fills the combo box with the displayed list and selects `selected`
    // when it is shown.
    void refill(Entry const* selected);
    void insertEntry(std::size_t index, std::wstring const& text);

    HWND m_combo;
    HWND m_list = nullptr;
    std::vector<std::unique_ptr<Entry>> m_complete;
    std::vector<Entry*> m_displayed;
    std::wstring m_searchFilter;
};

} // namespace zuq::platform::windows
