/*
 * Holds one node of the property tree: its name, current and original value, options, flags and
 * sub-items. A node owns its sub-items and works with or without a grid; once attached, changes
 * mark the grid's layout or row list as out of date, or invalidate just the row. Its rectangle is
 * usable only while neither of those marks is set, which Redraw checks. Changing the selection can
 * run handlers that delete the node, so methods that do so keep the grid pointer in a local.
 */
#include "Mfc/PropertyGrid/PropertyGridProperty.h"

#include "Mfc/Controls/ComboBox.h"
#include "Mfc/Controls/SpinButtonCtrl.h"
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include <algorithm>
#include <utility>

CMFCPropertyGridProperty::CMFCPropertyGridProperty(std::wstring groupName, DWORD_PTR data, BOOL isValueList)
    : m_strName(std::move(groupName))
    , m_dwData(data)
    , m_bGroup(TRUE)
    , m_bIsValueList(isValueList)
{
}

// The value is stored twice, so a new property counts as unmodified until SetValue gives it a
// different one.
CMFCPropertyGridProperty::CMFCPropertyGridProperty(std::wstring name, COleVariant const& value,
                                                   std::wstring description, DWORD_PTR data)
    : m_strName(std::move(name))
    , m_strDescr(std::move(description))
    , m_varValue(value)
    , m_varValueOrig(value)
    , m_dwData(data)
{
}

CMFCPropertyGridProperty::~CMFCPropertyGridProperty()
{
    m_lifetime.reset();
    // An attached row leaves its editors to the grid, because one of them may still be inside a
    // notification; without a grid they are deleted right here.
    if (m_pWndList != nullptr)
        m_pWndList->retireEditors(*this);
    else
    {
        delete m_pWndSpin;
        delete m_pWndCombo;
        delete m_pWndInPlace;
    }
    for (CMFCPropertyGridProperty* item : m_lstSubItems)
        delete item;
}

void CMFCPropertyGridProperty::SetName(std::wstring const& name, BOOL redraw)
{
    m_strName = name;
    if (m_pWndList != nullptr)
        m_pWndList->m_displayDirty = m_pWndList->m_bAlphabeticMode != FALSE;
    if (redraw)
        Redraw();
}

void CMFCPropertyGridProperty::SetValue(COleVariant const& value)
{
    m_varValue = value;
    updateModifiedState();
    // An open editor shows its own text, so it has to be updated along with the value.
    if (m_pWndInPlace != nullptr)
        setEditorText(FormatProperty());
    Redraw();
}

void CMFCPropertyGridProperty::SetOriginalValue(COleVariant const& value)
{
    m_varValueOrig = value;
    updateModifiedState();
}

// Resets the whole subtree, collapsed and hidden rows included. A group has no value to restore
// and only passes the call on.
void CMFCPropertyGridProperty::ResetOriginalValue()
{
    if (!m_bGroup)
        m_varValue = m_varValueOrig;
    m_bIsModified = FALSE;
    if (m_pWndInPlace != nullptr)
        setEditorText(FormatProperty());
    for (CMFCPropertyGridProperty* item : m_lstSubItems)
        item->ResetOriginalValue();
    Redraw();
}

// Compares with the original instead of noting that a change took place: going from 5 to 7 sets
// the flag, going back to 5 clears it.
void CMFCPropertyGridProperty::updateModifiedState()
{
    m_bIsModified = !m_bGroup && m_varValue != m_varValueOrig;
}

void CMFCPropertyGridProperty::Expand(BOOL expand)
{
    if (m_bExpanded == expand)
        return;
    m_bExpanded = expand;
    // Moving the selection may end an edit, whose handlers may delete this
    // row: only the grid is used afterwards.
    CMFCPropertyGridCtrl* const grid = m_pWndList;
    if (grid == nullptr)
        return;
    // A selected row inside the collapsed branch would vanish from view, so the selection moves up
    // to this row.
    if (!expand && IsSubItem(grid->m_pSel))
        grid->SetCurSel(this, FALSE);
    grid->invalidateLayout();
}

void CMFCPropertyGridProperty::Enable(BOOL enable)
{
    m_bEnabled = enable;
    Redraw();
}

// Pass FALSE for adjustLayout when showing or hiding several rows: the row list is marked as out
// of date, but the layout is requested only with TRUE.
void CMFCPropertyGridProperty::Show(BOOL show, BOOL adjustLayout)
{
    if (m_bVisible == show)
        return;
    m_bVisible = show;
    CMFCPropertyGridCtrl* const grid = m_pWndList;
    if (grid == nullptr)
        return;
    // Hiding a row hides its subtree too, so a selection anywhere in it is cleared.
    if (!show && (grid->m_pSel == this || IsSubItem(grid->m_pSel)))
        grid->SetCurSel(nullptr, FALSE);
    grid->m_displayDirty = true;
    if (adjustLayout)
        grid->invalidateLayout();
}

void CMFCPropertyGridProperty::AllowEdit(BOOL allow)
{
    m_bAllowEdit = allow;
}

BOOL CMFCPropertyGridProperty::IsSelected() const
{
    return m_pWndList != nullptr && m_pWndList->m_pSel == this;
}

// Counts the parents, so a top-level row is at level 0.
int CMFCPropertyGridProperty::GetHierarchyLevel() const
{
    int level = 0;
    for (CMFCPropertyGridProperty const* parent = m_pParent; parent != nullptr; parent = parent->m_pParent)
        ++level;
    return level;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetSubItem(int index) const
{
    if (index < 0 || index >= GetSubItemsCount())
        return nullptr;
    return m_lstSubItems[static_cast<std::size_t>(index)];
}

// On TRUE this node owns the sub-item and will delete it; on FALSE it stays with the caller. A
// property that already has a parent or belongs to another grid is refused, as two owners would
// both delete it.
BOOL CMFCPropertyGridProperty::AddSubItem(CMFCPropertyGridProperty* property)
{
    if (property == nullptr || property == this || property->m_pParent != nullptr ||
        (property->m_pWndList != nullptr && property->m_pWndList != m_pWndList))
        return FALSE;
    m_lstSubItems.push_back(property);
    property->m_pParent = this;
    property->SetOwnerList(m_pWndList);
    if (m_pWndList != nullptr)
        m_pWndList->invalidateLayout();
    return TRUE;
}

// Climbs from the candidate, so it finds descendants at any depth. Null and the row itself give
// FALSE.
BOOL CMFCPropertyGridProperty::IsSubItem(CMFCPropertyGridProperty* property) const
{
    for (CMFCPropertyGridProperty const* parent = property == nullptr ? nullptr : property->m_pParent;
         parent != nullptr; parent = parent->m_pParent)
        if (parent == this)
            return TRUE;
    return FALSE;
}

// Passes the grid down the subtree, so a branch can be built first and attached afterwards.
void CMFCPropertyGridProperty::SetOwnerList(CMFCPropertyGridCtrl* grid)
{
    m_pWndList = grid;
    for (CMFCPropertyGridProperty* item : m_lstSubItems)
        item->SetOwnerList(grid);
}

void CMFCPropertyGridProperty::Redraw()
{
    if (m_pWndList == nullptr || m_pWndList->m_hWnd == nullptr)
        return;
    // The row may have moved since its rectangle was set, so the whole grid is repainted instead.
    if (m_pWndList->m_layoutDirty || m_pWndList->m_displayDirty)
    {
        m_pWndList->Invalidate(FALSE);
        return;
    }
    CRect area = m_Rect;
    // A value list shows its sub-items' values.
    for (CMFCPropertyGridProperty const* parent = m_pParent; parent != nullptr; parent = parent->m_pParent)
        if (parent->m_bIsValueList && !parent->m_Rect.IsRectEmpty())
            UnionRect(&area, &area, &parent->m_Rect);
    if (!area.IsRectEmpty())
        InvalidateRect(m_pWndList->m_hWnd, &area, FALSE);
}

BOOL CMFCPropertyGridProperty::AddOption(std::wstring const& option, BOOL insertUnique)
{
    if (insertUnique && std::find(m_lstOptions.begin(), m_lstOptions.end(), option) != m_lstOptions.end())
        return FALSE;
    m_lstOptions.push_back(option);
    // The list flag makes HasButton true, so the row gets a drop-down button with its first
    // option.
    m_dwFlags |= AFX_PROP_HAS_LIST;
    return TRUE;
}

void CMFCPropertyGridProperty::RemoveAllOptions()
{
    m_lstOptions.clear();
    m_dwFlags &= ~AFX_PROP_HAS_LIST;
}

// The pointer belongs to the stored option and holds only until the option list changes.
wchar_t const* CMFCPropertyGridProperty::GetOption(int index) const
{
    if (index < 0 || index >= GetOptionCount())
        return nullptr;
    return m_lstOptions[static_cast<std::size_t>(index)].c_str();
}

void CMFCPropertyGridProperty::EnableSpinControl(BOOL enable, int min, int max)
{
    if (enable)
        m_dwFlags |= AFX_PROP_HAS_SPIN;
    else
        m_dwFlags &= ~AFX_PROP_HAS_SPIN;
    m_nMinValue = min;
    m_nMaxValue = max;
}

// A spin control does not count: only a list or a button of its own gives the row a button area.
BOOL CMFCPropertyGridProperty::HasButton() const
{
    return (m_dwFlags & (AFX_PROP_HAS_LIST | AFX_PROP_HAS_BUTTON)) != 0;
}

// The tooltip explains the property; a name that is cut off is shown by the grid's TrackToolTip
// instead.
std::wstring CMFCPropertyGridProperty::GetNameTooltip()
{
    return m_strDescr;
}

// Empty text means that no tooltip appears over the value.
std::wstring CMFCPropertyGridProperty::GetValueTooltip()
{
    return {};
}
