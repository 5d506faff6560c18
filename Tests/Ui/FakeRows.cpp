/*
 * Implements the parts of the fake rows that need more than one line: typed values, indexed access
 * to children and options, event access and the JSON form. Getters report failure by answering
 * false and leave the output argument alone. The row's type ties reading to writing, since each
 * setValue changes it and each getter checks it.
 */
#include "Ui/FakeRows.h"

#include "Core/Utility/Exception.h"

namespace zuq::test
{

FakeRow::FakeRow(ValueType type, int* destroyed)
    : type(type)
    , m_destroyed(destroyed)
{
}

FakeRow::~FakeRow()
{
    // The counter belongs to the test and must outlive the row. It rises by one per destroyed row,
    // so a count of 2 would show that a row was freed twice or that two rows share it.
    if (m_destroyed != nullptr)
        ++*m_destroyed;
}

bool FakeRow::getStringValue(std::string& value)
{
    // Values are not converted: a row set to the int 5 answers false here and in getDoubleValue.
    if (type != ValueType::stringType)
        return false;
    value = stringValue;
    return true;
}

bool FakeRow::getIntValue(int& value)
{
    if (type != ValueType::intType)
        return false;
    value = intValue;
    return true;
}

bool FakeRow::getDoubleValue(double& value)
{
    if (type != ValueType::doubleType)
        return false;
    value = doubleValue;
    return true;
}

void FakeRow::setValue(double value, bool)
{
    // The new type decides which getter answers from now on. After setValue(2.5) on a string row,
    // getDoubleValue gives 2.5 and getStringValue answers false, though the old text stays in
    // stringValue.
    type = ValueType::doubleType;
    doubleValue = value;
}

void FakeRow::setValue(int value, bool)
{
    type = ValueType::intType;
    intValue = value;
}

void FakeRow::setValue(std::string const& value, bool)
{
    type = ValueType::stringType;
    stringValue = value;
}

bool FakeRow::getChildProperty(int index, ui::PropertyGridProperty& child)
{
    if (index < 0 || static_cast<std::size_t>(index) >= children.size())
        return false;
    // The handle gets a plain pointer and the row stays the owner, so the child must not be used
    // after this row is gone.
    child.setExistingProperty(children[static_cast<std::size_t>(index)].get());
    return true;
}

bool FakeRow::getOption(int index, std::string& option)
{
    if (index < 0 || static_cast<std::size_t>(index) >= options.size())
        return false;
    option = options[static_cast<std::size_t>(index)];
    return true;
}

bool FakeRow::addOption(std::string const& option, bool)
{
    options.push_back(option);
    return true;
}

FakeRow::ButtonClickedEvent& FakeRow::onButtonClickedHandlers(ui::PropertyGridControl* grid)
{
    // The first call must name a grid, although the fake does not keep it. Once the event exists,
    // a null grid is accepted and the same event is returned.
    if (m_buttonClicked == nullptr && grid == nullptr)
        throw zuq::exception("Property grid control must be set");
    if (m_buttonClicked == nullptr)
        m_buttonClicked = std::make_unique<ButtonClickedEvent>();
    return *m_buttonClicked;
}

FakeRow::OwnerDrawEvent& FakeRow::onOwnerDrawHandlers(ui::PropertyGridControl*)
{
    throw zuq::exception("Not supported at this level.");
}

FakeRow::SortStateChangedEvent& FakeRow::onSortStateChangedHandlers(ui::PropertyGridControl*)
{
    throw zuq::exception("Not supported at this level.");
}

nlohmann::ordered_json FakeRow::getPropertyAsJson()
{
    nlohmann::ordered_json row;
    row["localizedName"] = name;
    // An empty id is written as a fixed text, so the key is present either way.
    row["id"] = id.empty() ? "*not set*" : id;
    row["isExpandable"] = group ? 1 : 0;
    return row;
}

std::vector<std::string> FakeCheckBoxRow::getVisibleButtonIds()
{
    std::vector<std::string> ids;
    // The list order is kept, and a button counts only when its state equals shown exactly.
    for (auto const& button : buttons)
        if (button.state == shown)
            ids.push_back(button.id);
    return ids;
}

ui::PropertyGridCustomButtonPropertyInterface::ButtonClickedEvent&
FakeCheckBoxRow::getOnButtonClickedHandlers(ui::PropertyGridControl*)
{
    return m_buttonClicked;
}

} // namespace zuq::test
