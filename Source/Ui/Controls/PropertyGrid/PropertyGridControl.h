#pragma once

#include "Ui/Controls/PropertyGrid/PropertyGridControlInterface.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace zuq::ui
{

// What a property grid keeps per dialog: the width of its name column and
// the collapsed state of every group with an id.
class ZUQ_UI_API PropertyGridControlStoredSettings : public DialogControlStoredSettingsInterface
{
public:
    explicit PropertyGridControlStoredSettings(int id = 0)
        : m_id(id)
    {
    }

    std::string getKind() const override { return "PropertyGridControl"; }
    int getId() const override { return m_id; }
    void setId(int id) { m_id = id; }
    std::unique_ptr<DialogControlStoredSettingsInterface> clone() const override;

    std::uint32_t leftColumnWidth = 0; // pixels
    // Group id (UTF-8) -> collapsed (true) or expanded (false).
    std::map<std::string, bool> groupStates;

private:
    int m_id;
};

// A property grid: rows of named values in two columns, groups of rows that
// expand and collapse, and in-place editors. The host adds rows through the
// interface (propertyGridInterface) and hears of the user's work through the
// events below; a row handed to a handler lives for the call only.
class ZUQ_UI_API PropertyGridControl : public DialogControl
{
public:
    PropertyGridControl();
    ~PropertyGridControl() override;

    // Null when the interface is not a property grid's.
    PropertyGridControlInterface* propertyGridInterface() const;

    // Handlers, called by the platform. Each fires its event unless events
    // are disabled; then, or without a handler, the stated default holds.
    // Whether a change will be handled: a change nobody handles is undone.
    bool isPropertyChangeHandled() const;
    void onPropertyChanged(PropertyGridProperty& property);
    void onSelectionLeft(PropertyGridProperty& property);
    void onSelectionEntered(PropertyGridProperty& property);
    // False refuses the edit; true by default.
    bool onEditStarting(PropertyGridProperty& property);
    // False refuses to end the edit; true by default.
    bool onEditEnding(bool acceptValue);

    bool isCompatibleWith(WindowClass windowClass) const override;

    EventHandlerContainer<void(PropertyGridProperty&)> propertyChangedEvent;
    EventHandlerContainer<void(PropertyGridProperty&)> selectionLeftEvent;
    EventHandlerContainer<void(PropertyGridProperty&)> selectionEnteredEvent;
    EventHandlerContainer<bool(PropertyGridProperty&)> editStartingEvent;
    EventHandlerContainer<bool(bool acceptValue)> editEndingEvent;
};

} // namespace zuq::ui
