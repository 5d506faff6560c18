// The property grid's display modes, header and read-only state.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"

namespace zuq::platform::windows
{

// When usableGrid() gives null, this and the other bool queries answer false and the setters do
// nothing. A false answer can therefore mean that there is no usable grid, not just that the mode
// is off.
bool PropertyGridControl::arePropertiesDisplayedInAlphabeticalOrder()
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr && grid->IsAlphabeticMode() != FALSE;
}

void PropertyGridControl::setAlphaBeticalOrderState(bool alphabetic)
{
    if (PropertyGridControlImpl* const grid = usableGrid())
        grid->SetAlphabeticMode(alphabetic ? TRUE : FALSE);
}

bool PropertyGridControl::isRepresentedUsingVSDotNetLook()
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr && grid->IsVSDotNetLook() != FALSE;
}

void PropertyGridControl::setVSDotNetLook(bool on)
{
    if (PropertyGridControlImpl* const grid = usableGrid())
        grid->SetVSDotNetLook(on ? TRUE : FALSE);
}

void PropertyGridControl::removeAllProperties()
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return;
    // MFC deletes the row objects here, so a row pointer obtained earlier must not be used
    // afterwards.
    grid->RemoveAll();
    invalidate(true, false, false);
}

void PropertyGridControl::setBoldFontForModifiedProperties(bool mark, bool redraw)
{
    if (PropertyGridControlImpl* const grid = usableGrid())
        grid->MarkModifiedProperties(mark ? TRUE : FALSE, redraw ? TRUE : FALSE);
}

bool PropertyGridControl::areModifiedPropertiesDisplayedUsingBoldFont()
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr && grid->IsMarkModifiedProperties() != FALSE;
}

// Overwrites the current values with the originals, so the user's edits are lost. These are the
// same originals that the grid's OnPropertyChanged falls back to when nobody handles a change.
void PropertyGridControl::resetAllPropertiesToOriginalValues(bool redraw)
{
    if (PropertyGridControlImpl* const grid = usableGrid())
        grid->ResetOriginalValues(redraw ? TRUE : FALSE);
}

void PropertyGridControl::ensureThatPropertyIsVisible(zuq::ui::PropertyGridProperty const& property,
                                                      bool expandParents)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return;
    // Only a row already in the grid can be scrolled to. This check reports a handle that still
    // carries a new row but does not stop the call; the missing existing row below does.
    assert::check(!property.hasNewProperty(), "Property has been initialized for being added to control.");
    auto* const existing = property.getExistingProperty();
    if (!assert::check(existing != nullptr, "Property interface not set."))
        return;
    // The handle knows the row by its user-interface type, while EnsureVisible wants the MFC
    // class. Only a row object that is both passes this cast.
    auto* const row = dynamic_cast<CMFCPropertyGridProperty*>(existing);
    if (assert::check(row != nullptr, "Not a CMFCPropertyGridProperty*"))
        grid->EnsureVisible(row, expandParents ? TRUE : FALSE);
}

void PropertyGridControl::expandAllProperties(bool expand)
{
    if (PropertyGridControlImpl* const grid = usableGrid())
        grid->ExpandAll(expand ? TRUE : FALSE);
}

bool PropertyGridControl::isDisplayingHeader()
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr && grid->IsHeaderCtrl() != FALSE;
}

void PropertyGridControl::setHeaderDisplayState(bool show)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return;
    grid->showHeader(show);
    // The header takes its height from the list, so the layout is recomputed before the repaint is
    // requested. Without RDW_UPDATENOW the call only marks the whole window, frame included, and
    // painting follows with a later WM_PAINT.
    grid->AdjustLayout();
    grid->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void PropertyGridControl::setHeader(std::string const& leftColumn, std::string const& rightColumn)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return;
    // Two names or two empty strings pass. A single name, such as "Name" with an empty right
    // column, is reported but still handed to the grid.
    assert::check(leftColumn.empty() == rightColumn.empty(), "Either both or no column names must be set.");
    // Passing the current header state back in changes the names only: a hidden header stays
    // hidden until setHeaderDisplayState shows it.
    grid->EnableHeaderCtrl(grid->IsHeaderCtrl(), zuq::str::toUtf16(leftColumn),
                           zuq::str::toUtf16(rightColumn));
}

bool PropertyGridControl::isDisplayingDescriptionArea()
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr && grid->IsDescriptionArea() != FALSE;
}

void PropertyGridControl::enableDescriptionArea(bool on)
{
    if (PropertyGridControlImpl* const grid = usableGrid())
        grid->EnableDescriptionArea(on ? TRUE : FALSE);
}

bool PropertyGridControl::isReadOnly()
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr && grid->isReadOnly();
}

// In a read-only grid, onLeftButtonDown ignores clicks on values, while selecting rows and
// toggling groups still work.
void PropertyGridControl::setReadOnlyState(bool readOnly)
{
    if (PropertyGridControlImpl* const grid = usableGrid())
        grid->setReadOnlyState(readOnly);
}

std::string PropertyGridControl::getPropertiesAsJson()
{
    // Tests m_grid directly instead of asking usableGrid() like the other methods here. Without a
    // grid the result is an empty string, which is not a valid JSON document, so callers should
    // test for it before parsing.
    return m_grid != nullptr ? m_grid->getPropertiesAsJson() : std::string();
}

} // namespace zuq::platform::windows
