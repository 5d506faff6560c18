// The check-box row's state, modes, event and layout description.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridCheckBoxProperty.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Core/Utility/Exception.h"
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

namespace zuq::platform::windows
{
namespace
{

constexpr char s_notSupported[] = "Not supported by PropertyGridCheckBoxProperty.";

} // namespace

PropertyGridCheckBoxProperty::PropertyGridCheckBoxProperty(std::optional<COleVariant> const& value)
    : PropertyGridCustomButtonProperty(value)
    , m_hasEditBox(value.has_value())
{
    // The box starts unchecked, which locks the value.
    setValueFieldOn(false);
}

PropertyGridCheckBoxProperty::~PropertyGridCheckBoxProperty() = default;

void PropertyGridCheckBoxProperty::setCheckState(CheckState state)
{
    if (state == m_checkState)
        return;
    m_checkState = state;
    updateCheckBox();
}

void PropertyGridCheckBoxProperty::updateCheckBox()
{
    if (m_hasEditBox)
    {
        if (!m_editBoxIndependent)
            setValueFieldOn(m_checkState != CheckState::unchecked);
        invalidateInGrid(GetRect(), true);
        return;
    }
    assert::check(!isValueFieldOn(), "Entire property should be updated when we have an edit box.");
    invalidateInGrid(m_checkBoxRect, true);
}

void PropertyGridCheckBoxProperty::setTextModeWhenUnchecked(std::uint32_t mode)
{
    m_textModeWhenUnchecked = mode;
    Redraw();
}

void PropertyGridCheckBoxProperty::setEditBoxStateIndependentOfCheckState(bool independent)
{
    m_editBoxIndependent = independent;
    if (!independent)
        setValueFieldOn(m_hasEditBox && m_checkState != CheckState::unchecked);
    updateCheckBox();
}

void PropertyGridCheckBoxProperty::enableValueEditing(bool enable)
{
    assert::check(m_editBoxIndependent,
                  "Should only be called when edit box state doesn't depend on checkbox state.");
    setValueFieldOn(enable);
}

void PropertyGridCheckBoxProperty::setEditable(bool editable)
{
    PropertyGridCustomButtonProperty::setEditable(editable);
    if (!m_editBoxIndependent)
        setValueFieldOn(m_hasEditBox && m_checkState != CheckState::unchecked);
}

bool PropertyGridCheckBoxProperty::getEnabledFlag()
{
    return m_bEnabled != FALSE && !isValueLockedByCheckBox();
}

bool PropertyGridCheckBoxProperty::mayCheckBoxBeClicked() const
{
    return m_bEnabled != FALSE && !propertydraw::isGridReadOnly(GetOwnerList()) &&
           (!m_look.readOnly || (m_hasEditBox && m_checkBoxModeWhenReadOnly == clickableWhenReadOnly));
}

void PropertyGridCheckBoxProperty::toggleAt(CPoint point)
{
    if (!mayCheckBoxBeClicked() || !m_checkBoxRect.PtInRect(point))
        return;
    setCheckState(m_checkState == CheckState::unchecked ? CheckState::checked : CheckState::unchecked);
    fireCheckBoxClicked();
}

void PropertyGridCheckBoxProperty::fireCheckBoxClicked()
{
    // A handler that rebuilds the rows deletes this row and the event with
    // it: nothing of either is used afterwards.
    if (m_checkBoxClicked == nullptr)
        return;
    zuq::ui::PropertyGridCheckBoxProperty handle(
        static_cast<zuq::ui::PropertyGridCheckBoxPropertyInterface&>(*this));
    CheckBoxClickedEvent const& event = *m_checkBoxClicked;
    event.fire(handle);
}

PropertyGridCheckBoxProperty::CheckBoxClickedEvent&
PropertyGridCheckBoxProperty::getOnCheckBoxClickedHandlers(zuq::ui::PropertyGridControl* grid)
{
    return eventFor(
        m_checkBoxClicked, grid,
        "PropertyGridCheckBoxProperty::getOnCheckBoxClickedHandlers: Property grid control must be set");
}

std::unique_ptr<zuq::ui::PropertyGridCustomButtonProperty> PropertyGridCheckBoxProperty::createUiProperty()
{
    return std::make_unique<zuq::ui::PropertyGridCheckBoxProperty>(
        static_cast<zuq::ui::PropertyGridCheckBoxPropertyInterface&>(*this));
}

nlohmann::ordered_json PropertyGridCheckBoxProperty::getValueAsJson()
{
    nlohmann::ordered_json state;
    switch (m_checkState)
    {
    case CheckState::checked: state = "*checked*"; break;
    case CheckState::unchecked: state = "*unchecked*"; break;
    case CheckState::indeterminate: state = "*indeterminate*"; break;
    default: assert::fail("Unknown check state"); break;
    }
    bool const textShown = m_checkState != CheckState::unchecked || m_textModeWhenUnchecked != textHidden;
    if (!m_hasEditBox || !textShown)
        return state;
    return nlohmann::ordered_json::array({state, zuq::str::toUtf8(FormatProperty())});
}

void PropertyGridCheckBoxProperty::enableBuiltInButton(bool enable)
{
    if (enable)
        throw zuq::exception("Built-in button currently not supported by check box property.");
    PropertyGridCustomButtonProperty::enableBuiltInButton(false);
}

bool PropertyGridCheckBoxProperty::getOption(int, std::string&)
{
    throw zuq::exception(s_notSupported);
}

bool PropertyGridCheckBoxProperty::addOption(std::string const&, bool)
{
    throw zuq::exception(s_notSupported);
}

void PropertyGridCheckBoxProperty::enableSpinControl(bool, int, int)
{
    throw zuq::exception(s_notSupported);
}

} // namespace zuq::platform::windows
