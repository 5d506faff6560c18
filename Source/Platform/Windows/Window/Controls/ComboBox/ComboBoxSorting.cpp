// Sorting of combo boxes: the box never sorts itself; the items beside it
// keep the order and map between unsorted indices and shown positions.
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxMessages.h"
#include "Ui/Menu/PopupMenu.h"

namespace zuq::platform::windows
{

using namespace combobox;

namespace
{

constexpr int sortEntryId = 0;
// Differs from the entry's id, so a menu closed without a choice is not taken for a click on the
// entry.
constexpr int noEntryChosen = -1;

// One function shared by all combo boxes. As a local static it is built on first use, so it can be
// set even during static initialization.
std::function<std::string()>& sortMenuText()
{
    static std::function<std::string()> text;
    return text;
}

void checkSorted(ComboBoxData const& data)
{
    assert::check(data.sorted, "Combo box isn't sorted");
}

// Every item's text in the order the box shows it unsorted.
std::vector<std::wstring> readUnsortedTexts(ComboBoxData const& data)
{
    // While a filter is typed the control may lack some items, so the full list has to come from
    // the filterer.
    if (auto const* filterer = filtererOf(data))
    {
        std::vector<std::wstring> texts;
        texts.reserve(filterer->size());
        for (std::size_t index = 0; index < filterer->size(); ++index)
            texts.push_back(filterer->itemText(index));
        return texts;
    }
    auto const count = send(data, CB_GETCOUNT);
    std::vector<std::wstring> texts;
    // A failed count is -1: nothing is reserved and the loop below does not run.
    texts.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (LRESULT index = 0; index < count; ++index)
        texts.push_back(shownText(data, static_cast<std::size_t>(index)));
    return texts;
}

// Shows `texts` and hands them to the filter, which then fills the box
// itself while a filter is typed.
void show(ComboBoxData const& data, std::vector<std::wstring> const& texts)
{
    if (auto* filterer = filtererOf(data))
        filterer->setItems(texts);
    if (!filtering(data))
        fill(data, texts);
}

} // namespace

std::size_t ComboBoxImpl::iEntrySortInto(std::wstring const& text, std::size_t unsorted,
                                         ComboBoxData const& data)
{
    checkSorted(data);
    // Changes the items and the filterer but sends nothing to the control. The filterer gets the
    // sorted position because its list is kept in shown order.
    std::size_t const position = data.items->insert(text, unsorted);
    if (auto* filterer = filtererOf(data))
        filterer->insertItem(position, text);
    return position;
}

std::size_t ComboBoxImpl::iSortedEntryUpdate(std::wstring const& text, std::size_t unsorted,
                                             ComboBoxData const& data)
{
    checkSorted(data);
    // An unknown index answers 0 and leaves the filterer alone.
    auto const moved = data.items->update(unsorted, text);
    if (!moved)
        return 0;
    if (auto* filterer = filtererOf(data))
        filterer->updateSortedString(moved->first, moved->second, text);
    return moved->second;
}

bool ComboBoxImpl::boSortedEntryDelete(std::size_t unsorted, ComboBoxData const& data)
{
    checkSorted(data);
    if (!assert::check(unsorted < data.items->size(), "Invalid index"))
        return false;
    // Lowers the unsorted indices above the erased one, so indices a caller read earlier no longer
    // fit.
    return data.items->erase(unsorted).has_value();
}

std::size_t ComboBoxImpl::getUnsortedItemIndexFromSorted(std::size_t sorted, ComboBoxData const& data)
{
    checkSorted(data);
    // No map at all, as in an owner-drawn box without sort strings, answers 0 without the "Invalid
    // index" assertion.
    if (data.items->empty())
        return 0;
    auto const unsorted = data.items->unsortedFromSorted(sorted);
    return assert::check(unsorted.has_value(), "Invalid index") ? *unsorted : 0;
}

std::size_t ComboBoxImpl::getSortedItemIndexFromUnsorted(std::size_t unsorted, ComboBoxData const& data)
{
    checkSorted(data);
    if (data.items->empty())
        return 0;
    // An item the map does not know (an owner-drawn box may hold more items
    // than sort strings) is shown first.
    return data.items->sortedFromUnsorted(unsorted).value_or(0);
}

void ComboBoxImpl::activateSorting(bool activate, ComboBoxData& data)
{
    if (!attached(data))
        return;
    bool const ownerDrawn = boOwnerDraw(*data.handle);
    // The texts of an owner-drawn box are not read from the control here, so its sort strings must
    // be in place by the time it is sorted and filled. Tested before the early return, so it is
    // reported even when the state does not change.
    if (data.sorted && ownerDrawn && send(data, CB_GETCOUNT) > 0 && data.items->empty())
        assert::fail("Sorted list hasn't been set for owner draw combo box");
    if (activate == data.sorted)
        return;
    // The selection as an unsorted index, to be shown again afterwards.
    std::optional<std::size_t> selected = getSelectedIndex(data);
    // Has to happen before the branches below clear or rebuild the map. With c, a, b inserted and
    // b selected, the sorted position 1 becomes the unsorted index 2. In an unsorted box the
    // position already is that index.
    if (selected && data.sorted)
        selected = data.items->unsortedFromSorted(*selected);

    if (!activate)
    {
        data.sorted = false;
        // An owner-drawn box keeps its items and its content; only the flag changes.
        if (!ownerDrawn)
        {
            // The texts are copied out before the items are cleared, since nothing else here holds
            // them in insertion order.
            show(data, data.items->textsInUnsortedOrder());
            data.items->clear();
        }
    }
    else
    {
        if (!ownerDrawn)
        {
            // append adds to what is there, so old items have to go first. The texts arrive in
            // unsorted order, which makes each one's place in the list its unsorted index.
            data.items->clear();
            data.items->append(readUnsortedTexts(data));
            show(data, data.items->textsInSortedOrder());
        }
        data.sorted = true;
        // Back from unsorted index to shown position; an item the map does not know ends with no
        // selection to restore.
        if (selected)
            selected = data.items->sortedFromUnsorted(*selected);
    }
    // Refilling the box dropped its selection. While a filter is typed, positions in the box are
    // not those of the full list, so the selection is left alone.
    if (selected && !filtering(data))
        send(data, CB_SETCURSEL, *selected);
}

void ComboBoxImpl::vFuncPopupMenuSortStringSet(std::function<std::string()> const& function)
{
    sortMenuText() = function;
}

bool ComboBoxImpl::boOnSortStateMenu(ComboBoxData& data)
{
    // Calling an empty std::function would throw, so the menu is not built without one.
    if (!assert::check(static_cast<bool>(sortMenuText()),
                       "Function for obtaining sort menu string hasn't been set."))
        return false;
    zuq::ui::PopupMenu menu;
    // The text is asked for each time the menu opens, so it may change between openings.
    menu.iMenuElemAdd(std::make_unique<zuq::ui::MenuEntry>(sortEntryId, sortMenuText()(), true, data.sorted));
    POINT cursor{};
    GetCursorPos(&cursor);
    int chosen = noEntryChosen;
    if (menu.boShow({cursor.x, cursor.y}, chosen, *data.handle) && chosen == sortEntryId)
        activateSorting(!data.sorted, data);
    // True says that the menu was offered, not that sorting changed.
    return true;
}

void ComboBoxImpl::checkSortingSupported(WindowHandle const& handle)
{
    // With CBS_SORT the control would place added strings itself, and its positions would no
    // longer match those kept in the items.
    if (hasStyle(handle, CBS_SORT))
        assert::fail("CBS_SORT isn't supported, use sort functions on zuq::ui::ComboBox instead.");
}

} // namespace zuq::platform::windows
