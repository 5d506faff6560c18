// The custom-button row's buttons and its clicked event.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridCustomButtonProperty.h"

#include "Core/Assert/Assert.h"
#include "Core/Utility/Exception.h"
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

// Keeps a row's list of buttons and reports clicks on them. Changes to the list or to a button's
// image or state lay the buttons out again through calculateButtonRectangles() and then invalidate
// what changed; without a grid the layout is left pending until drawing. Clicks arrive at
// fireButtonClicked(), which hands the event a fresh handle of the row. The calls that change a
// button find it by id, and an unknown id is reported through the assert.
constexpr char s_buttonNotFound[] = "Button not found.";

CRect unionOf(CRect const& a, CRect const& b)
{
    // An empty side is left out, so its coordinates cannot stretch the result. With both sides
    // empty the result is empty too, and invalidateInGrid() then skips it.
    if (a.IsRectEmpty())
        return b;
    if (b.IsRectEmpty())
        return a;
    CRect both;
    UnionRect(&both, &a, &b);
    return both;
}

PropertyGridCustomButtonProperty::CustomButton
copyOf(PropertyGridCustomButtonProperty::ButtonRecord const& record)
{
    PropertyGridCustomButtonProperty::CustomButton button;
    button.id = record.id;
    button.kind = record.kind;
    button.image = record.image;
    button.state = record.state;
    button.text = record.text;
    return button;
}

} // namespace

// Without a value the base row gets an empty variant and the value field stays off, so OnEdit()
// refuses to open an editor unless the row has options.
PropertyGridCustomButtonProperty::PropertyGridCustomButtonProperty(std::optional<COleVariant> const& value)
    : PropertyGridProperty(std::wstring(), value.value_or(COleVariant()), std::wstring())
    , m_valueFieldOn(value.has_value())
{
}

PropertyGridCustomButtonProperty::PropertyGridCustomButtonProperty(GroupStyle)
    : PropertyGridProperty(std::string())
{
}

PropertyGridCustomButtonProperty::~PropertyGridCustomButtonProperty() = default;

PropertyGridCustomButtonProperty::CustomButton*
PropertyGridCustomButtonProperty::findButton(std::string const& id)
{
    // With duplicate ids the first one wins. The pointer leads into m_buttons, so it holds only
    // until the list is next changed.
    auto const found =
        std::find_if(m_buttons.begin(), m_buttons.end(), [&](CustomButton const& b) { return b.id == id; });
    return found != m_buttons.end() ? &*found : nullptr;
}

bool PropertyGridCustomButtonProperty::hasTextButton() const
{
    // A hidden text button does not count: the value then gets its room back and clicks reach the
    // base row again.
    return std::any_of(m_buttons.begin(), m_buttons.end(),
                       [](CustomButton const& b) { return b.isShown() && b.isTextButton(); });
}

void PropertyGridCustomButtonProperty::invalidateInGrid(CRect const& rect, bool erase) const
{
    CMFCPropertyGridCtrl const* const grid = GetOwnerList();
    if (grid != nullptr && grid->m_hWnd != nullptr && !rect.IsRectEmpty())
        InvalidateRect(grid->m_hWnd, &rect, erase ? TRUE : FALSE);
}

void PropertyGridCustomButtonProperty::setButtons(std::vector<ButtonRecord> const& buttons)
{
    // The old area must be remembered before the layout replaces m_union, or buttons that vanish
    // or shrink would stay on screen.
    CRect const oldUnion = m_union;
    m_buttons.clear();
    if (buttons.empty())
    {
        invalidateInGrid(oldUnion, false);
        // calculateButtonRectangles() returns early on an empty list and leaves m_union alone, so
        // the area is emptied here.
        m_union.SetRect(0, 0, 0, 0);
    }
    else
    {
        std::transform(buttons.begin(), buttons.end(), std::back_inserter(m_buttons), copyOf);
        if (GetOwnerList() != nullptr)
        {
            calculateButtonRectangles();
            invalidateInGrid(unionOf(oldUnion, m_union), false);
        }
    }
    // Rectangles depend on the row's place in a grid, so without one drawValueWithButtons() has to
    // do the layout later.
    m_recalcPending = GetOwnerList() == nullptr;
}

void PropertyGridCustomButtonProperty::setImageButton(std::string const& id,
                                                      std::shared_ptr<zuq::Image> image, std::uint32_t kind)
{
    // On a row without buttons any id is accepted and becomes the first button; once there is one,
    // the id must match an existing button.
    if (m_buttons.empty())
    {
        CustomButton button;
        button.id = id;
        button.kind = kind;
        button.image = std::move(image);
        m_buttons.push_back(std::move(button));
        calculateButtonRectangles();
        invalidateInGrid(m_buttons.front().rectangle, false);
        return;
    }
    CustomButton* const button = findButton(id);
    if (!assert::check(button != nullptr, s_buttonNotFound))
        return;
    button->image = std::move(image);
    button->kind = kind;
    calculateButtonRectangles();
    // A hidden button keeps its old rectangle, which may now belong to a neighbour, so there is
    // nothing of its own to repaint.
    if (button->isShown())
        invalidateInGrid(button->rectangle, false);
}

void PropertyGridCustomButtonProperty::updateButtonText(std::string const& id, std::string const& text)
{
    CustomButton* const button = findButton(id);
    if (!assert::check(button != nullptr, s_buttonNotFound))
        return;
    // This check only reports; the text is stored either way. Whether a button counts as a text
    // button depends solely on its text being non-empty.
    assert::check(button->isTextButton(), "Not a text button");
    button->text = text;
    invalidateInGrid(button->rectangle, false);
}

void PropertyGridCustomButtonProperty::setButtonState(std::string const& id, std::uint32_t state)
{
    CustomButton* const button = findButton(id);
    if (!assert::check(button != nullptr, s_buttonNotFound))
        return;
    CRect const oldUnion = m_union;
    button->state = state;
    // Otherwise a button hidden under the cursor would come back highlighted when shown again,
    // wherever the mouse is by then.
    if (!button->isShown())
        button->hot = false;
    calculateButtonRectangles();
    // Hiding one button moves those placed after it to the right, so both the old and the new area
    // need repainting.
    invalidateInGrid(unionOf(oldUnion, m_union), false);
}

std::vector<std::string> PropertyGridCustomButtonProperty::getVisibleButtonIds()
{
    std::vector<std::string> ids;
    for (CustomButton const& button : m_buttons)
        if (button.isShown())
            ids.push_back(button.id);
    return ids;
}

int PropertyGridCustomButtonProperty::getButtonCount()
{
    return static_cast<int>(
        std::count_if(m_buttons.begin(), m_buttons.end(), [](CustomButton const& b) { return b.isShown(); }));
}

PropertyGridCustomButtonProperty::ButtonClickedEvent&
PropertyGridCustomButtonProperty::getOnButtonClickedHandlers(zuq::ui::PropertyGridControl* grid)
{
    // The grid is needed only for the first request; later calls return the existing event even
    // with a null grid.
    return eventFor(
        m_buttonClicked, grid,
        "PropertyGridCustomButtonProperty::getOnButtonClickedHandlers: Property grid control must be set");
}

std::unique_ptr<zuq::ui::PropertyGridCustomButtonProperty>
PropertyGridCustomButtonProperty::createUiProperty()
{
    return std::make_unique<zuq::ui::PropertyGridCustomButtonProperty>(
        static_cast<zuq::ui::PropertyGridCustomButtonPropertyInterface&>(*this));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the row's buttons
void PropertyGridCustomButtonProperty::fireButtonClicked(std::string id)
{
    // `id` is a copy: a handler that rebuilds the rows deletes this row, its
    // buttons and the event with it; nothing of them is used afterwards.
    if (m_buttonClicked == nullptr)
        return;
    auto const handle = createUiProperty();
    if (!assert::check(handle != nullptr, "Not a custom button property."))
        return;
    ButtonClickedEvent const& event = *m_buttonClicked;
    event.fire(*handle, id);
}

void PropertyGridCustomButtonProperty::setEditable(bool editable)
{
    // OnEdit(), OnSetCursor() and PushChar() read this flag, so it has to follow the editable
    // state along with the base row.
    m_valueFieldOn = editable;
    PropertyGridProperty::setEditable(editable);
}

void PropertyGridCustomButtonProperty::enableSpinControl(bool, int, int)
{
    assert::fail("Spin button currently not supported alongside custom button.");
}

} // namespace zuq::platform::windows
