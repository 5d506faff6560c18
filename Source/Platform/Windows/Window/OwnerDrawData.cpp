#include "Platform/Windows/Window/OwnerDrawData.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/DrawRectangle.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Controls/ListControlInterface.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace zuq::platform::windows
{
namespace
{

using ControlType = zuq::ui::OwnerDrawData::ControlType;
using ItemState = zuq::ui::OwnerDrawData::ItemState;

struct ControlTypeEntry
{
    UINT windowsType;
    ControlType type;
};

constexpr ControlTypeEntry s_controlTypes[] = {
    {ODT_BUTTON, ControlType::button},   {ODT_COMBOBOX, ControlType::comboBox},
    {ODT_LISTBOX, ControlType::listBox}, {ODT_LISTVIEW, ControlType::listView},
    {ODT_MENU, ControlType::menu},       {ODT_STATIC, ControlType::staticControl},
    {ODT_TAB, ControlType::tab},
};

struct ItemStateEntry
{
    ItemState state;
    UINT windowsState;
};

constexpr ItemStateEntry s_itemStates[] = {
    {ItemState::checked, ODS_CHECKED},       {ItemState::comboBoxEdit, ODS_COMBOBOXEDIT},
    {ItemState::defaultButton, ODS_DEFAULT}, {ItemState::disabled, ODS_DISABLED},
    {ItemState::focus, ODS_FOCUS},           {ItemState::grayed, ODS_GRAYED},
    {ItemState::hotLight, ODS_HOTLIGHT},     {ItemState::inactive, ODS_INACTIVE},
    {ItemState::noAccelerator, ODS_NOACCEL}, {ItemState::noFocusRectangle, ODS_NOFOCUSRECT},
    {ItemState::selected, ODS_SELECTED},
};

constexpr char const* s_listInterfaceNotSet = "List control interface not set.";

std::shared_ptr<zuq::ui::ListControl> uiListControlOf(HWND hwnd)
{
    return std::dynamic_pointer_cast<zuq::ui::ListControl>(getUiWindowFromHandle(hwnd));
}

// The list view's own row numbers are its sorted positions; the host knows
// its rows by their unsorted index. Only report views sort: the positions
// of an image view are its rows.
std::size_t unsortedRowOfListView(HWND hwnd, std::size_t position)
{
    auto const list = uiListControlOf(hwnd);
    auto* const cells = list != nullptr ? list->listInterface() : nullptr;
    return cells != nullptr && cells->isUsingReportStyle() ? list->getUnsortedItemIndexFromSorted(position)
                                                           : position;
}

std::size_t unsortedRowOfComboBox(HWND hwnd, std::size_t position)
{
    auto const combo = getUiComboBoxFromHandle(hwnd);
    auto const* const box = combo != nullptr ? combo->comboBoxInterface() : nullptr;
    return box != nullptr && box->isSorted() ? box->getUnsortedItemIndexFromSorted(position) : position;
}

} // namespace

OwnerDrawData::OwnerDrawData(DRAWITEMSTRUCT* item)
    : m_item(item)
    , m_dc(item != nullptr ? item->hDC : HDC{})
{
}

OwnerDrawData::OwnerDrawData(int controlId, std::size_t row, std::size_t sortColumn)
    : m_item(nullptr)
    , m_dc(HDC{})
    , m_controlId(controlId)
    , m_row(row)
    , m_sortColumn(sortColumn)
{
    m_dc.setImageDrawOverride([this](zuq::Image const& image, zuq::Guid const& guid)
                              { vOnImageDraw(image, guid); });
}

OwnerDrawData::~OwnerDrawData() = default;

int OwnerDrawData::getControlId() const
{
    return m_item != nullptr ? static_cast<int>(m_item->CtlID) : m_controlId;
}

OwnerDrawData::ControlType OwnerDrawData::getControlType() const
{
    if (!assert::check(m_item != nullptr, "Draw item not set"))
        return ControlType::unknown;
    auto const found =
        std::find_if(std::begin(s_controlTypes), std::end(s_controlTypes),
                     [this](ControlTypeEntry const& e) { return e.windowsType == m_item->CtlType; });
    return found != std::end(s_controlTypes) ? found->type : ControlType::unknown;
}

bool OwnerDrawData::isStateOn(ItemState state) const
{
    if (!assert::check(m_item != nullptr, "Draw item not set"))
        return false;
    auto const found = std::find_if(std::begin(s_itemStates), std::end(s_itemStates),
                                    [state](ItemStateEntry const& e) { return e.state == state; });
    return found != std::end(s_itemStates) && (m_item->itemState & found->windowsState) != 0;
}

std::optional<zuq::ui::Rectangle> OwnerDrawData::getListControlColumnDrawRectangle(std::size_t column)
{
    if (isUsedForSortingListControlColumns())
    {
        m_drawColumn = column;
        m_drawColumnSet = true;
        return zuq::ui::Rectangle{};
    }
    if (!assert::check(m_item != nullptr, "Draw item not set"))
        return std::nullopt;
    if (!assert::check(getControlType() == ControlType::listView, "Not a list control"))
        return std::nullopt;
    auto const list = uiListControlOf(m_item->hwndItem);
    auto* const cells = list != nullptr ? list->listInterface() : nullptr;
    if (!assert::check(cells != nullptr, s_listInterfaceNotSet))
        return std::nullopt;
    if (!assert::check(cells->isUsingReportStyle(), "Only applies to report style controls."))
        return std::nullopt;
    // The cell's horizontal edges; the row's own rectangle gives the vertical ones.
    zuq::ui::Rectangle const cell = cells->getItemRectangle(getZeroBasedRowIndex(), column);
    return zuq::ui::Rectangle{cell.left, cell.right, m_item->rcItem.top, m_item->rcItem.bottom};
}

std::optional<zuq::ui::Rectangle> OwnerDrawData::getDrawRectangle() const
{
    if (!assert::check(m_item != nullptr, "Draw item not set"))
        return std::nullopt;
    // Some controls hand a rectangle whose right edge lies left of its left one.
    RECT rect = m_item->rcItem;
    rect.left = std::min(m_item->rcItem.left, m_item->rcItem.right);
    rect.right = std::max(m_item->rcItem.left, m_item->rcItem.right);
    return toInclusiveRectangle(rect);
}

bool OwnerDrawData::isItemIndexValid() const
{
    return m_item == nullptr || static_cast<std::int32_t>(m_item->itemID) >= 0;
}

std::size_t OwnerDrawData::getItemIndex() const
{
    return getZeroBasedRowIndex();
}

std::size_t OwnerDrawData::getZeroBasedRowIndex() const
{
    if (isUsedForSortingListControlColumns())
        return m_row;
    auto const itemId = static_cast<std::int32_t>(m_item->itemID);
    if (itemId < 0)
        return 0;
    auto const position = static_cast<std::size_t>(itemId);
    switch (m_item->CtlType)
    {
    case ODT_COMBOBOX: return unsortedRowOfComboBox(m_item->hwndItem, position);
    case ODT_LISTVIEW: return unsortedRowOfListView(m_item->hwndItem, position);
    default: return position;
    }
}

bool OwnerDrawData::setListControlColumnSortKey(SortKey key, std::size_t column)
{
    if (!isUsedForSortingListControlColumns())
        return false;
    if (column == m_sortColumn)
        m_sortKey = key;
    return true;
}

zuq::attr::Colour OwnerDrawData::getWindowBackgroundColour() const
{
    COLORREF const colour = GetSysColor(COLOR_WINDOW);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour), 255};
}

void OwnerDrawData::vOnImageDraw(zuq::Image const& image, zuq::Guid const& guid)
{
    if (!assert::check(m_drawColumnSet, "Draw column not set."))
        return;
    if (m_drawColumn != m_sortColumn)
        return;
    m_sortKey = guid.isNull() ? reinterpret_cast<std::uintptr_t>(&image) : guid.hash();
}

} // namespace zuq::platform::windows
