/*
 * Joins MFC property rows to the user-interface grid's row interface: the class template derives
 * from both, so that one object serves the MFC grid and the callers of the interface. An interface
 * call is forwarded to the MFC row with its types converted, stored in or read from m_look, or
 * given a neutral answer that a more capable kind overrides. The MFC overrides for painting and
 * editing read the same m_look, which is how a setting made through the interface reaches the
 * screen. Larger members are defined in the source file and instantiated there for two row
 * classes.
 */
#pragma once

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Core/Utility/Exception.h"
#include "Mfc/PropertyGrid/PropertyGridColorProperty.h"
#include "Mfc/PropertyGrid/PropertyGridProperty.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyDraw.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyInterface.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zuq::platform::windows
{

// What every row of this system's grids is, besides an MFC row: the grid
// casts to it to tell its own rows from foreign ones.
class ZUQ_PLATFORM_API PropertyGridPropertyBase : public zuq::ui::PropertyGridPropertyInterface
{
public:
    ~PropertyGridPropertyBase() override;
};

// An MFC row (T: the plain or the colour row) that is also a row of the
// user-interface grid. It keeps what the MFC row lacks (id, tooltip,
// colours, alignment, separator lines, indentation, bold, empty state,
// read-only), answers the operations every kind shares, and answers neutral
// values (false, 0, nothing, null) for those of other kinds. Texts cross as
// UTF-8.
template<typename T> class MfcPropertyGridPropertyBase : public T, public PropertyGridPropertyBase
{
public:
    using Interface = zuq::ui::PropertyGridPropertyInterface;

    // T's constructor with these arguments (no user data).
    template<typename... Args>
    explicit MfcPropertyGridPropertyBase(Args&&... args)
        : T(std::forward<Args>(args)...)
    {
    }
    // Grid, parent and sub-items refer to a row by its address, so a copy would be a row that none
    // of them lists.
    MfcPropertyGridPropertyBase(MfcPropertyGridPropertyBase const&) = delete;
    MfcPropertyGridPropertyBase& operator=(MfcPropertyGridPropertyBase const&) = delete;
    // Virtual through both bases: a unique pointer may delete the row as an interface, and an MFC
    // parent may delete it as an MFC row.
    ~MfcPropertyGridPropertyBase() override;

    std::string getName() override { return zuq::str::toUtf8(this->GetName()); }
    // TRUE asks the MFC row to repaint with the new name.
    void setName(std::string const& name) override { this->SetName(zuq::str::toUtf16(name), TRUE); }
    std::string getDescription() override { return zuq::str::toUtf8(this->GetDescription()); }
    void setDescription(std::string const& text) override { this->SetDescription(zuq::str::toUtf16(text)); }
    bool isGroup() override { return this->IsGroup() != FALSE; }
    // A kind that holds text or numbers overrides this along with the typed getters and setters;
    // with these defaults the getters answer false and the setters drop the value.
    ValueType getValueType() override { return ValueType::otherType; }
    // A reference into m_look: a later setId changes the text the caller sees through it.
    std::string const& getId() override { return m_look.id; }
    void setId(std::string const& id) override { m_look.id = id; }
    bool getStringValue(std::string&) override { return false; }
    bool getIntValue(int&) override { return false; }
    bool getDoubleValue(double&) override { return false; }
    void setValue(double, bool) override {}
    void setValue(int, bool) override {}
    void setValue(std::string const&, bool) override {}
    // Nothing means no limit, which is not the same as a limit of 0.
    std::optional<std::uint64_t> getMaxTextLength() override { return std::nullopt; }
    void setMaxTextLength(std::optional<std::uint64_t>) override {}
    bool isInEmptyState() override { return m_look.emptyState; }
    // Hides the value's text in OnDrawValue and leaves the value itself alone. No repaint is asked
    // for, so the change shows at the next painting or after redraw().
    void setEmptyState(bool empty) override { m_look.emptyState = empty; }
    void useBoldFont() override { m_look.bold = true; }
    bool hasQuantity() override { return false; }
    // A kind without quantities lets the record go.
    void setQuantity(std::unique_ptr<zuq::ui::PropertyGridQuantity>) override {}
    void removeQuantity() override {}
    // Two overloads, for const and non-const rows: a kind with quantities has to override both, or
    // const callers would still get null.
    zuq::unit::QppSettings const* getQuantitySettings() override { return nullptr; }
    zuq::unit::QppSettings const* getQuantitySettings() const override { return nullptr; }
    bool isModified() override { return this->IsModified() != FALSE; }
    bool getOriginalStringValue(std::string&) override { return false; }
    bool getOriginalIntValue(int&) override { return false; }
    bool getOriginalDoubleValue(double&) override { return false; }
    void setCurrentValueAsOriginal() override {}
    void resetToOriginalValue() override {}
    bool getParentProperty(zuq::ui::PropertyGridProperty& parent) override;
    bool isBuiltInButtonEnabled() override { return false; }
    void enableBuiltInButton(bool) override {}
    // The number is kept by the MFC row; this class neither interprets it nor frees what it may
    // point to.
    std::uintptr_t getUserDefinedData() override { return this->GetData(); }
    void setUserDefinedData(std::uintptr_t data) override { this->SetData(data); }
    bool getChildProperty(int index, zuq::ui::PropertyGridProperty& child) override;
    void addChildProperty(zuq::ui::PropertyGridProperty& child) override;
    void insertChildProperty(zuq::ui::PropertyGridProperty& child, std::size_t index) override;
    // Bounds the index of getChildProperty: with a count of 3, 0 to 2 are valid.
    int getChildPropertyCount() override { return this->GetSubItemsCount(); }
    bool getOption(int, std::string&) override { return false; }
    bool addOption(std::string const&, bool) override { return false; }
    OptionEditMode getOptionEditMode() override { return OptionEditMode::chooseOnly; }
    void setOptionEditMode(OptionEditMode) override {}
    void removeAllOptions() override {}
    // A neutral 0, not a selection: getOptionCount answers 0 too, so the count has to be looked at
    // first.
    int getSelectedOptionIndex() override { return 0; }
    // Separate from the MFC row's GetOptionCount, which setEditable and PushChar use.
    int getOptionCount() override { return 0; }
    bool isOptionListSorted() override { return false; }
    void sortOptionList(bool) override {}
    // Neither the row nor its grid is read-only.
    bool isEditable() override { return !m_look.readOnly && !propertydraw::isGridReadOnly(this->m_pWndList); }
    bool isBeingEdited() override { return this->IsInPlaceEditing() != FALSE; }
    void setEditable(bool editable) override;
    // The second TRUE has the grid lay out its rows again, so that a hidden row leaves no gap.
    void show(bool visible) override { this->Show(visible ? TRUE : FALSE, TRUE); }
    bool isVisible() override { return this->IsVisible() != FALSE; }
    bool isEnabled() override { return this->IsEnabled() != FALSE; }
    void enable(bool enabled) override { this->Enable(enabled ? TRUE : FALSE); }
    void enableSpinControl(bool, int, int) override {}
    bool isExpanded() override { return this->IsExpanded() != FALSE; }
    void expand(bool expanded) override { this->Expand(expanded ? TRUE : FALSE); }
    int getHierarchyLevel() override { return this->GetHierarchyLevel(); }
    void redraw() override { this->Redraw(); }
    void setValueToolTip(std::string const& text) override { m_look.valueTooltip = zuq::str::toUtf16(text); }
    void setBackgroundColour(zuq::attr::Colour const& colour) override;
    void clearBackgroundColour() override;
    void setTextColour(zuq::attr::Colour const& colour) override;
    void clearTextColour() override;
    // A reference cannot stand for nothing, so the three handler getters throw where other members
    // answer neutrally. A kind that has the event overrides its getter.
    ButtonClickedEvent& onButtonClickedHandlers(zuq::ui::PropertyGridControl*) override { notSupported(); }
    OwnerDrawEvent& onOwnerDrawHandlers(zuq::ui::PropertyGridControl*) override { notSupported(); }
    SortStateChangedEvent& onSortStateChangedHandlers(zuq::ui::PropertyGridControl*) override
    {
        notSupported();
    }
    void setValueAlignment(ValueAlignment alignment) override;
    void setSeparatorLine(SeparatorLine line) override;
    // Stored without a repaint, unlike the alignment and the separator line.
    void setNameIndentation(std::uint32_t characters) override { m_look.nameIndentation = characters; }

    void onMouseMove(zuq::ui::Position) override {}
    void onMouseLeave() override {}
    void adjustButtonRect() override { this->AdjustButtonRect(); }
    bool hasButton() override { return this->HasButton() != FALSE; }
    zuq::ui::Rectangle getButtonRectangle() override;
    bool getEnabledFlag() override { return this->m_bEnabled != FALSE; }
    bool isValueList() override { return this->IsValueList() != FALSE; }
    bool hasValueField() override { return this->HasValueField() != FALSE; }
    void drawSeparatorLine(CDC* dc) override;
    void setOwnerList(CMFCPropertyGridCtrl* grid) override { this->SetOwnerList(grid); }
    // Sets this row's link only; the parent's list of sub-items is not touched, so the caller has
    // to keep the two in step.
    void setParent(CMFCPropertyGridProperty* parent) override { this->m_pParent = parent; }
    bool isSubItem(CMFCPropertyGridProperty* property) override { return this->IsSubItem(property) != FALSE; }
    bool isNameTruncated() override { return this->m_bNameIsTruncated != FALSE; }
    bool isValueTruncated() override { return this->m_bValueIsTruncated != FALSE; }
    void fireOnSortStateChangedEvent() override {}
    CMFCPropertyGridCtrl* getOwnerList() override { return this->GetOwnerList(); }
    // A copy of the list: changing it does not change the row, and later additions do not appear
    // in it. The pointers still refer to the row's own sub-items and end with them.
    std::vector<CMFCPropertyGridProperty*> getSubItemList() override { return this->m_lstSubItems; }
    bool onCharacterKeyPressed(unsigned) override { return false; }
    bool setInPlaceEditValueFromString(std::wstring const&) override { return false; }
    // A JSON null. The layout description adds whatever a row answers, so a row that keeps this
    // default, such as the empty line, stands there as a null element.
    nlohmann::ordered_json getPropertyAsJson() override { return nullptr; }

    void OnDrawName(CDC* dc, CRect rect) override;
    void OnDrawValue(CDC* dc, CRect rect) override;
    void OnDrawExpandBox(CDC* dc, CRect rect) override;
    BOOL OnEdit(LPPOINT click) override;
    CWnd* CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) override;
    BOOL PushChar(UINT character) override;
    std::wstring GetNameTooltip() override;
    std::wstring GetValueTooltip() override { return m_look.valueTooltip; }
    void AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect) override;
    HBRUSH OnCtlColor(CDC* dc, UINT colourType) override;
    // Fills the value's background: the row's colour, or grey when the row
    // cannot be edited.
    virtual void fillValueBackground(CDC* dc, CRect const& valueRect);

protected:
    // Protected because derived rows use it directly: PropertyGridProperty, for one, reads the id
    // and the read-only flag for its layout element.
    PropertyPresentation m_look;

private:
    // Being [[noreturn]], it lets the handler getters end without a return statement although they
    // declare a reference.
    [[noreturn]] static void notSupported() { throw zuq::exception("Not supported at this level."); }
};

// Tells including files not to instantiate the members themselves but to link to the source file's
// instantiations; the two lists have to match.
extern template class ZUQ_PLATFORM_API MfcPropertyGridPropertyBase<CMFCPropertyGridProperty>;
extern template class ZUQ_PLATFORM_API MfcPropertyGridPropertyBase<CMFCPropertyGridColorProperty>;

// A row with no name and no value that separates other rows: never edited,
// selected by a click or typed into.
class ZUQ_PLATFORM_API PropertyGridEmptyLineProperty
    : public MfcPropertyGridPropertyBase<CMFCPropertyGridProperty>
{
public:
    // The rest is inherited: such a row can still be hidden, coloured or given a separator line,
    // and it counts among its parent's children.
    PropertyGridEmptyLineProperty();
    ~PropertyGridEmptyLineProperty() override;

    BOOL OnEdit(LPPOINT click) override;
    BOOL PushChar(UINT character) override;
};

} // namespace zuq::platform::windows
