// Keys, mouse buttons, scrolling and context-menu requests of a list view.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlRows.h"
#include "Ui/Factory/WindowInterfaceFactory.h"
#include "Ui/Window/LabelEditState.h"

namespace zuq::platform::windows
{

namespace
{
using zuq::ui::ListControl;
using zuq::ui::MouseButtonEvent;

constexpr WPARAM selectAllKey = 'A';
// Where a menu asked for by keyboard opens, inside the focused row.
constexpr int keyboardMenuDx = 5;
constexpr int keyboardMenuDy = 13;

bool isKeyDown(int key)
{
    return GetKeyState(key) < 0;
}

bool isModifierDown()
{
    return isKeyDown(VK_LSHIFT) || isKeyDown(VK_RSHIFT) || isKeyDown(VK_LCONTROL) || isKeyDown(VK_RCONTROL);
}

LVHITTESTINFO subItemHit(HWND list, zuq::ui::Position const& position)
{
    LVHITTESTINFO hit{};
    hit.pt = POINT{position.x, position.y};
    if (SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0)
        hit.iItem = -1;
    return hit;
}

WPARAM mouseKeysFrom(unsigned keyFlags)
{
    namespace KeyFlags = zuq::ui::KeyFlags;
    WPARAM keys = 0;
    keys |= (keyFlags & KeyFlags::ctrl) ? MK_CONTROL : 0;
    keys |= (keyFlags & KeyFlags::shift) ? MK_SHIFT : 0;
    keys |= (keyFlags & KeyFlags::leftButton) ? MK_LBUTTON : 0;
    keys |= (keyFlags & KeyFlags::middleButton) ? MK_MBUTTON : 0;
    keys |= (keyFlags & KeyFlags::rightButton) ? MK_RBUTTON : 0;
    return keys;
}
} // namespace

ListControl::ItemInfo ListControlImpl::cellInfo(int position, int column, ListControlData const& data)
{
    ListControl::ItemInfo info;
    auto const at = static_cast<std::size_t>(std::max(0, position));
    info.row = getUnsortedItemIndexFromSorted(at, data);
    info.column = static_cast<std::size_t>(std::max(0, column));
    info.columnKnown = column >= 0;
    info.emptyRecord =
        data.control->hasEmptyRecordAtEnd() && position + 1 == static_cast<int>(rows::count(data.hwnd()));
    return info;
}

bool ListControlImpl::onKeyDown(int key, ListControlData const& data)
{
    if (!isAttached(data))
        return true;
    if (key == VK_F2)
        startLabelEditByKey(data);
    if (key == static_cast<int>(selectAllKey) && isKeyDown(VK_CONTROL))
        if (auto const n = iNoItems(data); n != 0)
            boSelectOrDeselectItemRange(0, n - 1, true, true, data);
    return true;
}

void ListControlImpl::startLabelEditByKey(ListControlData const& data)
{
    HWND const list = data.hwnd();
    if (SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0) != 1 || !boLabelEditFlagSetOnWindow(data.handle))
        return;
    auto const mark = iSelectionMark(data);
    if (!mark)
        return;
    auto& control = *data.control;
    if (control.getItemSelectionMode() != zuq::ui::listcontrolenums::ItemSelectionMode::none)
        control.enableLabelEdit(true);
    startLabelEdit(*mark, control.getActiveColumn(), data);
}

std::optional<bool> ListControlImpl::onMouseButtonEvent(MouseButtonEvent event, unsigned keyFlags,
                                                        zuq::ui::Position const& position,
                                                        ListControlData const& data)
{
    if (!isAttached(data))
        return std::nullopt;
    switch (event)
    {
    case MouseButtonEvent::leftDown:
    case MouseButtonEvent::rightDown: return boOnLeftOrRightMouseButtonDown(event, keyFlags, position, data);
    case MouseButtonEvent::leftDoubleClick:
    {
        auto const hit = subItemHit(data.hwnd(), position);
        if (hit.iItem < 0 || hit.iSubItem < 0)
            return std::nullopt;
        data.uiList->onItemDoubleClicked(cellInfo(hit.iItem, hit.iSubItem, data));
        return true;
    }
    default: return std::nullopt;
    }
}

std::optional<bool> ListControlImpl::boOnLeftOrRightMouseButtonDown(MouseButtonEvent event, unsigned keyFlags,
                                                                    zuq::ui::Position const& position,
                                                                    ListControlData const& data)
{
    HWND const list = data.hwnd();
    auto const hit = subItemHit(list, position);
    if (hit.iItem < 0)
        return true;
    auto& control = *data.control;
    int const column = std::max(0, hit.iSubItem);
    bool reenable = true;
    if (hit.iSubItem >= 0 && static_cast<std::size_t>(column) != control.getActiveColumn())
    {
        if (isVirtual(data))
            control.setActiveColumn(static_cast<std::size_t>(column));
        bool const modeInUse =
            control.getItemSelectionMode() != zuq::ui::listcontrolenums::ItemSelectionMode::none ||
            control.isItemSelectionModeEventEnabled();
        if (modeInUse && SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0) == 1 &&
            SendMessageW(list, LVM_GETSELECTIONMARK, 0, 0) == hit.iItem)
        {
            reenable = false;
            SendMessageW(list, LVM_UPDATE, hit.iItem, 0);
        }
    }
    if (boLabelEditFlagSetOnWindow(data.handle))
        control.enableLabelEdit(reenable);
    if (event == MouseButtonEvent::rightDown)
        return true;
    return onLeftMouseButtonDown(keyFlags, position, hit.iItem, column, data);
}

bool ListControlImpl::onLeftMouseButtonDown(unsigned keyFlags, zuq::ui::Position const& position, int row,
                                            int column, ListControlData const& data)
{
    HWND const list = data.hwnd();
    // The chain: an image in the cell, its check box, the cell editor; the
    // first that takes the click consumes it.
    auto const uiList = data.uiList;
    if (onItemImageClicked(position, row, column, data))
        return false;
    if (!IsWindow(list))
        return false;
    if (data.control->hasCheckBoxColumns() && onItemCheckBoxClicked(position, row, column, data))
        return false;
    if (!IsWindow(list))
        return false;
    if (auto* const editer = ListControlLabelEditer::find())
        if (auto const answer = editer->onLeftMouseButtonDown(data, position, row, column))
            return !*answer;
    if (!IsWindow(list) || !uiList->isAttached())
        return false;
    bool const modifier = isModifierDown();
    bool const selected = SendMessageW(list, LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0;
    if (uiList->onItemClicked(cellInfo(row, column, data), !selected || modifier))
    {
        if (selected || modifier)
            return false;
        // The list view selects the row first, then the handler hears again.
        auto const procedure = data.direct != nullptr ? data.direct : DefWindowProcW;
        CallWindowProcW(procedure, list, WM_LBUTTONDOWN, mouseKeysFrom(keyFlags),
                        MAKELPARAM(position.x, position.y));
        if (IsWindow(list))
            uiList->onItemClicked(cellInfo(row, column, data), false);
        return false;
    }
    if (SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0) >= 2 && selected && !modifier &&
        boLabelEditFlagSetOnWindow(data.handle))
        data.control->enableLabelEdit(false);
    return true;
}

bool ListControlImpl::onScroll(bool vertical, zuq::ui::ScrollCode code, ListControlData const& data)
{
    if (!isAttached(data))
        return true;
    // Only this list's own edit ends: a tree's edit elsewhere goes on.
    auto* factory = zuq::ui::details::WindowInterfaceFactory::getCurrent();
    if (factory != nullptr && factory->labelEditState().isActive() &&
        factory->labelEditState().getWindowHandle().isSame(data.handle))
        factory->labelEditState().stop(true);
    // A sideways scroll of the user's own is not undone by the editor's
    // repair, however long ago that was armed.
    if (!vertical)
        if (auto* const editer = ListControlLabelEditer::find())
            editer->dropScrollRepair(data.hwnd());
    if (code == zuq::ui::ScrollCode::endScroll && isVirtual(data))
        InvalidateRect(data.hwnd(), nullptr, TRUE);
    return true;
}

std::pair<bool, bool> ListControlImpl::onContextMenuPreProcess(
    zuq::ui::Position& position, std::unique_ptr<zuq::ui::ContextMenuInfo>& info, ListControlData const& data)
{
    if (!isAttached(data))
        return {true, false};
    HWND const list = data.hwnd();
    bool const byKeyboard = position.x == -1 && position.y == -1;
    if (!byKeyboard)
    {
        POINT client{position.x, position.y};
        ScreenToClient(list, &client);
        zuq::ui::Position const at{client.x, client.y};
        auto const hit = subItemHit(list, at);
        if (isPositionInsideHeader(data, at))
            info = std::make_unique<zuq::ui::ListControlHeaderContextMenuInfo>(
                static_cast<std::size_t>(std::max(0, hit.iSubItem)));
        else if (hit.iItem >= 0)
            info = std::make_unique<zuq::ui::ListControlContextMenuInfo>(
                cellInfo(hit.iItem, hit.iSubItem, data));
        else
            info = std::make_unique<zuq::ui::ListControlContextMenuInfo>(std::nullopt);
        return {true, false};
    }
    auto const focused =
        static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    if (focused < 0)
    {
        info = std::make_unique<zuq::ui::ListControlContextMenuInfo>(std::nullopt);
        return {true, false};
    }
    SendMessageW(list, LVM_ENSUREVISIBLE, focused, TRUE);
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, focused, reinterpret_cast<LPARAM>(&bounds));
    POINT screen{bounds.left + keyboardMenuDx, bounds.top + keyboardMenuDy};
    ClientToScreen(list, &screen);
    position = zuq::ui::Position{screen.x, screen.y};
    info = std::make_unique<zuq::ui::ListControlContextMenuInfo>(cellInfo(focused, 0, data));
    return {true, true};
}

bool ListControlImpl::isPositionInsideHeader(ListControlData const& data, zuq::ui::Position const& position)
{
    HWND const list = data.hwnd();
    if ((GetWindowLongPtrW(list, GWL_STYLE) & LVS_TYPEMASK) == LVS_ICON)
        return false;
    HWND const header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    if (!assert::check(header != nullptr, "No header window handle."))
        return false;
    RECT rect{};
    SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return position.y <= rect.bottom;
}

} // namespace zuq::platform::windows
