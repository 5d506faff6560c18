// The grid's layout description: every row with its name, value, id, kind,
// expansion, buttons, edit state and depth, groups with their rows, in the
// order the rows were added (not the order an alphabetic grid shows).
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridProperty.h"

#include "Core/Assert/Assert.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace zuq::platform::windows
{
namespace
{

constexpr char const* s_noId = "*not set*";
constexpr int s_jsonIndent = 2;

int asFlag(bool value)
{
    return value ? 1 : 0;
}

// The elements of this system's rows among `rows`; null when there are none.
nlohmann::ordered_json describeSubItems(std::vector<CMFCPropertyGridProperty*> const& rows)
{
    nlohmann::ordered_json list;
    for (CMFCPropertyGridProperty* const row : rows)
        if (auto* const ours = dynamic_cast<PropertyGridPropertyBase*>(row))
            list.push_back(ours->getPropertyAsJson());
    return list;
}

} // namespace

nlohmann::ordered_json PropertyGridProperty::getPropertyAsJson()
{
    bool const group = IsGroup() != FALSE;
    nlohmann::ordered_json row = nlohmann::ordered_json::object();
    row["localizedName"] = zuq::str::toUtf8(GetName());
    if (!group)
        row["value"] = getValueAsJson();
    row["id"] = m_look.id.empty() ? std::string(s_noId) : m_look.id;
    row["isExpandable"] = asFlag(group);
    if (group)
        row["isExpanded"] = asFlag(IsExpanded() != FALSE);
    row["buttonCount"] = getButtonCount();
    // The row's own flag: a read-only grid does not make its rows so here.
    row["editState"] = m_look.readOnly ? "read-only" : "modifiable";
    row["level"] = GetHierarchyLevel();
    if (group && !m_lstSubItems.empty())
        row["properties"] = describeSubItems(m_lstSubItems);
    return row;
}

std::string PropertyGridControlImpl::getPropertiesAsJson() const
{
    nlohmann::ordered_json list;
    for (CMFCPropertyGridProperty* const row : m_lstProps)
    {
        auto* const ours = dynamic_cast<PropertyGridPropertyBase*>(row);
        // A foreign row ends the description; the rows before it stay.
        if (!assert::check(ours != nullptr, "Not a Zuq grid property."))
            break;
        list.push_back(ours->getPropertyAsJson());
    }
    nlohmann::ordered_json const document = {{"GridLayout", list}};
    return document.dump(s_jsonIndent, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
}

} // namespace zuq::platform::windows
