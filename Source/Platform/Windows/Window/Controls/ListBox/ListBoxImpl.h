#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Geometry.h"

#include <windows.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zuq::platform::windows
{

// The Win32 work of list boxes ("ListBox" windows). Every function on a
// WindowHandle asserts "Not attached to a list box control" on an
// unattached handle and answers 0, false, nothing or empty.
class ZUQ_PLATFORM_API ListBoxImpl
{
public:
    static std::size_t getItemCount(WindowHandle const& handle);
    static void deleteAllItems(WindowHandle const& handle);
    static bool addItems(WindowHandle const& handle, std::vector<std::string> const& items, bool replace);
    static void insertItem(WindowHandle const& handle, std::string const& item, std::size_t index);
    static void addItem(WindowHandle const& handle, std::string const& item);
    static bool deleteItem(WindowHandle const& handle, std::size_t index);
    // Out of range asserts "Index out of range" and answers "".
    static std::string getItemString(WindowHandle const& handle, std::size_t index);
    static void setOwnerDrawItemCount(WindowHandle const& handle, std::size_t count);
    static bool isMultipleSelectionAllowed(WindowHandle const& handle);
    static std::size_t getSelectedItemCount(WindowHandle const& handle);
    static std::optional<std::size_t> getSelectedItem(WindowHandle const& handle);
    static std::set<std::size_t> getSelectedItems(WindowHandle const& handle);
    static bool selectItem(WindowHandle const& handle, std::size_t index);
    static bool setItemSelectionState(WindowHandle const& handle, bool select, std::size_t index);
    static bool selectItemRange(WindowHandle const& handle, bool select, std::size_t first, std::size_t last);
    static bool getItemFromPoint(WindowHandle const& handle, zuq::ui::Position const& position,
                                 std::size_t& item);
    static void setScrollableWidthInPixels(WindowHandle const& handle, std::size_t width);
    static void setScrollableWidthFromContent(WindowHandle const& handle);
    static bool boOwnerDraw(WindowHandle const& handle);

    // The insert line of a drag over the box, one per thread.
    // The row under the cursor and whether the drop goes after it.
    static std::optional<std::pair<std::size_t, bool>> getDropInsertRow(HWND hwnd);
    static void drawLine(int row, bool after, HWND hwnd);
    static void drawDropIndicatorLine(HWND hwnd);
    static void clearLine(HWND hwnd);
};

} // namespace zuq::platform::windows
