// The list control's platform object: the record for each call, attaching
// and detaching, and the messages it watches.
#include "Platform/Windows/Window/Controls/ListControl/ListControl.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlNotificationProcessor.h"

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

template class ListControl<Window, DialogControl>;

} // namespace zuq::platform::windows
