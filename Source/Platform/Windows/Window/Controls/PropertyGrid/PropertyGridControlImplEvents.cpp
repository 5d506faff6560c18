// How the grid window's selection, editing and changes reach the
// user-interface grid's events, and how rows come into the grid.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyBase.h"
#include "Ui/Controls/PropertyGrid/PropertyGridKindInterfaces.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyKinds.h"

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

using RowInterface = zuq::ui::PropertyGridPropertyInterface;

// A handle of `row` of the kind its handlers expect.
std::unique_ptr<zuq::ui::PropertyGridProperty> wrapForEvent(RowInterface& row)
{
    if (auto* colour = dynamic_cast<zuq::ui::PropertyGridColourPropertyInterface*>(&row))
        return std::make_unique<zuq::ui::PropertyGridColourProperty>(*colour);
    if (auto* buttons = dynamic_cast<zuq::ui::PropertyGridCustomButtonPropertyInterface*>(&row))
        return std::make_unique<zuq::ui::PropertyGridCustomButtonProperty>(*buttons);
    return zuq::ui::PropertyGridProperty::createGridPropertyFromInterface(&row);
}

// The MFC row of a new row taken out of `property`; null, with `message`
// reported, when it is none (the row is destroyed then).
CMFCPropertyGridProperty* takeMfcRow(zuq::ui::PropertyGridProperty& property)
{
    auto row = property.takeNewProperty();
    auto* const mfc = dynamic_cast<CMFCPropertyGridProperty*>(row.get());
    if (!assert::check(mfc != nullptr, "Not an MFC grid property."))
        return nullptr;
    row.release(); // NOLINT(bugprone-unused-return-value): the same row is handed on as `mfc`
    return mfc;
}

} // namespace

void PropertyGridControlImpl::applyStoredStateToNewGroup(zuq::ui::PropertyGridProperty const& property)
{
    // The handle's active row, without the handle's reports: an empty handle
    // is reported once, by the step that takes the row.
    RowInterface* const row =
        property.hasNewProperty() ? property.getNewProperty() : property.getExistingProperty();
    if (row != nullptr && row->isGroup())
        applyOrRecordGroupState(*row);
}

BOOL PropertyGridControlImpl::OnPropertyChanged(CMFCPropertyGridProperty* property) const
{
    if (property == nullptr)
        return FALSE;
    // The parent's handler and ours may delete the row, or the grid.
    std::weak_ptr<void> const rowAlive = property->getLifetime();
    std::weak_ptr<void> const gridAlive = getLifetime();
    auto const grid = uiGrid();
    BOOL const result = CMFCPropertyGridCtrl::OnPropertyChanged(property);
    if (rowAlive.expired() || gridAlive.expired())
        return result;
    if (grid != nullptr && grid->isPropertyChangeHandled())
    {
        if (auto* const row = dynamic_cast<RowInterface*>(property))
        {
            auto const handle = wrapForEvent(*row);
            grid->onPropertyChanged(*handle);
        }
        return result;
    }
    // A change that nobody handles is undone.
    property->SetValue(property->GetOriginalValue());
    return result;
}

void PropertyGridControlImpl::OnChangeSelection(CMFCPropertyGridProperty* newSelection,
                                                CMFCPropertyGridProperty* oldSelection)
{
    auto const grid = uiGrid();
    if (grid == nullptr)
        return;
    std::weak_ptr<void> const gridAlive = getLifetime();
    std::weak_ptr<void> const newAlive =
        newSelection != nullptr ? newSelection->getLifetime() : std::weak_ptr<void>();
    if (oldSelection != nullptr)
    {
        auto* const row = dynamic_cast<RowInterface*>(oldSelection);
        if (assert::check(row != nullptr, "pOldSel not a ui::PropertyGridPropertyInterface."))
            grid->onSelectionLeft(*wrapForEvent(*row));
    }
    // The handler of the old selection may have deleted the new one.
    if (newSelection == nullptr || newAlive.expired() || gridAlive.expired())
        return;
    auto* const row = dynamic_cast<RowInterface*>(newSelection);
    if (assert::check(row != nullptr, "pNewSel not a ui::PropertyGridPropertyInterface."))
        grid->onSelectionEntered(*wrapForEvent(*row));
}

BOOL PropertyGridControlImpl::EditItem(CMFCPropertyGridProperty* property, LPPOINT click)
{
    if (property == nullptr)
        return FALSE;
    std::weak_ptr<void> const gridAlive = getLifetime();
    std::weak_ptr<void> const rowAlive = property->getLifetime();
    CMFCPropertyGridProperty* const selected = GetCurSel();
    bool const editing = selected != nullptr && selected->IsInPlaceEditing() != FALSE;
    if (editing && selected == property)
        return TRUE;
    // Only one editor at a time: a refused end keeps the one there is.
    if (editing && (EndEditItem(TRUE) == FALSE || gridAlive.expired() || rowAlive.expired()))
        return FALSE;
    // An edit that ended without us (its row deleted) leaves nothing open.
    if (!editing)
        m_editInProgress = false;
    if (auto const grid = uiGrid())
    {
        auto* const row = dynamic_cast<RowInterface*>(property);
        if (assert::check(row != nullptr, "Property not a ui::PropertyGridPropertyInterface."))
        {
            bool const allowed = grid->onEditStarting(*wrapForEvent(*row));
            if (!allowed || gridAlive.expired() || rowAlive.expired())
                return FALSE;
        }
    }
    assert::check(!m_editInProgress, "Already in edit mode");
    m_editInProgress = true;
    BOOL const started = CMFCPropertyGridCtrl::EditItem(property, click);
    if (gridAlive.expired())
        return started;
    if (started == FALSE)
        m_editInProgress = false;
    return started;
}

BOOL PropertyGridControlImpl::EndEditItem(BOOL takeValue)
{
    std::weak_ptr<void> const gridAlive = getLifetime();
    if (m_editInProgress && !m_askingEditEnd)
    {
        if (auto const grid = uiGrid())
        {
            // A handler that ends the edit itself is not asked again; the
            // flag is cleared after a throw too, in a grid that still exists.
            m_askingEditEnd = true;
            bool allowed = true;
            {
                zuq::ScopeGuard const asked(
                    [this, gridAlive]
                    {
                        if (!gridAlive.expired())
                            m_askingEditEnd = false;
                    });
                allowed = grid->onEditEnding(takeValue != FALSE);
            }
            if (gridAlive.expired())
                return TRUE;
            if (!allowed)
                return FALSE;
        }
    }
    m_editInProgress = false;
    return CMFCPropertyGridCtrl::EndEditItem(takeValue);
}

std::optional<std::size_t> PropertyGridControlImpl::addProperty(zuq::ui::PropertyGridProperty& property,
                                                                bool redraw, bool adjustLayout)
{
    applyStoredStateToNewGroup(property);
    CMFCPropertyGridProperty* const row = takeMfcRow(property);
    if (row == nullptr)
        return std::nullopt;
    int const index = AddProperty(row, redraw ? TRUE : FALSE, adjustLayout ? TRUE : FALSE);
    if (index < 0)
    {
        // A new row is in no grid yet; nobody else would own it.
        delete row;
        return std::nullopt;
    }
    return static_cast<std::size_t>(index);
}

bool PropertyGridControlImpl::insertProperty(zuq::ui::PropertyGridProperty& property, std::size_t index,
                                             bool redraw, bool adjustLayout)
{
    if (index >= m_lstProps.size())
        return addProperty(property, redraw, adjustLayout).has_value();
    applyStoredStateToNewGroup(property);
    CMFCPropertyGridProperty* const row = takeMfcRow(property);
    if (row == nullptr)
        return false;
    auto* const ours = dynamic_cast<PropertyGridPropertyBase*>(row);
    assert::check(ours != nullptr, "Not a Zuq grid property.");
    row->SetOwnerList(this);
    m_lstProps.insert(m_lstProps.begin() + static_cast<std::ptrdiff_t>(index), row);
    invalidateLayout();
    if (adjustLayout)
    {
        AdjustLayout();
        if (redraw && m_hWnd != nullptr)
            row->Redraw();
    }
    return true;
}

bool PropertyGridControlImpl::setValueFromStringInPropertyBeingEdited(std::string const& text)
{
    CMFCPropertyGridProperty* const selected = GetCurSel();
    if (selected == nullptr || selected->IsInPlaceEditing() == FALSE)
        return false;
    auto* const ours = dynamic_cast<PropertyGridPropertyBase*>(selected);
    if (ours == nullptr || !ours->setInPlaceEditValueFromString(zuq::str::toUtf16(text)))
        return false;
    return selected->OnUpdateValue() != FALSE;
}

} // namespace zuq::platform::windows
