#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Ui/Controls/PropertyGrid/PropertyGridControl.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"

#include <typeinfo>

namespace zuq::platform::windows
{
namespace
{

using RowInterface = zuq::ui::PropertyGridPropertyInterface;

CMFCPropertyGridProperty* asMfcRow(RowInterface* row)
{
    return dynamic_cast<CMFCPropertyGridProperty*>(row);
}

// Puts `row` into `out`'s existing slot; false for a foreign row.
bool handOut(CMFCPropertyGridProperty* row, zuq::ui::PropertyGridProperty& out, char const* message)
{
    auto* const ours = dynamic_cast<RowInterface*>(row);
    assert::check(ours != nullptr, message);
    out.setExistingProperty(ours);
    return ours != nullptr;
}

} // namespace

PropertyGridControl::PropertyGridControl() = default;

PropertyGridControl::~PropertyGridControl() = default;

void PropertyGridControl::attach(zuq::ui::WindowHandle const& handle,
                                 std::shared_ptr<zuq::ui::Window>& uiWindow, bool subclass)
{
    if (!assert::check(typeid(handle) == typeid(PropertyGridControlWindowHandle),
                       "Window handle isn't attached to a property grid control."))
        return;
    auto const& gridHandle = static_cast<PropertyGridControlWindowHandle const&>(handle);
    // A handle whose grid was taken already leaves the grid we hold alone.
    if (assert::check(gridHandle.holdsGrid(), "Window handle didn't hold a property grid control."))
        m_grid = gridHandle.takeGrid();
    assert::check(dynamic_cast<zuq::ui::PropertyGridControl*>(uiWindow.get()) != nullptr,
                  "pWindow must be a zuq::ui::PropertyGridControl.");
    if (m_grid != nullptr)
        m_grid->setUiWindow(uiWindow);
    Window::attach(WindowHandle(gridHandle.get()), uiWindow, subclass);
}

void PropertyGridControl::detach(bool destroy, std::function<void()> const& before,
                                 std::function<void()> const& after)
{
    // Held to the end: the grid may hold the last reference.
    auto const keepAlive = m_grid != nullptr ? m_grid->uiWindow() : nullptr;
    Window::detach(destroy, before, after);
    if (m_grid != nullptr)
        m_grid->releaseUiWindow();
}

bool PropertyGridControl::destroy()
{
    return m_grid != nullptr && m_grid->m_hWnd != nullptr && m_grid->DestroyWindow() != FALSE;
}

PropertyGridControlImpl* PropertyGridControl::usableGrid() const
{
    if (!assert::check(isAttached(), "Not attached to window."))
        return nullptr;
    if (!assert::check(m_grid != nullptr && m_grid->m_hWnd != nullptr,
                       "Underlying OS control window doesn't exist."))
        return nullptr;
    return m_grid.get();
}

CMFCPropertyGridProperty* PropertyGridControl::existingRow(zuq::ui::PropertyGridProperty const& property)
{
    if (!assert::check(property.getExistingProperty() != nullptr,
                       "Property object doesn't hold an existing grid property.") ||
        !assert::check(!property.hasNewProperty(),
                       "Property object has already been initialized for being added to control."))
        return nullptr;
    CMFCPropertyGridProperty* const row = asMfcRow(property.getExistingProperty());
    assert::check(row != nullptr, "No MFC grid property.");
    return row;
}

bool PropertyGridControl::addProperty(zuq::ui::PropertyGridProperty& property, std::size_t& index,
                                      bool redraw, bool adjustLayout)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return false;
    auto const added = grid->addProperty(property, redraw, adjustLayout);
    if (!added)
        return false;
    index = *added;
    return true;
}

bool PropertyGridControl::insertProperty(zuq::ui::PropertyGridProperty& property, std::size_t index,
                                         bool redraw, bool adjustLayout)
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr && grid->insertProperty(property, index, redraw, adjustLayout);
}

bool PropertyGridControl::deleteProperty(zuq::ui::PropertyGridProperty const& property, bool redraw,
                                         bool adjustLayout)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return false;
    CMFCPropertyGridProperty* row = existingRow(property);
    return row != nullptr &&
           grid->DeleteProperty(row, redraw ? TRUE : FALSE, adjustLayout ? TRUE : FALSE) != FALSE;
}

void PropertyGridControl::initGroupPropertyTreeExpandedStates(zuq::ui::PropertyGridProperty const& property)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid != nullptr && existingRow(property) != nullptr)
        grid->initGroupPropertyTreeExpandedStates(*property.getExistingProperty());
}

bool PropertyGridControl::getProperty(std::size_t index, zuq::ui::PropertyGridProperty& property)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return false;
    assert::check(property.getExistingProperty() == nullptr,
                  "Output property has already been initialized for being added to control");
    if (index >= static_cast<std::size_t>(grid->GetPropertyCount()))
        return false;
    CMFCPropertyGridProperty* const row = grid->GetProperty(static_cast<int>(index));
    return row != nullptr && handOut(row, property, "Not a zuq::ui::PropertyGridPropertyInterface.");
}

std::size_t PropertyGridControl::getPropertyCount()
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr ? static_cast<std::size_t>(grid->GetPropertyCount()) : 0;
}

void PropertyGridControl::editProperty(zuq::ui::PropertyGridProperty const& property)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return;
    if (CMFCPropertyGridProperty* const row = asMfcRow(property.getExistingProperty()))
        grid->EditItem(row, nullptr);
}

bool PropertyGridControl::isPropertyBeingEdited()
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr && grid->GetCurSel() != nullptr && grid->GetCurSel()->IsInPlaceEditing() != FALSE;
}

bool PropertyGridControl::setValueFromStringInPropertyBeingEdited(std::string const& text)
{
    PropertyGridControlImpl* const grid = usableGrid();
    return grid != nullptr && grid->setValueFromStringInPropertyBeingEdited(text);
}

void PropertyGridControl::endPropertyEditing(bool acceptValue)
{
    if (usableGrid() != nullptr && isPropertyBeingEdited())
        m_grid->EndEditItem(acceptValue ? TRUE : FALSE);
}

void PropertyGridControl::adjustLayout()
{
    if (PropertyGridControlImpl* const grid = usableGrid())
        grid->AdjustLayout();
}

std::unique_ptr<zuq::ui::PropertyGridProperty>
PropertyGridControl::findPropertyFromUserDefinedData(void* data, bool searchSubItems)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return nullptr;
    assert::check(data != nullptr,
                  "Userdefined data can't be 0/nullptr. You'll have to increment that enum of yours.");
    CMFCPropertyGridProperty* const row =
        grid->FindItemByData(reinterpret_cast<DWORD_PTR>(data), searchSubItems ? TRUE : FALSE);
    if (row == nullptr)
        return nullptr;
    auto* const ours = dynamic_cast<RowInterface*>(row);
    if (!assert::check(ours != nullptr, "Not a zuq::ui::PropertyGridPropertyInterface."))
        return nullptr;
    return zuq::ui::PropertyGridProperty::createGridPropertyFromInterface(ours);
}

void PropertyGridControl::selectProperty(zuq::ui::PropertyGridProperty const& property, bool redraw)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return;
    RowInterface* const existing = property.getExistingProperty();
    assert::check(existing != nullptr,
                  "Input property object hasn't been initialized with an existing property.");
    CMFCPropertyGridProperty* const row = asMfcRow(existing);
    assert::check(existing == nullptr || row != nullptr, "Not an CMFCPropertyGridProperty.");
    grid->SetCurSel(row, redraw ? TRUE : FALSE);
}

bool PropertyGridControl::getSelectedProperty(zuq::ui::PropertyGridProperty& property)
{
    PropertyGridControlImpl* const grid = usableGrid();
    if (grid == nullptr)
        return false;
    assert::check(property.getExistingProperty() == nullptr,
                  "Output property has already been initialized for being added to control.");
    CMFCPropertyGridProperty* const selected = grid->GetCurSel();
    return selected != nullptr && handOut(selected, property, "Not a ui::PropertyGridPropertyInterface.");
}

} // namespace zuq::platform::windows
