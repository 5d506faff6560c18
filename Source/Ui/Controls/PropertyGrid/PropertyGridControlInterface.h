#pragma once

#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

#include <cstddef>
#include <memory>
#include <string>

namespace zuq::ui
{

class PropertyGridProperty;

// What a user-interface property grid asks of the platform object behind
// it. Rows cross as PropertyGridProperty handles: adding takes the new row
// out of the handle (the grid owns it from then on); rows handed out are put
// into a handle's existing slot. Indices count top-level rows from 0, in
// the grid's own order (not the alphabetic display). Texts are UTF-8. Without a native grid every
// operation asserts and answers false, 0, empty or null.
class ZUQ_UI_API PropertyGridControlInterface : public virtual BaseInterface
{
public:
    // On success `index` is the new row's top-level index.
    virtual bool addProperty(PropertyGridProperty& property, std::size_t& index, bool redraw,
                             bool adjustLayout) = 0;
    // Before the row at `index`; appended when there is none.
    virtual bool insertProperty(PropertyGridProperty& property, std::size_t index, bool redraw,
                                bool adjustLayout) = 0;
    // The grid deletes the row (and its sub-rows).
    virtual bool deleteProperty(PropertyGridProperty const& property, bool redraw, bool adjustLayout) = 0;
    // Applies the stored expanded states to a group and its sub-groups.
    virtual void initGroupPropertyTreeExpandedStates(PropertyGridProperty const& property) = 0;
    virtual bool getProperty(std::size_t index, PropertyGridProperty& property) = 0;
    virtual std::size_t getPropertyCount() = 0;
    virtual void editProperty(PropertyGridProperty const& property) = 0;
    virtual bool isPropertyBeingEdited() = 0;
    virtual bool setValueFromStringInPropertyBeingEdited(std::string const& text) = 0;
    virtual void endPropertyEditing(bool acceptValue) = 0;
    virtual void adjustLayout() = 0;
    // Null when no row carries `data`.
    virtual std::unique_ptr<PropertyGridProperty> findPropertyFromUserDefinedData(void* data,
                                                                                  bool searchSubItems) = 0;
    // An empty handle clears the selection.
    virtual void selectProperty(PropertyGridProperty const& property, bool redraw) = 0;
    virtual bool getSelectedProperty(PropertyGridProperty& property) = 0;
    virtual bool arePropertiesDisplayedInAlphabeticalOrder() = 0;
    virtual void setAlphaBeticalOrderState(bool alphabetic) = 0;
    virtual bool isRepresentedUsingVSDotNetLook() = 0;
    virtual void setVSDotNetLook(bool on) = 0;
    virtual void removeAllProperties() = 0;
    virtual void setBoldFontForModifiedProperties(bool mark, bool redraw) = 0;
    virtual bool areModifiedPropertiesDisplayedUsingBoldFont() = 0;
    virtual void resetAllPropertiesToOriginalValues(bool redraw) = 0;
    virtual void ensureThatPropertyIsVisible(PropertyGridProperty const& property, bool expandParents) = 0;
    virtual void expandAllProperties(bool expand) = 0;
    virtual bool isDisplayingHeader() = 0;
    virtual void setHeaderDisplayState(bool show) = 0;
    // Both names or neither.
    virtual void setHeader(std::string const& leftColumn, std::string const& rightColumn) = 0;
    virtual bool isDisplayingDescriptionArea() = 0;
    virtual void enableDescriptionArea(bool on) = 0;
    virtual bool isReadOnly() = 0;
    virtual void setReadOnlyState(bool readOnly) = 0;
    // The JSON layout of the rows; empty here and without a native grid.
    virtual std::string getPropertiesAsJson() { return {}; }
};

} // namespace zuq::ui
