/*
 * Implements the value, quantity, option and mouse handling of the ordinary row on top of the MFC
 * row. The MFC row's variant holds the value, and its type tag decides which typed getter
 * succeeds; the setters build a new variant and pass it through SetValue. A quantity record, where
 * there is one, sits beside the variant and receives a double first. Handler lists are made on
 * first request, and the list button's hot state follows the mouse.
 */
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridProperty.h"

#include "Core/Unit/QppSettings.h"
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

namespace zuq::platform::windows
{
namespace
{

// A negative zero is kept as a positive one.
double withoutNegativeZero(double value)
{
    // The comparison also holds for -0.0, so both zeros leave as 0.0; a NaN compares unequal and
    // passes through unchanged.
    return value == 0.0 ? 0.0 : value;
}

template<typename Event>
Event& eventOf(std::unique_ptr<Event>& event, zuq::ui::PropertyGridControl* grid, char const* message)
{
    // The grid is asked for only while the event does not exist: later calls may pass null and get
    // the same object.
    if (event == nullptr)
    {
        if (grid == nullptr)
            throw zuq::exception(message);
        event = std::make_unique<Event>();
    }
    return *event;
}

} // namespace

PropertyGridProperty::PropertyGridProperty(std::wstring const& name, COleVariant const& value,
                                           std::wstring const& description)
    : Base(name, value, description)
{
}

PropertyGridProperty::PropertyGridProperty(std::string const& groupName)
    : Base(zuq::str::toUtf16(groupName))
{
}

PropertyGridProperty::~PropertyGridProperty() = default;

PropertyGridProperty::ValueType PropertyGridProperty::getValueType()
{
    // Only exact tags count: a VT_I2 or VT_R4 variant is otherType, and the typed getters below
    // refuse it too.
    switch (GetValue().vt)
    {
    case VT_BSTR: return ValueType::stringType;
    case VT_I4: return ValueType::intType;
    case VT_R8: return ValueType::doubleType;
    default: return ValueType::otherType;
    }
}

bool PropertyGridProperty::getStringValue(std::string& value)
{
    // On a mismatch `value` keeps what the caller put in it; the int and double getters do the
    // same.
    if (!assert::check(GetValue().vt == VT_BSTR, "Not a string value"))
        return false;
    value = zuq::str::toUtf8(GetValue().getText());
    return true;
}

bool PropertyGridProperty::getIntValue(int& value)
{
    if (!assert::check(GetValue().vt == VT_I4, "Not an int value"))
        return false;
    value = GetValue().lVal;
    return true;
}

bool PropertyGridProperty::getDoubleValue(double& value)
{
    if (!assert::check(GetValue().vt == VT_R8, "Not a double value"))
        return false;
    value = GetValue().dblVal;
    return true;
}

void PropertyGridProperty::setValue(double value, bool alsoOriginal)
{
    // Done before SetValue, so that code run from there already finds the new number in the
    // quantity.
    if (m_quantity != nullptr)
        m_quantity->value = withoutNegativeZero(value);
    COleVariant const variant(value);
    SetValue(variant);
    if (alsoOriginal)
        SetOriginalValue(variant);
}

void PropertyGridProperty::setValue(int value, bool alsoOriginal)
{
    COleVariant const variant(value);
    SetValue(variant);
    if (alsoOriginal)
        SetOriginalValue(variant);
}

void PropertyGridProperty::setValue(std::string const& value, bool alsoOriginal)
{
    assert::check(m_quantity == nullptr,
                  "Shouldn't set string directly when a property is associated with a quantity");
    COleVariant const variant(zuq::str::toUtf16(value));
    SetValue(variant);
    if (alsoOriginal)
        SetOriginalValue(variant);
}

void PropertyGridProperty::setQuantity(std::unique_ptr<zuq::ui::PropertyGridQuantity> quantity)
{
    // Swaps the record only: the row's variant is not converted or set again. A null argument
    // leaves the row without a quantity, as removeQuantity does.
    m_quantity = std::move(quantity);
}

zuq::unit::QppSettings const* PropertyGridProperty::getQuantitySettings()
{
    return m_quantity != nullptr ? m_quantity->settings : nullptr;
}

zuq::unit::QppSettings const* PropertyGridProperty::getQuantitySettings() const
{
    return m_quantity != nullptr ? m_quantity->settings : nullptr;
}

bool PropertyGridProperty::getOriginalStringValue(std::string&)
{
    assert::fail("TODO: Needs implementation");
    return false;
}

bool PropertyGridProperty::getOriginalIntValue(int&)
{
    assert::fail("TODO: Needs implementation");
    return false;
}

bool PropertyGridProperty::getOriginalDoubleValue(double&)
{
    assert::fail("TODO: Needs implementation");
    return false;
}

bool PropertyGridProperty::getOption(int index, std::string& option)
{
    // Null means that `index` is outside the list; `option` is then left untouched.
    wchar_t const* const text = GetOption(index);
    if (text == nullptr)
        return false;
    option = zuq::str::toUtf8(text);
    return true;
}

bool PropertyGridProperty::addOption(std::string const& option, bool unique)
{
    // With `unique`, a text already in the list is not added again and the answer is false.
    return AddOption(zuq::str::toUtf16(option), unique ? TRUE : FALSE) != FALSE;
}

void PropertyGridProperty::enableSpinControl(bool enable, int minimum, int maximum)
{
    EnableSpinControl(enable ? TRUE : FALSE, minimum, maximum);
}

PropertyGridProperty::ButtonClickedEvent&
PropertyGridProperty::onButtonClickedHandlers(zuq::ui::PropertyGridControl* grid)
{
    return eventOf(m_buttonClicked, grid,
                   "PropertyGridProperty::onButtonClickedHandlers: Property grid control must be set");
}

PropertyGridProperty::OwnerDrawEvent&
PropertyGridProperty::onOwnerDrawHandlers(zuq::ui::PropertyGridControl* grid)
{
    return eventOf(m_ownerDraw, grid,
                   "PropertyGridProperty::onOwnerDrawHandlers: Property grid control must be set");
}

PropertyGridProperty::SortStateChangedEvent&
PropertyGridProperty::onSortStateChangedHandlers(zuq::ui::PropertyGridControl* grid)
{
    return eventOf(m_sortStateChanged, grid,
                   "PropertyGridProperty::onSortStateChangedHandlers: Property grid control must be set");
}

void PropertyGridProperty::setButtonHot(bool hot)
{
    // Without this test every mouse move over the row would repaint the button.
    if (hot == m_buttonHot)
        return;
    m_buttonHot = hot;
    CMFCPropertyGridCtrl* const grid = GetOwnerList();
    if (grid != nullptr && grid->m_hWnd != nullptr)
        InvalidateRect(grid->m_hWnd, &m_rectButton, TRUE);
}

void PropertyGridProperty::onMouseMove(zuq::ui::Position position)
{
    // Right and bottom edges are outside: with a button from x 80 to 96, 95 is hot and 96 is not.
    if (hasOptionList())
        setButtonHot(GetOwnerList() != nullptr && m_rectButton.PtInRect(CPoint(position.x, position.y)));
}

void PropertyGridProperty::onMouseLeave()
{
    setButtonHot(false);
}

nlohmann::ordered_json PropertyGridProperty::getValueAsJson()
{
    // A JSON string even for numbers: an int row showing 5 gives "5". Group rows have no such
    // entry, since getPropertyAsJson asks only value rows.
    return zuq::str::toUtf8(FormatProperty());
}

} // namespace zuq::platform::windows
