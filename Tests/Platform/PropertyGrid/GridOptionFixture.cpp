/*
 * Builds option rows and works them by direct calls and window messages instead of mouse and keys.
 * The combo box and the editor are found as child windows of the grid, so an edit has to be open
 * before they are asked for. That is why openList and choose both start by editing the row; choose
 * also ends the edit, while openList leaves it open for the caller to end with stopEditing.
 * Messages are pumped after each such step, so that posted work is done before the windows are
 * looked at.
 */
#include "GridOptionFixture.h"

#include "Core/Attributes/Colour.h"

namespace zuq::test
{
namespace
{

// The newest child of `grid` of a window class (new windows come first in
// the z-order): the editors of an ended edit live on until the grid's next
// message.
HWND childOfClass(zuq::ui::PropertyGridControl& grid, wchar_t const* className)
{
    return FindWindowExW(hwndOf(grid), nullptr, className, nullptr);
}

} // namespace

zuq::ui::PropertyGridProperty addOptionRow(zuq::ui::PropertyGridControl& grid, std::string const& name,
                                           std::initializer_list<std::string> options,
                                           std::string const& value, OptionMode mode)
{
    auto row = makeRow(name, value);
    for (std::string const& option : options)
        row.addOption(option, false);
    // The options go in first: the order list of an owner-drawn row is taken from the options
    // present when the mode is set.
    row.setOptionEditMode(mode);
    auto added = addRow(grid, std::move(row));
    added.setValue(value, true);
    return added;
}

zuq::platform::windows::PropertyGridProperty* platformRow(zuq::ui::PropertyGridProperty const& row)
{
    // Gives null when the existing property is missing or of another class; openList and choose
    // rely on a row for which it is not.
    return dynamic_cast<zuq::platform::windows::PropertyGridProperty*>(row.getExistingProperty());
}

std::string stringValue(zuq::ui::PropertyGridProperty const& row)
{
    std::string value;
    row.getStringValue(value);
    return value;
}

void edit(zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty const& row)
{
    // editProperty takes a non-const reference, while these helpers accept rows held as const.
    grid.propertyGridInterface()->editProperty(const_cast<zuq::ui::PropertyGridProperty&>(row));
    pumpMessages();
}

void stopEditing(zuq::ui::PropertyGridControl& grid)
{
    grid.propertyGridInterface()->endPropertyEditing(true);
    pumpMessages();
}

HWND openList(zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty const& row)
{
    edit(grid, row);
    platformRow(row)->onClickComboButton();
    pumpMessages();
    HWND const list = listOf(comboOf(grid));
    // Paints the list now, so that its pixels can be read as soon as the window is returned.
    UpdateWindow(list);
    return list;
}

HWND listOf(HWND combo)
{
    // GetComboBoxInfo fails unless cbSize is set. A null combo gives a null list.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    return combo != nullptr && GetComboBoxInfo(combo, &info) ? info.hwndList : nullptr;
}

void choose(zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty const& row, int position)
{
    edit(grid, row);
    // CB_SETCURSEL sends no selection notice to the parent, so OnSelectCombo is called by hand.
    // `position` counts the items as shown, which differs from the option's index in a sorted
    // list.
    SendMessageW(comboOf(grid), CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    platformRow(row)->OnSelectCombo();
    stopEditing(grid);
}

HWND comboOf(zuq::ui::PropertyGridControl& grid)
{
    // The combo box is never shown: only its list is.
    return childOfClass(grid, L"ComboBox");
}

HWND editorOf(zuq::ui::PropertyGridControl& grid)
{
    return childOfClass(grid, L"Edit");
}

std::wstring editorText(zuq::ui::PropertyGridControl& grid)
{
    wchar_t text[256] = {};
    // Text beyond 255 characters is cut off, and without an editor the result is empty.
    GetWindowTextW(editorOf(grid), text, 256);
    return text;
}

std::vector<std::wstring> itemsOf(HWND combo)
{
    std::vector<std::wstring> items;
    auto const count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        // The length leaves out the terminating null, which CB_GETLBTEXT writes over the string's
        // own terminator.
        std::wstring text(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)), L'\0');
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        items.push_back(text);
    }
    return items;
}

void paintSwatch(zuq::ui::OwnerDrawData const& item, COLORREF colour)
{
    auto rect = item.getDrawRectangle();
    if (!rect)
        return;
    // With a left edge of 0 the right becomes 11, so the tests find the swatch at x = 6 and the
    // plain background at x = 20.
    rect->right = rect->left + s_swatchWidth - 1;
    item.getDeviceContext().drawFilledRectangle(
        zuq::attr::Colour(GetRValue(colour), GetGValue(colour), GetBValue(colour)), *rect);
}

} // namespace zuq::test
