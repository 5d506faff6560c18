#include "Platform/Windows/Window/Controls/ListControl/ListControl.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlNotificationProcessor.h"

#include <algorithm>
#include <chrono>

namespace zuq::platform::windows
{

namespace
{
// The list view scrolls its columns back to the start when Shift or Ctrl is
// released; a jump to 0 within this time is undone.
constexpr std::int64_t scrollRepairTicks = 7'010'000; // 100-ns ticks, 0.701 s

std::int64_t ticksNow()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

ListControlData makeListControlData(std::shared_ptr<zuq::ui::ListControl> const& list)
{
    ListControlData data;
    if (list == nullptr)
        return data;
    data.uiList = list;
    data.control = list->listInterface();
    if (data.control == nullptr || !list->isAttached())
        return data;
    data.handle = WindowHandle(WindowHandle::hWndFromHandle(list->getInterface().getWindowHandle()));
    if (auto* owner = dynamic_cast<ListRowOrderOwner*>(data.control))
        data.rows = &owner->rowOrder();
    if (auto* window = dynamic_cast<Window*>(data.control))
        data.direct = window->savedWindowProcedure();
    return data;
}

template<typename W, template<typename> class C> ListControlData ListControl<W, C>::record()
{
    return ListControlData{windowHandle(), this, m_uiList, &m_rowOrder, this->savedWindowProcedure()};
}

template<typename W, template<typename> class C>
void ListControl<W, C>::attach(zuq::ui::WindowHandle const& handle,
                               std::shared_ptr<zuq::ui::Window>& uiWindow, bool subclass)
{
    W::attach(handle, uiWindow, subclass);
    auto list = std::dynamic_pointer_cast<zuq::ui::ListControl>(uiWindow);
    assert::check(list != nullptr, "Not a ui::ListControl");
    m_uiList = std::move(list);
    this->vFontSizeAdjust();
    setColumnHeaderDragDropState(headerDragDropOn);
    auto const style = GetWindowLongPtrW(this->hwnd(), GWL_STYLE);
    m_popup = (style & WS_POPUP) != 0;
    m_reportStyle = (style & LVS_REPORT) != 0;
    m_rowOrder.markStale();
}

template<typename W, template<typename> class C>
void ListControl<W, C>::detach(bool destroy, std::function<void()> const& before,
                               std::function<void()> const& after)
{
    // A running edit of this list ends without taking its text, while the
    // control can still hear of it; the editer then lets the control go.
    if (auto* const editer = ListControlLabelEditer::find();
        editer != nullptr && editer->isEditing(this->hwnd()))
        editer->stopEditing(false);
    // The header object and the user-interface list are let go here, so
    // that no reference outlives the window.
    if (m_uiList != nullptr)
        m_uiList->releaseHeader();
    ListControlImpl::deleteAllColumns(windowHandle());
    auto keep = std::move(m_uiList);
    W::detach(destroy, before, after);
}

template<typename W, template<typename> class C>
bool ListControl<W, C>::onMouseMoveEvent(unsigned, zuq::ui::Position position)
{
    if (!m_popup)
        return true;
    LVHITTESTINFO hit{};
    hit.pt = POINT{position.x, position.y};
    auto const row = SendMessageW(this->hwnd(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    setHoverItem(row < 0 ? std::nullopt : std::optional{static_cast<std::size_t>(hit.iItem)});
    return true;
}

template<typename W, template<typename> class C>
std::optional<LRESULT> ListControl<W, C>::onWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND const list = this->hwnd();
    if (message == WM_NOTIFY)
        if (auto const answer = onHeaderNotification(*reinterpret_cast<NMHDR*>(lParam), wParam, lParam))
            return answer;
    if (message == WM_KEYUP)
    {
        if (wParam == VK_SHIFT || wParam == VK_CONTROL)
        {
            m_keyUpTicks = ticksNow();
            m_savedHorizontalScroll = GetScrollPos(list, SB_HORZ);
        }
        return std::nullopt;
    }
    if (!m_keyUpTicks)
        return std::nullopt;
    if (ticksNow() - *m_keyUpTicks >= scrollRepairTicks)
    {
        m_keyUpTicks.reset();
        return std::nullopt;
    }
    if (GetScrollPos(list, SB_HORZ) == 0 && m_savedHorizontalScroll > 0)
    {
        m_keyUpTicks.reset();
        SendMessageW(list, LVM_SCROLL, static_cast<WPARAM>(m_savedHorizontalScroll), 0);
    }
    return std::nullopt;
}

template<typename W, template<typename> class C>
std::optional<LRESULT> ListControl<W, C>::onHeaderNotification(NMHDR& header, WPARAM wParam, LPARAM lParam)
{
    // The list view keeps some of its header's notifications to itself
    // (NM_RELEASEDCAPTURE at the end of a column drag, the start of a divider
    // drag, the changed width), so they are handled here as well; handling
    // one twice, here and from the dialog, changes nothing.
    if (header.hwndFrom != reinterpret_cast<HWND>(SendMessageW(this->hwnd(), LVM_GETHEADER, 0, 0)))
        return std::nullopt;
    switch (header.code)
    {
    case HDN_BEGINTRACKW:
    {
        auto const answer = ListControlNotificationProcessor::processHeaderNotification(header);
        return answer.first && answer.second == LRESULT{1} ? answer.second : std::nullopt;
    }
    case NM_RELEASEDCAPTURE:
    case HDN_ENDTRACKW:
    case HDN_ITEMCHANGEDW:
    case HDN_DIVIDERDBLCLICKW:
    {
        // After the list view: the header's new order and widths are in place.
        auto const result = this->callSavedProcedure(WM_NOTIFY, wParam, lParam);
        ListControlNotificationProcessor::processHeaderNotification(header);
        return result;
    }
    default: return std::nullopt;
    }
}

template<typename W, template<typename> class C>
std::optional<std::pair<std::size_t, std::size_t>> ListControl<W, C>::getItemUnderCursor()
{
    POINT cursor{};
    if (!GetCursorPos(&cursor) || !ScreenToClient(this->hwnd(), &cursor))
        return std::nullopt;
    std::size_t row = 0;
    std::size_t column = 0;
    if (!getItemFromPoint(zuq::ui::Position{cursor.x, cursor.y}, row, column))
        return std::nullopt;
    return std::pair{row, column};
}

template<typename W, template<typename> class C>
void ListControl<W, C>::updateItemSelectionMode(std::optional<std::size_t> column, bool flag, bool reselected)
{
    // A click on a cell makes its column the active one.
    auto const previousColumn = m_activeColumn;
    if (column)
        m_activeColumn = *column;

    if (!m_selectionModeEventEnabled && m_defaultMode == ItemSelectionMode::none)
        return;
    auto const count = getSelectedItemCount();
    if (count <= 1)
        m_currentMode.reset();
    if (flag)
    {
        if (count > 1 && m_currentMode != ItemSelectionMode::none)
            InvalidateRect(this->hwnd(), nullptr, FALSE);
        m_currentMode = ItemSelectionMode::none;
        return;
    }
    if (!m_selectionModeEventEnabled)
        return;
    if (count > 1 && m_currentMode == ItemSelectionMode::none)
        return;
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
    rect.left = LVIR_BOUNDS;
    if (SendMessageW(this->hwnd(), LVM_GETITEMRECT, position, reinterpret_cast<LPARAM>(&rect)))
        RedrawWindow(this->hwnd(), &rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW);
}

template<typename W, template<typename> class C>
bool ListControl<W, C>::boColumnWidthGet(std::size_t column, std::size_t& width)
{
    if (!assert::check(this->isAttached(), "Not attached to a list control."))
        return false;
    if (column >= m_widthCache.size())
        return false;
    width = m_widthCache[column];
    return true;
}

template<typename W, template<typename> class C> void ListControl<W, C>::cacheColumnWidths()
{
    auto const widths = ListControlImpl::columnWidthsGet(record());
    bool const rebuilt = m_widthCache.size() != widths.size();
    if (rebuilt)
        m_widthCache.assign(widths.size(), 0);
    auto const header = m_uiList != nullptr ? m_uiList->getHeader() : nullptr;
    // Without a header object every column counts as visible, so that the
    // cache holds the real widths.
    std::vector<std::string> names;
    if (header != nullptr && rebuilt)
    {
        names = header->getColumnNamesFromControl();
        assert::check(names.size() == widths.size(), "Column names not in sync with column widths list.");
    }
    for (std::size_t i = 0; i < widths.size(); ++i)
    {
        if (header == nullptr || header->isColumnVisible(i))
            m_widthCache[i] = widths[i];
        else if (rebuilt && i < names.size() && !names[i].empty())
            m_widthCache[i] = static_cast<std::size_t>(getDefaultColumnWidthFromName(names[i]));
    }
}

template<typename W, template<typename> class C>
void ListControl<W, C>::cacheColumnWidth(std::size_t column, std::size_t width)
{
    // A fresh list has no cache yet: it is filled first.
    if (column >= m_widthCache.size())
        cacheColumnWidths();
    if (column < m_widthCache.size())
        m_widthCache[column] = width;
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setColumnHeaderDragDropState(int state)
{
    HWND const list = this->hwnd();
    auto style = static_cast<DWORD>(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    switch (state)
    {
    case headerDragDropOn: style |= LVS_EX_HEADERDRAGDROP; break;
    case headerDragDropOff: style &= ~static_cast<DWORD>(LVS_EX_HEADERDRAGDROP); break;
    default: assert::fail("Unknown column header drag-drop state."); return;
    }
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style);
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setCheckBoxColumn(std::size_t column, bool on, zuq::ui::CheckBoxAlignment alignment,
                                          std::shared_ptr<zuq::Image> const& checked,
                                          std::shared_ptr<zuq::Image> const& unchecked)
{
    if (on)
        m_checkBoxColumns.insert_or_assign(column, ColumnCheckBoxEntry(alignment, checked, unchecked));
    else if (m_checkBoxColumns.erase(column) == 0)
        return;
    ListControlImpl::vAllItemsRedraw(record());
}

template<typename W, template<typename> class C>
std::optional<zuq::ui::ListControlInterface::ColumnCheckBoxEntry>
ListControl<W, C>::getCheckBoxColumn(std::size_t column) const
{
    auto const found = m_checkBoxColumns.find(column);
    if (found == m_checkBoxColumns.end())
        return std::nullopt;
    return found->second;
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setColumnLocalValueBehaviour(std::size_t column, bool on)
{
    if (on)
        m_localValueColumns.insert(column);
    else if (m_localValueColumns.erase(column) == 0)
        assert::fail("Not registered for local value behaviour.");
}

template<typename W, template<typename> class C> void ListControl<W, C>::enableSorting(bool enable)
{
    if (enable)
    {
        clearFlags(sortingDisabled);
        return;
    }
    if (m_sortActive)
        disableSorting();
    setFlags(sortingDisabled);
}

template<typename W, template<typename> class C> void ListControl<W, C>::disableSorting()
{
    bool const attached = assert::check(this->isAttached(), "Not attached to a list control");
    assert::check(m_sortActive, "Not sorted.");
    if (!attached)
        return;
    m_sortActive = false;
    ListControlImpl::restoreOriginalOrder(record());
}

template<typename W, template<typename> class C> bool ListControl<W, C>::isSortColumnActive() const
{
    assert::check(!(m_sortActive && !isSortingEnabled()), "Sort set to be active even though it's disabled");
    return m_sortActive;
}

template<typename W, template<typename> class C> bool ListControl<W, C>::activateSortColumn(bool active)
{
    if (active && !isSortingEnabled())
    {
        assert::fail("Sort set to be active even though it's disabled");
        return false;
    }
    m_sortActive = active;
    m_rowOrder.markStale();
    return true;
}

template<typename W, template<typename> class C> bool ListControl<W, C>::isLabelEditEnabled()
{
    if (!assert::check(this->isAttached(), "Not attached to a list control"))
        return false;
    return ListControlImpl::boLabelEditFlagSetOnWindow(windowHandle()) && (m_flags & labelEditDisabled) == 0;
}

template<typename W, template<typename> class C> void ListControl<W, C>::enableLabelEdit(bool enable)
{
    if (!assert::check(this->isAttached(), "Not attached to a list control"))
        return;
    if (!assert::check(ListControlImpl::boLabelEditFlagSetOnWindow(windowHandle()),
                       "LVS_EDITLABELS not set for list control window"))
        return;
    enable ? clearFlags(labelEditDisabled) : setFlags(labelEditDisabled);
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setImageBorderColour(zuq::attr::Colour const& colour)
{
    m_imageBorder = true;
    m_imageBorderColour = colour;
    this->invalidate(true, false, false);
}

template<typename W, template<typename> class C> void ListControl<W, C>::clearImageBorder()
{
    m_imageBorder = false;
    this->invalidate(true, false, false);
}

template<typename W, template<typename> class C> void ListControl<W, C>::onSizeChanged(zuq::ui::Size)
{
    if (this->isAttached() && isImageViewControl())
        layOutImageViewColumns();
}

template<typename W, template<typename> class C>
void ListControl<W, C>::deleteItems(std::vector<std::size_t> const& rows)
{
    if (this->isAttached() && isImageViewControl())
        ListControlImpl::deleteImages(rows, record(), imageViewData());
    else
        ListControlImpl::vItemsDelete(rows, record());
}

template<typename W, template<typename> class C>
ListControlImageViewData ListControl<W, C>::imageViewData() const
{
    return ListControlImageViewData{m_imageSize.width, m_imageSize.height, m_imageSpacing.horizontal,
                                    m_imageSpacing.vertical, m_imageColumnCount};
}

template<typename W, template<typename> class C> void ListControl<W, C>::layOutImageViewColumns()
{
    RECT client{};
    if (!GetClientRect(this->hwnd(), &client))
        return;
    auto const width = static_cast<unsigned>(std::max<LONG>(0, client.right - client.left));
    auto const columns = ListControlImpl::imageViewColumnsForWidth(width, imageViewData());
    if (!columns)
        return;
    m_imageColumnCount = *columns;
    ListControlImpl::vImageViewRedraw(record(), imageViewData());
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setImageList(std::vector<zuq::ui::ListControlImageElem> const& images,
                                     zuq::ui::ListControlImageSize const& size)
{
    m_imageSize = size;
    layOutImageViewColumns();
    ListControlImpl::setImageList(images, record(), imageViewData());
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setImageList(std::vector<zuq::ui::ListControlImageFileNameElem> const& files,
                                     zuq::ui::ListControlImageSize const& size)
{
    m_imageSize = size;
    layOutImageViewColumns();
    ListControlImpl::setImageList(files, record(), imageViewData());
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setImageViewSpacing(zuq::ui::ListControlImageSpacing const& spacing)
{
    m_imageSpacing = spacing;
    layOutImageViewColumns();
    ListControlImpl::vImageViewRedraw(record(), imageViewData());
}

template class ListControl<Window, DialogControl>;

} // namespace zuq::platform::windows
