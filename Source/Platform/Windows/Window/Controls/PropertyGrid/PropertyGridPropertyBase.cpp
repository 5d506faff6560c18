/*
 * Gives the plain and the colour MFC row their shared behaviour: links to parent and child rows,
 * look settings, the gates before editing, and painting. The look lives in m_look, which the
 * painting overrides hand to the propertydraw functions; the colour, alignment and separator
 * setters change it and then ask for a repaint. A new child row is held by a unique pointer until
 * the MFC parent has accepted it. OnEdit, CreateInPlaceEdit and PushChar can each refuse before
 * the MFC row is asked.
 */
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyBase.h"

#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

namespace zuq::platform::windows
{
namespace
{

// Which mode of the factory shows descriptions as the names' tooltips.
constexpr int s_descriptionAsNameTooltip = 1;
// The character that a row with options does not take (Shift on its own).
constexpr UINT s_shiftCharacter = 16;

// The row under `row` or `property` as the user-interface row; asserts
// `message` for a foreign row.
zuq::ui::PropertyGridPropertyInterface* asRow(CMFCPropertyGridProperty* row, char const* message)
{
    // The MFC row and the interface are separate bases of one object, so only a run-time cast
    // leads from one to the other. A foreign row gives null, which the caller receives after the
    // check.
    auto* const ours = dynamic_cast<zuq::ui::PropertyGridPropertyInterface*>(row);
    assert::check(ours != nullptr, message);
    return ours;
}

// The new row of `child`, with the two checks of a row to be added.
std::unique_ptr<zuq::ui::PropertyGridPropertyInterface> takeNewChild(zuq::ui::PropertyGridProperty& child)
{
    // Both checks come before the row is taken, so a refused `child` still holds its row.
    if (!assert::check(child.getNewProperty() != nullptr, "Property to be set hasn't been initialized."))
        return nullptr;
    if (!assert::check(child.getExistingProperty() == nullptr,
                       "Property to be set refers to an existing property."))
        return nullptr;
    return child.takeNewProperty();
}

} // namespace

PropertyGridPropertyBase::~PropertyGridPropertyBase() = default;

template<typename T> MfcPropertyGridPropertyBase<T>::~MfcPropertyGridPropertyBase()
{
    m_look.beingDestroyed = true;
    m_look.background.DeleteObject();
}

template<typename T>
bool MfcPropertyGridPropertyBase<T>::getParentProperty(zuq::ui::PropertyGridProperty& parent)
{
    CMFCPropertyGridProperty* const mfcParent = this->GetParent();
    // A row without a parent answers false and leaves `parent` as it came.
    if (mfcParent == nullptr)
        return false;
    assert::check(!parent.hasNewProperty(),
                  "Input property has already been initialized for being added to control.");
    parent.setExistingProperty(asRow(mfcParent, "Parent property is not a PropertyGridPropertyInterface."));
    return true;
}

template<typename T>
bool MfcPropertyGridPropertyBase<T>::getChildProperty(int index, zuq::ui::PropertyGridProperty& child)
{
    CMFCPropertyGridProperty* const sub = this->GetSubItem(index);
    if (sub == nullptr)
        return false;
    assert::check(!child.hasNewProperty(),
                  "Input property has already been initialized for being added to control.");
    child.setExistingProperty(asRow(sub, "Sub item property is not a PropertyGridPropertyInterface."));
    return true;
}

template<typename T>
void MfcPropertyGridPropertyBase<T>::addChildProperty(zuq::ui::PropertyGridProperty& child)
{
    // From here this function owns the row: after a failed cast or a refused AddSubItem it is
    // destroyed on return, and `child` does not get it back.
    auto row = takeNewChild(child);
    if (row == nullptr)
        return;
    auto* const mfc = dynamic_cast<CMFCPropertyGridProperty*>(row.get());
    if (!assert::check(mfc != nullptr, "Interface is not a CMFCPropertyGridProperty."))
        return;
    // Released only after success: sooner would leak a refused row, and never would delete a row
    // that its parent still lists.
    if (this->AddSubItem(mfc) != FALSE)
        row.release(); // NOLINT(bugprone-unused-return-value): the parent row owns it now
}

template<typename T>
void MfcPropertyGridPropertyBase<T>::insertChildProperty(zuq::ui::PropertyGridProperty& child,
                                                         std::size_t index)
{
    auto row = takeNewChild(child);
    if (row == nullptr)
        return;
    auto* const mfc = dynamic_cast<CMFCPropertyGridProperty*>(row.get());
    // Stricter than addChildProperty, which also takes a row that is an interface and an MFC row
    // but no PropertyGridPropertyBase.
    if (!assert::check(dynamic_cast<PropertyGridPropertyBase*>(row.get()) != nullptr,
                       "All properties must derive from PropertyGridPropertyBase.") ||
        !assert::check(mfc != nullptr, "Interface is not a CMFCPropertyGridProperty."))
        return;
    if (this->AddSubItem(mfc) == FALSE)
        return;
    row.release(); // NOLINT(bugprone-unused-return-value): the parent row owns it now
    // Added last; moved before the sub-item now at `index`.
    auto& subItems = this->m_lstSubItems;
    // With sub-items A, B, C and index 1, adding N gives A, B, C, N; 1 < 3, so N is taken off the
    // end and put back at 1: A, N, B, C. An index of 3 or more leaves N last.
    if (index < subItems.size() - 1)
    {
        subItems.pop_back();
        subItems.insert(subItems.begin() + static_cast<std::ptrdiff_t>(index), mfc);
    }
}

template<typename T> void MfcPropertyGridPropertyBase<T>::setEditable(bool editable)
{
    m_look.readOnly = !editable;
    auto const mode = getOptionEditMode();
    // In a row with options, typing is allowed for chooseOrType and typeAhead and turned off for
    // other modes. A row made read-only skips this, as isEditable already keeps CreateInPlaceEdit
    // from making an editor.
    if (editable && this->GetOptionCount() > 0)
        this->AllowEdit(mode == OptionEditMode::chooseOrType || mode == OptionEditMode::typeAhead ? TRUE
                                                                                                  : FALSE);
}

template<typename T> void MfcPropertyGridPropertyBase<T>::setBackgroundColour(zuq::attr::Colour const& colour)
{
    // The old brush has to go first: CreateSolidBrush attaches the new handle to this same object,
    // which must be empty by then.
    m_look.background.DeleteObject();
    m_look.background.CreateSolidBrush(RGB(colour.red(), colour.green(), colour.blue()));
    this->Redraw();
}

template<typename T> void MfcPropertyGridPropertyBase<T>::clearBackgroundColour()
{
    // The missing brush handle is what sends OnCtlColor back to the MFC row's own colours.
    m_look.background.DeleteObject();
    this->Redraw();
}

template<typename T> void MfcPropertyGridPropertyBase<T>::setTextColour(zuq::attr::Colour const& colour)
{
    m_look.textColour = colour;
    this->Redraw();
}

template<typename T> void MfcPropertyGridPropertyBase<T>::clearTextColour()
{
    m_look.textColour.reset();
    this->Redraw();
}

template<typename T> void MfcPropertyGridPropertyBase<T>::setValueAlignment(ValueAlignment alignment)
{
    m_look.alignment = alignment;
    this->Redraw();
}

template<typename T> void MfcPropertyGridPropertyBase<T>::setSeparatorLine(SeparatorLine line)
{
    m_look.separatorLine = line;
    this->Redraw();
}

template<typename T> zuq::ui::Rectangle MfcPropertyGridPropertyBase<T>::getButtonRectangle()
{
    CRect const& rect = this->m_rectButton;
    // The order is left, right, top, bottom, not that of a CRect: a button at (80, 4, 96, 20)
    // comes out as {80, 96, 4, 20}.
    return {rect.left, rect.right, rect.top, rect.bottom};
}

template<typename T> std::wstring MfcPropertyGridPropertyBase<T>::GetNameTooltip()
{
    bool const asTooltip =
        zuq::ui::details::WindowInterfaceFactory::getPropertyGridControlDescriptionMode_() ==
        s_descriptionAsNameTooltip;
    return asTooltip ? this->GetDescription() : std::wstring();
}

template<typename T> BOOL MfcPropertyGridPropertyBase<T>::OnEdit(LPPOINT click)
{
    // Tests the grid only. A row that is itself read-only is stopped in CreateInPlaceEdit, where
    // isEditable looks at both.
    if (propertydraw::isGridReadOnly(this->m_pWndList))
        return FALSE;
    return T::OnEdit(click);
}

template<typename T> CWnd* MfcPropertyGridPropertyBase<T>::CreateInPlaceEdit(CRect rect, BOOL& defaultFormat)
{
    if (!isEditable())
        return nullptr;
    return T::CreateInPlaceEdit(rect, defaultFormat);
}

template<typename T> BOOL MfcPropertyGridPropertyBase<T>::PushChar(UINT character)
{
    // Without an open editor there is nothing to type into, and T is not asked.
    if (this->m_pWndInPlace == nullptr)
        return FALSE;
    if (character == s_shiftCharacter && this->GetOptionCount() > 0)
        return FALSE;
    return T::PushChar(character);
}

template<typename T>
void MfcPropertyGridPropertyBase<T>::AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect)
{
    T::AdjustInPlaceEditRect(editRect, spinRect);
    // Rows are taller than the grid's own: the editor sits mid-row.
    if (auto const* const grid = dynamic_cast<PropertyGridControlImpl const*>(this->m_pWndList))
    {
        // Integer division: an extra height of 8 moves the editor down by 2, one of 2 not at all.
        // Top and bottom move together, so the editor keeps its height.
        int const shift = grid->getExtraRowHeight() / 3;
        editRect.top += shift;
        editRect.bottom += shift;
    }
}

template<typename T> HBRUSH MfcPropertyGridPropertyBase<T>::OnCtlColor(CDC* dc, UINT colourType)
{
    auto const brush = static_cast<HBRUSH>(m_look.background.GetSafeHandle());
    if (brush == nullptr || dc == nullptr)
        return T::OnCtlColor(dc, colourType);
    // The letters get the brush's colour, read back from the brush, as their background; otherwise
    // the text would stand in boxes of another colour.
    LOGBRUSH description{};
    GetObjectW(brush, sizeof(description), &description);
    SetBkColor(dc->GetSafeHdc(), description.lbColor);
    // The row still owns the brush: whoever asked may paint with it but must not delete it.
    return brush;
}

template<typename T> void MfcPropertyGridPropertyBase<T>::fillValueBackground(CDC* dc, CRect const& valueRect)
{
    if (dc != nullptr)
        propertydraw::fillValueBackground(m_look, this->m_Rect, isEditable(), this->m_bEnabled != FALSE, *dc,
                                          valueRect);
}

template<typename T> void MfcPropertyGridPropertyBase<T>::OnDrawValue(CDC* dc, CRect rect)
{
    if (dc == nullptr || this->m_pWndList == nullptr)
        return;
    // Painted before the exits below, so that a row in the empty state, a plain group or a row
    // without a value field still gets its background. Those exits leave m_bValueIsTruncated as it
    // was.
    fillValueBackground(dc, rect);
    if (m_look.emptyState || (this->IsGroup() != FALSE && this->IsValueList() == FALSE) ||
        this->HasValueField() == FALSE)
        return;
    CMFCPropertyGridCtrl& grid = *this->m_pWndList;
    bool const marked = this->IsModified() != FALSE && grid.IsMarkModifiedProperties() != FALSE;
    this->m_bValueIsTruncated =
        propertydraw::drawValueText(m_look, grid, marked, this->FormatProperty(), *dc, rect);
}

template<typename T> void MfcPropertyGridPropertyBase<T>::OnDrawName(CDC* dc, CRect rect)
{
    if (dc == nullptr || this->m_pWndList == nullptr)
        return;
    CMFCPropertyGridProperty const* const parent = this->GetParent();
    // A top-level row has no parent and counts as not being in a value list.
    bool const parentIsValueList = parent != nullptr && parent->IsValueList() != FALSE;
    this->m_bNameIsTruncated = propertydraw::drawName(m_look, *this, parentIsValueList, *dc, rect);
}

template<typename T> void MfcPropertyGridPropertyBase<T>::OnDrawExpandBox(CDC* dc, CRect rect)
{
    if (dc != nullptr)
        propertydraw::drawExpandBox(this->IsExpanded() != FALSE, *dc, rect);
}

template<typename T> void MfcPropertyGridPropertyBase<T>::drawSeparatorLine(CDC* dc)
{
    if (dc != nullptr)
        propertydraw::drawSeparatorLine(m_look, this->m_Rect, propertydraw::listRectOf(this->m_pWndList),
                                        *dc);
}

// The member definitions above are visible in this source file only, so other files can link just
// against these two instantiations. Another T needs a line here and one in the header.
template class MfcPropertyGridPropertyBase<CMFCPropertyGridProperty>;
template class MfcPropertyGridPropertyBase<CMFCPropertyGridColorProperty>;

// The variant as second argument selects the MFC constructor of a value row, so the separator is
// not a group.
PropertyGridEmptyLineProperty::PropertyGridEmptyLineProperty()
    : MfcPropertyGridPropertyBase(std::wstring(), COleVariant(L""), std::wstring())
{
}

PropertyGridEmptyLineProperty::~PropertyGridEmptyLineProperty() = default;

BOOL PropertyGridEmptyLineProperty::OnEdit(LPPOINT)
{
    return FALSE;
}

// T is not asked, so the key is refused whatever the state of the row.
BOOL PropertyGridEmptyLineProperty::PushChar(UINT)
{
    return FALSE;
}

} // namespace zuq::platform::windows
