// The horizontal-scroll repair: the list view scrolls back to its left
// edge when an edit begins; the edited list is put back where it was.
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"

#include "Core/Assert/Assert.h"
#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/LabelEditShared.h"

#include <commctrl.h>

namespace zuq::platform::windows
{

bool ListControlLabelEditer::hasScrollRepairPending(HWND list) const
{
    return m_savedScroll != 0 && list != nullptr && m_scrollList == list;
}

void ListControlLabelEditer::dropScrollRepair(HWND list)
{
    if (!hasScrollRepairPending(list))
        return;
    m_savedScroll = 0;
    m_scrollList = nullptr;
    m_stampSet = false;
    m_stampNanoseconds = 0;
}

void ListControlLabelEditer::onListControlNotificationMessage(NMHDR& header)
{
    if (m_savedScroll == 0)
        return;
    if (m_stampSet && labeledit::steadyNanoseconds() - m_stampNanoseconds >= labeledit::nanosecondsPerSecond)
    {
        m_stampSet = false;
        m_stampNanoseconds = 0;
        m_savedScroll = 0;
        m_scrollList = nullptr;
        return;
    }
    HWND const sender = header.hwndFrom;
    if (sender == nullptr)
        return;
    if (!assert::check(WindowHandle(sender).getWindowClass() == zuq::ui::WindowClass::listControl,
                       "Not a list control window."))
        return;
    // Only the list whose position was saved is repaired.
    if (sender != m_scrollList)
        return;
    if (GetScrollPos(sender, SB_HORZ) != 0 || s_repairRunning || header.code == LVN_BEGINSCROLL)
        return;
    s_repairRunning = true;
    ScopeGuard const done([] { s_repairRunning = false; });
    SendMessageW(sender, LVM_SCROLL, static_cast<WPARAM>(m_savedScroll), 0);
    if (!m_stampSet)
    {
        m_savedScroll = 0;
        m_scrollList = nullptr;
    }
}

} // namespace zuq::platform::windows
