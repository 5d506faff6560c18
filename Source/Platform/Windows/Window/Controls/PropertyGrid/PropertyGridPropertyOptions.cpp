// The value row's options: edit modes, the sorted order of an owner-drawn
// list and its selection, and the keys of a type-ahead list.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridProperty.h"

#include "Mfc/Controls/ComboBox.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyComboBox.h"

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

constexpr unsigned s_escape = 27;

bool allowsTyping(PropertyGridProperty::OptionEditMode mode)
{
    return mode == PropertyGridProperty::OptionEditMode::chooseOrType ||
           mode == PropertyGridProperty::OptionEditMode::typeAhead;
}

} // namespace

bool PropertyGridProperty::CompareStrings(std::wstring const& a, std::wstring const& b)
{
    if (a.empty())
        return !b.empty();
    if (b.empty())
        return false;
    return zuq::str::compare(a, b, zuq::str::CaseLevel::insensitive) < 0;
}

void PropertyGridProperty::setOptionEditMode(OptionEditMode mode)
{
    assert::check(GetOptionCount() > 0, "Is only to be called for option/combo properties.");
    m_optionEditMode = mode;
    AllowEdit(allowsTyping(mode) ? TRUE : FALSE);
    if (mode == OptionEditMode::ownerDrawn)
        buildSortedCrossReference();
}

void PropertyGridProperty::buildSortedCrossReference()
{
    // Made anew each time, so that the list shows each option once.
    m_sortedOptions.clear();
    for (int index = 0; index < GetOptionCount(); ++index)
    {
        wchar_t const* const text = GetOption(index);
        if (!assert::check(text != nullptr, "Unable to fetch option list string."))
            continue;
        m_sortedOptions.push_back({text, index});
    }
    std::stable_sort(m_sortedOptions.begin(), m_sortedOptions.end(),
                     [](SortedOption const& a, SortedOption const& b)
                     { return CompareStrings(a.text, b.text); });
    m_sortedPositionOfOption.assign(static_cast<std::size_t>(GetOptionCount()), -1);
    for (std::size_t position = 0; position < m_sortedOptions.size(); ++position)
        m_sortedPositionOfOption[static_cast<std::size_t>(m_sortedOptions[position].index)] =
            static_cast<int>(position);
}

void PropertyGridProperty::removeAllOptions()
{
    RemoveAllOptions();
    AllowEdit(TRUE);
    // The sorted order is made again when the owner-drawn mode is set.
    m_sortedOptions.clear();
    m_sortedPositionOfOption.clear();
}

int PropertyGridProperty::getUnsortedOptionListIndexFromSorted(int position) const
{
    if (position < 0)
        return position;
    if (!assert::check(static_cast<std::size_t>(position) < m_sortedOptions.size(),
                       "Sorted cross-ref list out of sync."))
        return position;
    return m_sortedOptions[static_cast<std::size_t>(position)].index;
}

int PropertyGridProperty::getSortedOptionListIndexFromUnsorted(int index) const
{
    bool const known = index >= 0 && static_cast<std::size_t>(index) < m_sortedPositionOfOption.size() &&
                       m_sortedPositionOfOption[static_cast<std::size_t>(index)] >= 0;
    if (!assert::check(known, "Unsorted index wasn't found in index map."))
        return index;
    return m_sortedPositionOfOption[static_cast<std::size_t>(index)];
}

int PropertyGridProperty::getSelectedOptionIndex()
{
    return m_optionListSorted ? getUnsortedOptionListIndexFromSorted(m_selectedOption) : m_selectedOption;
}

void PropertyGridProperty::sortOptionList(bool sorted)
{
    if (sorted == m_optionListSorted)
        return;
    m_optionListSorted = sorted;
    if (m_sortedOptions.empty())
        return;
    m_selectedOption = sorted ? getSortedOptionListIndexFromUnsorted(m_selectedOption)
                              : getUnsortedOptionListIndexFromSorted(m_selectedOption);
}

void PropertyGridProperty::fireOnSortStateChangedEvent()
{
    if (m_sortStateChanged == nullptr || !m_sortStateChanged->hasHandlers())
        return;
    auto const handle = zuq::ui::PropertyGridProperty::createGridPropertyFromInterface(this);
    m_sortStateChanged->fire(*handle, m_optionListSorted);
}

void PropertyGridProperty::updateSelectedOwnerDrawOptionListIndexFromValue()
{
    if (!assert::check(GetValue().vt == VT_BSTR, "Not a string value"))
        return;
    std::wstring const value = GetValue().getText();
    m_selectedOption = -1;
    for (int index = 0; index < GetOptionCount(); ++index)
        if (value == GetOption(index))
        {
            m_selectedOption = m_optionListSorted ? getSortedOptionListIndexFromUnsorted(index) : index;
            return;
        }
}

void PropertyGridProperty::SetValue(COleVariant const& value)
{
    Base::SetValue(value);
    // A value set back (a change nobody handled, a reset) moves the
    // owner-drawn selection with it.
    if (m_optionEditMode == OptionEditMode::ownerDrawn && GetValue().vt == VT_BSTR)
        updateSelectedOwnerDrawOptionListIndexFromValue();
}

void PropertyGridProperty::ResetOriginalValue()
{
    Base::ResetOriginalValue();
    if (m_optionEditMode == OptionEditMode::ownerDrawn && GetValue().vt == VT_BSTR)
        updateSelectedOwnerDrawOptionListIndexFromValue();
}

PropertyGridPropertyComboBox* PropertyGridProperty::typeAheadCombo() const
{
    auto* const combo = dynamic_cast<PropertyGridPropertyComboBox*>(m_pWndCombo);
    return combo != nullptr && m_optionEditMode == OptionEditMode::typeAhead ? combo : nullptr;
}

bool PropertyGridProperty::onCharacterKeyPressed(unsigned character)
{
    PropertyGridPropertyComboBox* const combo = typeAheadCombo();
    if (combo == nullptr || m_bButtonIsDown == FALSE)
        return false;
    if (!assert::check(m_pWndInPlace != nullptr,
                       "Edit text control must exist when this function is called."))
        return false;
    if (character == s_escape)
    {
        setEditorText(FormatProperty());
        m_pWndInPlace->SendMessage(EM_SETSEL, 0, -1);
        combo->ShowDropDown(FALSE);
        return true;
    }
    ComboBoxFilterer* const filterer = combo->filterer();
    if (filterer == nullptr)
    {
        setEditorText({});
        return true;
    }
    // Text typed before the list opened narrows it first; the value the
    // list opened with was not typed.
    std::wstring const text = getEditorText();
    if (text != filterer->searchFilter() && text != FormatProperty())
        for (wchar_t const typed : text)
            filterer->onCharacterKeyPressed(typed);
    filterer->onCharacterKeyPressed(character);
    setEditorText(filterer->searchFilter());
    return true;
}

} // namespace zuq::platform::windows
