// What a grid keeps for its dialog: the width of its name column and which
// of its groups are collapsed, by group id, so that both survive the rows
// being rebuilt and the dialog being opened again.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyBase.h"
#include "Ui/Dialog/Dialog.h"

#include <algorithm>
#include <limits>

namespace zuq::platform::windows
{
namespace
{

using Settings = zuq::ui::PropertyGridControlStoredSettings;

} // namespace

void PropertyGridControlImpl::refreshStoredColumnWidth()
{
    m_storedSettings.leftColumnWidth = static_cast<std::uint32_t>(std::max(0, GetLeftColumnWidth()));
}

std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> PropertyGridControlImpl::getSettings(int id)
{
    refreshStoredColumnWidth();
    m_storedSettings.setId(id);
    return m_storedSettings.clone();
}

void PropertyGridControlImpl::saveSettings(zuq::ui::Dialog& dialog, int id)
{
    dialog.storeSettings(getSettings(id));
}

std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface>
PropertyGridControlImpl::loadSettings(zuq::ui::Dialog const& dialog, int id)
{
    return dialog.loadControlSettings<Settings>(Settings().getKind(), id);
}

void PropertyGridControlImpl::updateFromSettings(
    zuq::ui::DialogControlStoredSettingsInterface const& settings)
{
    auto const* const ours = dynamic_cast<Settings const*>(&settings);
    if (!assert::check(ours != nullptr, "Not a grid control settings object."))
        return;
    // The stored width holds: the first size no longer halves the grid.
    m_firstSizePending = false;
    m_storedSettings.leftColumnWidth = ours->leftColumnWidth;
    m_storedSettings.groupStates = ours->groupStates;
    // Widths beyond an int are no width a window has.
    SetLeftColumnWidth(
        static_cast<int>(std::min<std::uint32_t>(ours->leftColumnWidth, std::numeric_limits<int>::max())));
    AdjustLayout();
}

void PropertyGridControlImpl::applyOrRecordGroupState(zuq::ui::PropertyGridPropertyInterface& group)
{
    std::string const& id = group.getId();
    if (id.empty())
        return;
    auto const [entry, recorded] = m_storedSettings.groupStates.try_emplace(id, !group.isExpanded());
    if (!recorded)
        group.expand(!entry->second);
}

void PropertyGridControlImpl::applyStatesBelow(CMFCPropertyGridProperty& row)
{
    for (int index = 0; index < row.GetSubItemsCount(); ++index)
    {
        CMFCPropertyGridProperty* const child = row.GetSubItem(index);
        if (child == nullptr)
            continue;
        // Foreign rows keep no state of ours; their sub-items are walked all the same.
        auto* const ours = dynamic_cast<zuq::ui::PropertyGridPropertyInterface*>(child);
        if (ours != nullptr && ours->isGroup())
            applyOrRecordGroupState(*ours);
        applyStatesBelow(*child);
    }
}

void PropertyGridControlImpl::initGroupPropertyTreeExpandedStates(
    zuq::ui::PropertyGridPropertyInterface& group)
{
    assert::check(group.isGroup(), "Should only be called for group properties.");
    if (auto* const row = dynamic_cast<CMFCPropertyGridProperty*>(&group))
        applyStatesBelow(*row);
    applyOrRecordGroupState(group);
}

void PropertyGridControlImpl::updateGroupPropertyState(CMFCPropertyGridProperty* group)
{
    auto* const ours = dynamic_cast<PropertyGridPropertyBase*>(group);
    if (ours == nullptr || ours->getId().empty())
        return;
    auto const entry = m_storedSettings.groupStates.find(ours->getId());
    if (!assert::check(entry != m_storedSettings.groupStates.end(), "Property not found."))
        return;
    entry->second = group->IsExpanded() == FALSE;
}

} // namespace zuq::platform::windows
