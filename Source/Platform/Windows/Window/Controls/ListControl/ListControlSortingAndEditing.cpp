// The list control's sort state and whether its labels may be edited.
#include "Platform/Windows/Window/Controls/ListControl/ListControl.h"

#include "Core/Assert/Assert.h"

namespace zuq::platform::windows
{

template<typename W, template<typename> class C> void ListControl<W, C>::enableSorting(bool enable)
{
    if (enable)
    {
        clearFlags(sortingDisabled);
        return;
    }
    // Sorting is switched off before the flag is set, because isSortColumnActive asserts that an
    // active sort and disabled sorting never occur together.
    if (m_sortActive)
        disableSorting();
    setFlags(sortingDisabled);
}

template<typename W, template<typename> class C> void ListControl<W, C>::disableSorting()
{
    bool const attached = assert::check(this->isAttached(), "Not attached to a list control");
    // This result is not used: an unsorted list still has its original order restored, while a
    // detached one is left alone.
    assert::check(m_sortActive, "Not sorted.");
    if (!attached)
        return;
    // Cleared first, so that whatever asks during the restore already sees an unsorted list.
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
    // Only switching on is refused; an inactive state can be set while sorting is disabled.
    if (active && !isSortingEnabled())
    {
        assert::fail("Sort set to be active even though it's disabled");
        return false;
    }
    m_sortActive = active;
    // Marked even if the state did not change, so the next position query rebuilds the table
    // rather than trust old positions.
    m_rowOrder.markStale();
    return true;
}

template<typename W, template<typename> class C> bool ListControl<W, C>::isLabelEditEnabled()
{
    if (!assert::check(this->isAttached(), "Not attached to a list control"))
        return false;
    // Both must agree: the window's edit-labels style and the control's own flag.
    return ListControlImpl::boLabelEditFlagSetOnWindow(windowHandle()) && (m_flags & labelEditDisabled) == 0;
}

template<typename W, template<typename> class C> void ListControl<W, C>::enableLabelEdit(bool enable)
{
    if (!assert::check(this->isAttached(), "Not attached to a list control"))
        return;
    if (!assert::check(ListControlImpl::boLabelEditFlagSetOnWindow(windowHandle()),
                       "LVS_EDITLABELS not set for list control window"))
        return;
    // Only the control's own flag is switched. The window style is not touched, which is why it
    // must be present beforehand.
    enable ? clearFlags(labelEditDisabled) : setFlags(labelEditDisabled);
}

template void ListControl<Window, DialogControl>::enableSorting(bool);
template void ListControl<Window, DialogControl>::disableSorting();
template bool ListControl<Window, DialogControl>::isSortColumnActive() const;
template bool ListControl<Window, DialogControl>::activateSortColumn(bool);
template bool ListControl<Window, DialogControl>::isLabelEditEnabled();
template void ListControl<Window, DialogControl>::enableLabelEdit(bool);

} // namespace zuq::platform::windows
