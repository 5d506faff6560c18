// The list control's item-selection mode and the hover row of popup lists.
#include "Platform/Windows/Window/Controls/ListControl/ListControl.h"

namespace zuq::platform::windows
{

template<typename W, template<typename> class C>
bool ListControl<W, C>::onMouseMoveEvent(unsigned, zuq::ui::Position position)
{
    // Only popup lists track a hover row; the others leave before any hit test is made.
    if (!m_popup)
        return true;
    LVHITTESTINFO hit{};
    hit.pt = POINT{position.x, position.y};
    auto const row = SendMessageW(this->hwnd(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // A miss clears the hover row, so the highlight does not stay behind when the mouse moves onto
    // empty space.
    setHoverItem(row < 0 ? std::nullopt : std::optional{static_cast<std::size_t>(hit.iItem)});
    return true;
}

template<typename W, template<typename> class C>
void ListControl<W, C>::updateItemSelectionMode(std::optional<std::size_t> column, bool flag, bool reselected)
{
    // A click on a cell makes its column the active one.
    auto const previousColumn = m_activeColumn;
    // The old column was saved first because the comparison further down needs it. The active
    // column changes even when the mode logic is skipped.
    if (column)
        m_activeColumn = *column;

    if (!m_selectionModeEventEnabled && m_defaultMode == ItemSelectionMode::none)
        return;
    // With at most one row selected the mode is forgotten, which is the only way out of `none` for
    // a later multiple selection.
    auto const count = getSelectedItemCount();
    if (count <= 1)
        m_currentMode.reset();
    if (flag)
    {
        // Repaints just on the switch to `none`, not on each further call while several rows stay
        // selected.
        if (count > 1 && m_currentMode != ItemSelectionMode::none)
            InvalidateRect(this->hwnd(), nullptr, FALSE);
        m_currentMode = ItemSelectionMode::none;
        return;
    }
    if (!m_selectionModeEventEnabled)
        return;
    if (count > 1 && m_currentMode == ItemSelectionMode::none)
        return;
    // With two rows selected through column 1, adding a third through column 2 gives `none`
    // without asking the event.
    if (column && *column != previousColumn && count > 1 && !reselected)
    {
        m_currentMode = ItemSelectionMode::none;
        return;
    }
    auto const list = m_uiList;
    m_currentMode = list != nullptr ? list->itemSelectionModeEvent.fireOr(ItemSelectionMode::none)
                                    : ItemSelectionMode::none;
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setHoverItem(std::optional<std::size_t> row)
{
    if (row == m_hoverRow)
        return;
    auto const old = m_hoverRow;
    m_hoverRow.reset();
    // Settled before the redraws, which paint at once: going from row 3 to 4, row 3 must already
    // find itself no longer hovered. A selected row never becomes the hover row.
    if (row && !ListControlImpl::isItemSelected(*row, windowHandle()))
        m_hoverRow = row;
    if (old)
        redrawItemRect(*old);
    if (m_hoverRow)
        redrawItemRect(*m_hoverRow);
    UpdateWindow(this->hwnd());
}

template<typename W, template<typename> class C> void ListControl<W, C>::redrawItemRect(std::size_t position)
{
    RECT rect{};
    // LVM_GETITEMRECT reads the wanted part of the item from `left` before overwriting the
    // rectangle.
    rect.left = LVIR_BOUNDS;
    if (SendMessageW(this->hwnd(), LVM_GETITEMRECT, position, reinterpret_cast<LPARAM>(&rect)))
        RedrawWindow(this->hwnd(), &rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW);
}

// The bodies are in a source file, so each method defined here needs its own instantiation to link
// elsewhere.
template bool ListControl<Window, DialogControl>::onMouseMoveEvent(unsigned, zuq::ui::Position);
template void ListControl<Window, DialogControl>::updateItemSelectionMode(std::optional<std::size_t>, bool,
                                                                          bool);
template void ListControl<Window, DialogControl>::setHoverItem(std::optional<std::size_t>);
template void ListControl<Window, DialogControl>::redrawItemRect(std::size_t);

} // namespace zuq::platform::windows
