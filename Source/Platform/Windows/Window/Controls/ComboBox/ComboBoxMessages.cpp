/*
 * Gives the combo box operations one way to talk to the control: a check for an attached handle,
 * message sending, and reading or filling of the shown list. The senders use the handle unchecked,
 * so a caller tests attached first. Where a filterer exists it answers the item count, because the
 * control may hold only the matching items. Bulk changes go out one message per text with redraw
 * off, and report whether the box took every one.
 */
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxMessages.h"

#include "Core/Assert/Assert.h"

#include <algorithm>

namespace zuq::platform::windows::combobox
{

bool attached(WindowHandle const& handle)
{
    return assert::check(handle.isValid(), "Not attached to a combo box control");
}

bool attached(ComboBoxData const& data)
{
    // A null handle pointer answers false without the assertion; only an invalid handle raises it.
    return data.handle != nullptr && attached(*data.handle);
}

LRESULT send(WindowHandle const& handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(handle.get(), message, wParam, lParam);
}

LRESULT send(ComboBoxData const& data, UINT message, WPARAM wParam, LPARAM lParam)
{
    return send(*data.handle, message, wParam, lParam);
}

bool hasStyle(WindowHandle const& handle, LONG_PTR bits)
{
    // True when at least one of the bits is set, which suits single flags. The box kind needs a
    // mask and a comparison: CBS_DROPDOWNLIST (3) shares bits with both CBS_SIMPLE (1) and
    // CBS_DROPDOWN (2).
    return (GetWindowLongPtrW(handle.get(), GWL_STYLE) & bits) != 0;
}

bool succeeded(LRESULT answer)
{
    return answer != CB_ERR && answer != CB_ERRSPACE;
}

ComboBoxFilterer* filtererOf(ComboBoxData const& data)
{
    // Both a missing pointer to the owner and an empty owner mean there is no filter.
    return data.filterer != nullptr ? data.filterer->get() : nullptr;
}

bool filtering(ComboBoxData const& data)
{
    auto const* filterer = filtererOf(data);
    return filterer != nullptr && filterer->isFiltering();
}

std::size_t itemCount(ComboBoxData const& data)
{
    if (auto const* filterer = filtererOf(data))
        return filterer->size();
    // A failed CB_GETCOUNT answers -1, which would turn into a huge size without the lower bound.
    return static_cast<std::size_t>(std::max<LRESULT>(0, send(data, CB_GETCOUNT)));
}

std::optional<std::size_t> displayPosition(ComboBoxData const& data, std::size_t unsorted)
{
    // A sorted box without items, such as an owner-drawn one whose sort strings are not set, falls
    // through and uses the unsorted index as it is.
    if (data.sorted && data.items != nullptr && !data.items->empty())
        return data.items->sortedFromUnsorted(unsorted);
    if (unsorted >= itemCount(data))
        return std::nullopt;
    return unsorted;
}

std::wstring shownText(ComboBoxData const& data, std::size_t position)
{
    auto const length = send(data, CB_GETLBTEXTLEN, position);
    // Covers CB_ERR for a bad position as well as an item with an empty text.
    if (length <= 0)
        return {};
    // CB_GETLBTEXT also writes the terminating null, which the length leaves out: a text of 3
    // needs 4 characters here and is cut back to 3 below.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    auto const copied = send(data, CB_GETLBTEXT, position, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}

namespace
{

// Redraw off for a batch of item messages, on again and repainted after.
class RedrawSuspended
{
public:
    explicit RedrawSuspended(ComboBoxData const& data)
        : m_data(data)
    {
        send(m_data, WM_SETREDRAW, FALSE);
    }
    RedrawSuspended(RedrawSuspended const&) = delete;
    RedrawSuspended& operator=(RedrawSuspended const&) = delete;
    ~RedrawSuspended()
    {
        // Turning redraw on paints nothing by itself, hence the invalidation of the whole client
        // area.
        send(m_data, WM_SETREDRAW, TRUE);
        InvalidateRect(m_data.handle->get(), nullptr, TRUE);
    }

private:
    // A reference, so the data has to outlive this object.
    ComboBoxData const& m_data;
};

bool addTexts(ComboBoxData const& data, std::vector<std::wstring> const& texts)
{
    // `added` stands last in the condition below so that the remaining texts are still sent after
    // one is refused.
    bool added = true;
    for (auto const& text : texts)
        added = succeeded(send(data, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()))) && added;
    return added;
}

} // namespace

bool fill(ComboBoxData const& data, std::vector<std::wstring> const& texts)
{
    // Has to be a named object: it lives to the end of the function, so redraw comes back only
    // after the last text.
    RedrawSuspended const suspended(data);
    send(data, CB_RESETCONTENT);
    return addTexts(data, texts);
}

bool appendShown(ComboBoxData const& data, std::vector<std::wstring> const& texts)
{
    RedrawSuspended const suspended(data);
    return addTexts(data, texts);
}

bool insertShownFrom(ComboBoxData const& data, std::size_t first)
{
    // With b and d shown and then c and a added, the positions are 2 and 0. Sorted, a goes in at 0
    // (a, b, d) and c at 2 (a, b, c, d); unsorted, c would land after d.
    std::vector<std::size_t> positions;
    for (std::size_t unsorted = first; unsorted < data.items->size(); ++unsorted)
        positions.push_back(data.items->sortedFromUnsorted(unsorted).value_or(0));
    // In ascending order each lands at its final place: everything before it
    // is shown already, and only items after it are.
    std::sort(positions.begin(), positions.end());
    RedrawSuspended const suspended(data);
    bool added = true;
    for (std::size_t const position : positions)
    {
        auto const& text = data.items->textAtSorted(position);
        added =
            succeeded(send(data, CB_INSERTSTRING, position, reinterpret_cast<LPARAM>(text.c_str()))) && added;
    }
    return added;
}

} // namespace zuq::platform::windows::combobox
