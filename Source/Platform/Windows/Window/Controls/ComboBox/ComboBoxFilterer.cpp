#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxFilterer.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

constexpr std::size_t carriageReturn = 13;
constexpr std::size_t backspace = 8;

bool beginsWith(std::wstring const& text, std::wstring_view filter)
{
    return zuq::str::startsWith(text, filter, zuq::str::CaseLevel::insensitive);
}

} // namespace

ComboBoxFilterer::ComboBoxFilterer(HWND combo)
    : m_combo(combo)
{
    initListBoxHandle();
}

ComboBoxFilterer::~ComboBoxFilterer() = default;

void ComboBoxFilterer::initListBoxHandle()
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(m_combo, &info) && info.hwndItem != nullptr)
        m_list = info.hwndList;
}

void ComboBoxFilterer::onCharacterKeyPressed(std::size_t character)
{
    if (character == carriageReturn)
        return;
    if (character == backspace)
    {
        if (!m_searchFilter.empty())
            eraseLastSearchFilterCharacter();
        return;
    }
    m_searchFilter.push_back(static_cast<wchar_t>(character));
    collectItemsNotMatchingSearchFilter();
    removeItemsNotMatchingSearchFilter();
}

void ComboBoxFilterer::collectItemsNotMatchingSearchFilter()
{
    // Only the items still shown are tested.
    for (Entry* entry : m_displayed)
    {
        if (!beginsWith(entry->text, m_searchFilter))
            entry->hiddenAt = m_searchFilter.size();
    }
}

void ComboBoxFilterer::removeItemsNotMatchingSearchFilter()
{
    Entry const* const selected = selectedEntry();
    std::erase_if(m_displayed, [](Entry const* entry) { return entry->hiddenAt != 0; });
    refill(selected);
}

void ComboBoxFilterer::eraseLastSearchFilterCharacter()
{
    if (!assert::check(!m_searchFilter.empty(), "Searh filter string is empty."))
        return;
    Entry const* const selected = selectedEntry();
    std::size_t const step = m_searchFilter.size();
    m_searchFilter.pop_back();
    // The step is undone before focus moves: moving focus can close the
    // list, which comes back here.
    for (auto& entry : m_complete)
    {
        if (entry->hiddenAt >= step)
            entry->hiddenAt = 0;
    }
    rebuildDisplayed();
    refill(selected);
    if (m_list != nullptr)
        SetFocus(m_list);
}

void ComboBoxFilterer::onHideListBox()
{
    while (!m_searchFilter.empty())
        eraseLastSearchFilterCharacter();
}

void ComboBoxFilterer::onShowListBox()
{
    m_searchFilter.clear();
    for (auto& entry : m_complete)
        entry->hiddenAt = 0;
    rebuildDisplayed();
}

std::optional<std::size_t> ComboBoxFilterer::getSelectedIndex() const
{
    auto const selection = SendMessageW(m_combo, CB_GETCURSEL, 0, 0);
    if (selection == CB_ERR)
        return std::nullopt;
    if (m_searchFilter.empty())
        return static_cast<std::size_t>(selection);
    return getIndexInCompleteListFromIndexOnDisplay(static_cast<std::size_t>(selection));
}

std::optional<std::size_t>
ComboBoxFilterer::getIndexInCompleteListFromIndexOnDisplay(std::size_t display) const
{
    if (!assert::check(display < m_displayed.size(), "Index out of range."))
        return std::nullopt;
    // By the entry itself, so that of two equal texts each names its own.
    return m_displayed[display]->index;
}

ComboBoxFilterer::Entry* ComboBoxFilterer::selectedEntry() const
{
    auto const selection = SendMessageW(m_combo, CB_GETCURSEL, 0, 0);
    if (selection == CB_ERR || static_cast<std::size_t>(selection) >= m_displayed.size())
        return nullptr;
    return m_displayed[static_cast<std::size_t>(selection)];
}

void ComboBoxFilterer::rebuildDisplayed()
{
    m_displayed.clear();
    for (auto& entry : m_complete)
    {
        if (entry->hiddenAt == 0)
            m_displayed.push_back(entry.get());
    }
}

void ComboBoxFilterer::refill(Entry const* selected)
{
    SendMessageW(m_combo, WM_SETREDRAW, FALSE, 0);
    SendMessageW(m_combo, CB_RESETCONTENT, 0, 0);
    std::optional<std::size_t> selection;
    for (std::size_t display = 0; display < m_displayed.size(); ++display)
    {
        SendMessageW(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_displayed[display]->text.c_str()));
        if (m_displayed[display] == selected)
            selection = display;
    }
    if (selection)
        SendMessageW(m_combo, CB_SETCURSEL, *selection, 0);
    SendMessageW(m_combo, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_combo, nullptr, TRUE);
    if (m_list != nullptr)
        InvalidateRect(m_list, nullptr, TRUE);
}

std::size_t ComboBoxFilterer::hiddenAtFor(std::wstring const& text) const
{
    for (std::size_t length = 1; length <= m_searchFilter.size(); ++length)
    {
        if (!beginsWith(text, std::wstring_view(m_searchFilter).substr(0, length)))
            return length;
    }
    return 0;
}

void ComboBoxFilterer::renumberFrom(std::size_t index)
{
    for (; index < m_complete.size(); ++index)
        m_complete[index]->index = index;
}

void ComboBoxFilterer::insertEntry(std::size_t index, std::wstring const& text)
{
    index = std::min(index, m_complete.size());
    auto entry = std::make_unique<Entry>();
    entry->text = text;
    entry->hiddenAt = hiddenAtFor(text);
    m_complete.insert(m_complete.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
    renumberFrom(index);
}

void ComboBoxFilterer::appendItem(std::wstring const& text)
{
    insertItem(m_complete.size(), text);
}

void ComboBoxFilterer::insertItem(std::size_t index, std::wstring const& text)
{
    Entry const* const selected = isFiltering() ? selectedEntry() : nullptr;
    insertEntry(index, text);
    rebuildDisplayed();
    if (isFiltering())
        refill(selected);
}

void ComboBoxFilterer::eraseItem(std::size_t index)
{
    if (index >= m_complete.size())
        return;
    Entry const* selected = isFiltering() ? selectedEntry() : nullptr;
    if (selected != nullptr && selected->index == index)
        selected = nullptr; // it goes with its entry
    m_complete.erase(m_complete.begin() + static_cast<std::ptrdiff_t>(index));
    renumberFrom(index);
    rebuildDisplayed();
    if (isFiltering())
        refill(selected);
}

void ComboBoxFilterer::updateItem(std::size_t index, std::wstring const& text)
{
    if (index < m_complete.size())
        updateSortedString(index, index, text);
}

void ComboBoxFilterer::updateSortedString(std::size_t from, std::size_t to, std::wstring const& text)
{
    if (from >= m_complete.size())
        return;
    Entry const* const selected = isFiltering() ? selectedEntry() : nullptr;
    // The moved entry is made anew; the selection follows it.
    bool const wasSelected = selected != nullptr && selected->index == from;
    m_complete.erase(m_complete.begin() + static_cast<std::ptrdiff_t>(from));
    renumberFrom(from);
    insertEntry(to, text);
    rebuildDisplayed();
    if (isFiltering())
        refill(wasSelected ? m_complete[std::min(to, m_complete.size() - 1)].get() : selected);
}

void ComboBoxFilterer::setItems(std::vector<std::wstring> const& texts)
{
    m_complete.clear();
    m_complete.reserve(texts.size());
    for (auto const& text : texts)
    {
        auto entry = std::make_unique<Entry>();
        entry->text = text;
        entry->index = m_complete.size();
        entry->hiddenAt = hiddenAtFor(text);
        m_complete.push_back(std::move(entry));
    }
    rebuildDisplayed();
    if (isFiltering())
        refill(nullptr);
}

void ComboBoxFilterer::clearItems()
{
    setItems({});
}

std::optional<std::size_t> ComboBoxFilterer::findExact(std::wstring const& text) const
{
    std::size_t const count = m_complete.size();
    for (std::size_t step = 1; step <= count; ++step)
    {
        std::size_t const index = step % count;
        auto const& other = m_complete[index]->text;
        if (CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.data(), static_cast<int>(text.size()),
                           other.data(), static_cast<int>(other.size())) == CSTR_EQUAL)
            return index;
    }
    return std::nullopt;
}

std::wstring ComboBoxFilterer::itemText(std::size_t index) const
{
    return index < m_complete.size() ? m_complete[index]->text : std::wstring();
}

} // namespace zuq::platform::windows
