// The list control's column settings: the width cache, dragging of column
// headers, and the check-box and local-value columns.
#include "Platform/Windows/Window/Controls/ListControl/ListControl.h"

#include "Core/Assert/Assert.h"

namespace zuq::platform::windows
{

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

template bool ListControl<Window, DialogControl>::boColumnWidthGet(std::size_t, std::size_t&);
template void ListControl<Window, DialogControl>::cacheColumnWidths();
template void ListControl<Window, DialogControl>::cacheColumnWidth(std::size_t, std::size_t);
template void ListControl<Window, DialogControl>::setColumnHeaderDragDropState(int);
template void ListControl<Window, DialogControl>::setCheckBoxColumn(std::size_t, bool,
                                                                    zuq::ui::CheckBoxAlignment,
                                                                    std::shared_ptr<zuq::Image> const&,
                                                                    std::shared_ptr<zuq::Image> const&);
template std::optional<zuq::ui::ListControlInterface::ColumnCheckBoxEntry>
ListControl<Window, DialogControl>::getCheckBoxColumn(std::size_t) const;
template void ListControl<Window, DialogControl>::setColumnLocalValueBehaviour(std::size_t, bool);

} // namespace zuq::platform::windows
