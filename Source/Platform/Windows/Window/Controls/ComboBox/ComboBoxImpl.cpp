#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxMessages.h"
#include "Platform/Windows/Window/Controls/Utils/WidthOfLongestString.h"
#include "Ui/Controls/ComboBox.h"

#include <algorithm>

namespace zuq::platform::windows
{

using namespace combobox;

bool ComboBoxImpl::addItems(ComboBoxData const& data, std::vector<std::string> const& items, bool replace)
{
    if (!attached(data))
        return false;
    auto* const filterer = filtererOf(data);
    if (replace)
    {
        send(data, CB_RESETCONTENT);
        if (data.sorted)
            data.items->clear();
        if (filterer != nullptr)
            filterer->clearItems();
    }
    std::vector<std::wstring> texts;
    texts.reserve(items.size());
    for (auto const& item : items)
        texts.push_back(zuq::str::toUtf16(item));
    if (data.sorted)
    {
        // Sorted once for the whole batch. An empty box is filled in one go;
        // in a filled one each new item goes to its place, so that the
        // selection and a typed text stay.
        std::size_t const before = data.items->size();
        data.items->append(std::move(texts));
        auto sorted = data.items->textsInSortedOrder();
        if (filterer != nullptr)
            filterer->setItems(sorted);
        if (filtering(data))
            return true;
        return before == 0 ? appendShown(data, sorted) : insertShownFrom(data, before);
    }
    bool added = true;
    for (auto const& text : texts)
    {
        if (filterer != nullptr)
            filterer->appendItem(text);
        if (!filtering(data))
            added = succeeded(send(data, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()))) && added;
    }
    return added;
}

bool ComboBoxImpl::insertItem(ComboBoxData const& data, std::string const& item,
                              std::optional<std::size_t> index)
{
    if (!attached(data))
        return false;
    std::size_t const count = itemCount(data);
    std::size_t const unsorted = index.value_or(count);
    if (unsorted > count)
        return false;
    auto const text = zuq::str::toUtf16(item);
    auto* const filterer = filtererOf(data);
    std::size_t const position = data.sorted ? iEntrySortInto(text, unsorted, data) : unsorted;
    if (!data.sorted && filterer != nullptr)
        filterer->insertItem(position, text);
    if (filtering(data))
        return true;
    auto const answer = index || data.sorted
                            ? send(data, CB_INSERTSTRING, position, reinterpret_cast<LPARAM>(text.c_str()))
                            : send(data, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (succeeded(answer))
        return true;
    // The box refused it: the lists forget it again.
    if (data.sorted)
        data.items->erase(unsorted);
    if (filterer != nullptr)
        filterer->eraseItem(position);
    return false;
}

bool ComboBoxImpl::updateItem(ComboBoxData const& data, std::string const& item, std::size_t index)
{
    if (!attached(data))
        return false;
    if (!assert::check(index < itemCount(data), "Invalid index"))
        return false;
    auto const text = zuq::str::toUtf16(item);
    auto* const filterer = filtererOf(data);
    std::size_t from = index, to = index;
    if (data.sorted)
    {
        from = displayPosition(data, index).value_or(index);
        to = iSortedEntryUpdate(text, index, data);
    }
    else if (filterer != nullptr)
    {
        filterer->updateItem(index, text);
    }
    if (filtering(data))
        return true;
    send(data, CB_DELETESTRING, from);
    return succeeded(send(data, CB_INSERTSTRING, to, reinterpret_cast<LPARAM>(text.c_str())));
}

std::string ComboBoxImpl::getItem(ComboBoxData const& data, std::size_t index)
{
    if (!attached(data))
        return {};
    if (!assert::check(index < itemCount(data), "Invalid index"))
        return {};
    if (boOwnerDraw(*data.handle) && !hasStyle(*data.handle, CBS_HASSTRINGS))
        return {}; // the items are data, not texts
    auto const position = displayPosition(data, index);
    if (!position)
        return {};
    if (auto const* filterer = filtererOf(data))
        return zuq::str::toUtf8(filterer->itemText(*position));
    return zuq::str::toUtf8(shownText(data, *position));
}

bool ComboBoxImpl::deleteItem(ComboBoxData const& data, std::size_t index)
{
    if (!attached(data))
        return false;
    if (!assert::check(index < itemCount(data), "Invalid index"))
        return false;
    auto const position = displayPosition(data, index);
    if (!position)
        return false;
    if (!filtering(data) && send(data, CB_DELETESTRING, *position) == CB_ERR)
        return false;
    if (data.sorted)
        boSortedEntryDelete(index, data);
    if (auto* filterer = filtererOf(data))
        filterer->eraseItem(*position);
    return true;
}

void ComboBoxImpl::deleteAllItems(ComboBoxData const& data)
{
    // The lists beside the box are emptied attached or not.
    if (attached(data))
        send(data, CB_RESETCONTENT);
    if (auto* filterer = filtererOf(data))
        filterer->clearItems();
    if (data.sorted && data.items != nullptr)
        data.items->clear();
}

std::size_t ComboBoxImpl::getItemCount(ComboBoxData const& data)
{
    return attached(data) ? itemCount(data) : 0;
}

std::optional<std::size_t> ComboBoxImpl::getSelectedItemIndex(ComboBoxData const& data)
{
    if (!attached(data))
        return std::nullopt;
    auto const shown = getSelectedIndex(data);
    if (!shown || !data.sorted)
        return shown;
    return data.items->unsortedFromSorted(*shown);
}

bool ComboBoxImpl::selectItemIndex(ComboBoxData const& data, std::size_t index)
{
    if (!attached(data) || index >= itemCount(data) || filtering(data))
        return false;
    auto const position = displayPosition(data, index);
    return position && send(data, CB_SETCURSEL, *position) != CB_ERR;
}

std::optional<std::size_t> ComboBoxImpl::findItem(ComboBoxData const& data, std::string const& text)
{
    if (!attached(data))
        return std::nullopt;
    auto const wide = zuq::str::toUtf16(text);
    std::optional<std::size_t> found;
    // While a filter is typed the box shows only some items: search them all.
    if (filtering(data))
        found = filtererOf(data)->findExact(wide);
    else if (auto const position = send(data, CB_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
             position >= 0)
        found = static_cast<std::size_t>(position);
    if (!found || !data.sorted)
        return found;
    return data.items->unsortedFromSorted(*found);
}

std::optional<std::size_t> ComboBoxImpl::getSelectedIndex(ComboBoxData const& data)
{
    if (auto const* filterer = filtererOf(data))
        return filterer->getSelectedIndex();
    return getSelectedIndex(*data.handle);
}

} // namespace zuq::platform::windows
