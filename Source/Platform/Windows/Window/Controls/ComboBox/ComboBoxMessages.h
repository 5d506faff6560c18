#pragma once

// Small helpers shared by the combo box's sources.
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxImpl.h"

namespace zuq::platform::windows::combobox
{

bool attached(WindowHandle const& handle);
bool attached(ComboBoxData const& data);
LRESULT send(WindowHandle const& handle, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
LRESULT send(ComboBoxData const& data, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
bool hasStyle(WindowHandle const& handle, LONG_PTR bits);
// CB_ERR and CB_ERRSPACE both mean the box did not take the item.
bool succeeded(LRESULT answer);
ComboBoxFilterer* filtererOf(ComboBoxData const& data);
// A filter is typed: the filterer fills the box itself.
bool filtering(ComboBoxData const& data);
// Every item, whether the filter shows it or not.
std::size_t itemCount(ComboBoxData const& data);
// Where an unsorted index is shown when nothing is filtered; none out of
// range.
std::optional<std::size_t> displayPosition(ComboBoxData const& data, std::size_t unsorted);
// The text the box holds at a position; empty when there is none.
std::wstring shownText(ComboBoxData const& data, std::size_t position);
// Refills the box with `texts`, redraw off; false when it refused one.
bool fill(ComboBoxData const& data, std::vector<std::wstring> const& texts);
// Adds `texts` after what the box shows, redraw off; false when it refused one.
bool appendShown(ComboBoxData const& data, std::vector<std::wstring> const& texts);
// Shows the items of a sorted box from unsorted index `first` on, each at its
// sorted position, and keeps the rest as they are (the selection, a typed
// text); false when the box refused one.
bool insertShownFrom(ComboBoxData const& data, std::size_t first);

} // namespace zuq::platform::windows::combobox
