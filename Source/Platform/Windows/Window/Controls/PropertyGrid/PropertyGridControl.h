#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/PropertyGrid/PropertyGridControlInterface.h"

#include <memory>

namespace zuq::ui
{
class Dialog;
} // namespace zuq::ui

namespace zuq::platform::windows
{

// The platform object of a property grid. Attaching takes the grid window
// object over from the creator's PropertyGridControlWindowHandle;
// destroying goes through it. Detaching lets the user-interface grid go, so
// that the two never keep each other alive. Each operation asserts "Not
// attached to window." (or "Underlying OS control window doesn't exist.")
// and answers false, 0, empty or null without a grid window.
class ZUQ_PLATFORM_API PropertyGridControl : public DialogControl<Window>,
                                             public virtual zuq::ui::PropertyGridControlInterface
{
public:
    PropertyGridControl();
    ~PropertyGridControl() override;

    // Only a PropertyGridControlWindowHandle holding a grid is taken.
    void attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                bool subclass) override;
    void detach(bool destroy, std::function<void()> const& before,
                std::function<void()> const& after) override;
    // False without a grid window.
    bool destroy() override;
    // The grid shows its own tooltips.
    bool isUsingDefaultTooltipsProcessing() const override { return false; }

    bool addProperty(zuq::ui::PropertyGridProperty& property, std::size_t& index, bool redraw,
                     bool adjustLayout) override;
    bool insertProperty(zuq::ui::PropertyGridProperty& property, std::size_t index, bool redraw,
                        bool adjustLayout) override;
    bool deleteProperty(zuq::ui::PropertyGridProperty const& property, bool redraw,
                        bool adjustLayout) override;
    void initGroupPropertyTreeExpandedStates(zuq::ui::PropertyGridProperty const& property) override;
    bool getProperty(std::size_t index, zuq::ui::PropertyGridProperty& property) override;
    std::size_t getPropertyCount() override;
    void editProperty(zuq::ui::PropertyGridProperty const& property) override;
    bool isPropertyBeingEdited() override;
    bool setValueFromStringInPropertyBeingEdited(std::string const& text) override;
    void endPropertyEditing(bool acceptValue) override;
    void adjustLayout() override;
    std::unique_ptr<zuq::ui::PropertyGridProperty>
    findPropertyFromUserDefinedData(void* data, bool searchSubItems) override;
    void selectProperty(zuq::ui::PropertyGridProperty const& property, bool redraw) override;
    bool getSelectedProperty(zuq::ui::PropertyGridProperty& property) override;
    bool arePropertiesDisplayedInAlphabeticalOrder() override;
    void setAlphaBeticalOrderState(bool alphabetic) override;
    bool isRepresentedUsingVSDotNetLook() override;
    void setVSDotNetLook(bool on) override;
    void removeAllProperties() override;
    void setBoldFontForModifiedProperties(bool mark, bool redraw) override;
    bool areModifiedPropertiesDisplayedUsingBoldFont() override;
    void resetAllPropertiesToOriginalValues(bool redraw) override;
    void ensureThatPropertyIsVisible(zuq::ui::PropertyGridProperty const& property,
                                     bool expandParents) override;
    void expandAllProperties(bool expand) override;
    bool isDisplayingHeader() override;
    void setHeaderDisplayState(bool show) override;
    void setHeader(std::string const& leftColumn, std::string const& rightColumn) override;
    bool isDisplayingDescriptionArea() override;
    void enableDescriptionArea(bool on) override;
    bool isReadOnly() override;
    void setReadOnlyState(bool readOnly) override;
    // Empty, without a report, when there is no grid window object.
    std::string getPropertiesAsJson() override;

    // Stored settings ("PropertyGridControl" under the control id): the
    // name column's width and the collapsed groups. Saving and loading go
    // through the dialog the grid belongs to, and do nothing without one.
    std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> loadSettings() override;
    std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> getSettings() override;
    void saveSettings() override;
    void updateFromSettings(zuq::ui::DialogControlStoredSettingsInterface const& settings) override;

    // The grid window object; null before the first attach.
    PropertyGridControlImpl* grid() const { return m_grid.get(); }

private:
    // The grid window, with the two assertions; null without one.
    PropertyGridControlImpl* usableGrid() const;
    // The existing row of `property` as an MFC row, with the checks of an
    // operation on an existing row.
    static CMFCPropertyGridProperty* existingRow(zuq::ui::PropertyGridProperty const& property);
    // The dialog the grid belongs to; null without one.
    std::shared_ptr<zuq::ui::Dialog> owningDialog();
    int controlId();

    std::unique_ptr<PropertyGridControlImpl> m_grid;
};

} // namespace zuq::platform::windows
