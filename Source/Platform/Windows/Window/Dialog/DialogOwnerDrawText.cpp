// The item text of owner-drawn list boxes and combo boxes: the box has no
// texts of its own, so its user-interface control gives each one.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/ListBox.h"

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

std::optional<attr::Colour> itemTextColourOf(zuq::ui::Window* uiWindow)
{
    if (auto* list = dynamic_cast<zuq::ui::ListBox*>(uiWindow))
        return list->getItemTextColour();
    if (auto* combo = dynamic_cast<zuq::ui::ComboBox*>(uiWindow))
        return combo->getItemTextColour();
    return std::nullopt;
}

// Empty when the window has no user-interface control of its class.
std::optional<std::string> itemTextOf(HWND hwnd, zuq::ui::Window* uiWindow, std::size_t item)
{
    switch (WindowHandle(hwnd).getWindowClass())
    {
    case zuq::ui::WindowClass::listBox:
    {
        auto* const list = dynamic_cast<zuq::ui::ListBox*>(uiWindow);
        return list != nullptr ? list->getItemOwnerDrawString(item) : std::string();
    }
    case zuq::ui::WindowClass::comboBox:
    {
        auto* const combo = dynamic_cast<zuq::ui::ComboBox*>(uiWindow);
        return combo != nullptr ? combo->onGetItemOwnerDrawString(item) : std::string();
    }
    default:
        assert::fail("Only support processing of combobox and listbox in this function.");
        return std::nullopt;
    }
}

} // namespace

void DialogCallback::vOnDrawItemListOrComboBoxProcess(OwnerDrawData& record,
                                                      std::shared_ptr<zuq::ui::Window>& uiWindow)
{
    DRAWITEMSTRUCT const* const item = record.drawItem();
    if (item == nullptr)
        return;
    // Held for the message: a handler may close the control's dialog.
    auto const keep = uiWindow; // NOLINT(performance-unnecessary-copy-initialization)
    if (auto const colour = itemTextColourOf(keep.get()))
        SetTextColor(item->hDC, RGB(colour->red(), colour->green(), colour->blue()));
    // An empty box draws its focus rectangle with item -1.
    if (static_cast<int>(item->itemID) < 0)
        return;
    auto const text = itemTextOf(item->hwndItem, keep.get(), item->itemID);
    if (!text)
        return;
    std::wstring wide = zuq::str::toUtf16(*text);
    std::replace(wide.begin(), wide.end(), L'\t', L' ');
    TabbedTextOutW(item->hDC, item->rcItem.left, item->rcItem.top, wide.c_str(),
                   static_cast<int>(wide.size()), 0, nullptr, 0);
}

} // namespace zuq::platform::windows
