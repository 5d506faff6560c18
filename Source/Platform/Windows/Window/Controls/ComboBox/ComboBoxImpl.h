#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxFilterer.h"
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxItems.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuq::ui
{
class EditBox;
}

namespace zuq::platform::windows
{

// The record of one forwarded combo-box operation. `sorted` is a copy of the
// box's flag (sorting functions change it); the rest point into the box.
struct ComboBoxData
{
    WindowHandle const* handle = nullptr;
    bool sorted = false;
    ComboBoxItems* items = nullptr;
    std::unique_ptr<ComboBoxFilterer>* filterer = nullptr;
};

// The Win32 work of combo boxes ("ComboBox" windows). Items are addressed by
// their unsorted index; the box shows them in sorted order while sorting is
// on. Every operation asserts "Not attached to a combo box control" on an
// unattached handle and answers its neutral value, sending nothing.
class ZUQ_PLATFORM_API ComboBoxImpl
{
public:
    static bool addItems(ComboBoxData const& data, std::vector<std::string> const& items, bool replace);
    // Past the end answers false and changes nothing.
    static bool insertItem(ComboBoxData const& data, std::string const& item,
                           std::optional<std::size_t> index);
    static bool updateItem(ComboBoxData const& data, std::string const& item, std::size_t index);
    // An owner-drawn box without strings has no texts: empty.
    static std::string getItem(ComboBoxData const& data, std::size_t index);
    static bool deleteItem(ComboBoxData const& data, std::size_t index);
    static void deleteAllItems(ComboBoxData const& data);
    static std::size_t getItemCount(ComboBoxData const& data);
    static std::optional<std::size_t> getSelectedItemIndex(ComboBoxData const& data);
    static bool selectItemIndex(ComboBoxData const& data, std::size_t index);
    static bool resetSelection(WindowHandle const& handle);
    static bool selectItem(WindowHandle const& handle, std::string_view text);
    static std::optional<std::size_t> findItem(ComboBoxData const& data, std::string const& text);
    static void setWidthInPixelsOfDroppedListBox(WindowHandle const& handle, std::size_t width);
    static void setScrollableWidthInPixelsOfDroppedListBox(WindowHandle const& handle, std::size_t width);
    static void setScrollableOfDroppedListBoxFromContent(WindowHandle const& handle);
    static void setHeightInPixels(WindowHandle const& handle, std::size_t height);
    // The bits of zuq::ui::ComboBoxInterface::Style; 0 unattached.
    static unsigned getStyle(WindowHandle const& handle);
    static bool boOwnerDraw(WindowHandle const& handle);
    static bool isDropListCombo(HWND hwnd);
    static bool isDropDownCombo(HWND hwnd);
    // The selection as shown; none without one.
    static std::optional<std::size_t> getSelectedIndex(WindowHandle const& handle);
    // The display selection, through the filter when there is one.
    static std::optional<std::size_t> getSelectedIndex(ComboBoxData const& data);

    static void adjustItemHeightAccordingToDPIScale(zuq::ui::WindowHandle const& handle);
    static bool boAttachToEditBox(zuq::ui::WindowHandle const& handle,
                                  std::shared_ptr<zuq::ui::EditBox>& editBox);
    // The combo box's own look at a message: WM_CHAR while the list is
    // dropped goes to the filter and nowhere else.
    static std::optional<LRESULT> onPreprocessMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                                      ComboBoxData const& data);

    // Sorting.
    static std::size_t iEntrySortInto(std::wstring const& text, std::size_t unsorted,
                                      ComboBoxData const& data);
    static std::size_t iSortedEntryUpdate(std::wstring const& text, std::size_t unsorted,
                                          ComboBoxData const& data);
    static bool boSortedEntryDelete(std::size_t unsorted, ComboBoxData const& data);
    // Both answer 0 out of range; a sorted position out of range is the
    // caller's fault and also asserts "Invalid index".
    static std::size_t getUnsortedItemIndexFromSorted(std::size_t sorted, ComboBoxData const& data);
    static std::size_t getSortedItemIndexFromUnsorted(std::size_t unsorted, ComboBoxData const& data);
    // Keeps the same item selected; sets data.sorted.
    static void activateSorting(bool activate, ComboBoxData& data);
    // The text of the right-click menu's one entry; set by the host.
    static void vFuncPopupMenuSortStringSet(std::function<std::string()> const& function);
    // The right-click menu that switches sorting; sets data.sorted.
    static bool boOnSortStateMenu(ComboBoxData& data);
    static void checkSortingSupported(WindowHandle const& handle);
};

} // namespace zuq::platform::windows
