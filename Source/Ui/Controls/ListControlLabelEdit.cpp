/*
 * Carries both ends of an in-place cell edit as value objects: the begin parameters name the
 * column and its cells, and the end parameters hold either the editor's text or the index of a
 * chosen entry. The constructor used decides which of the two results is filled, and every form
 * requires at least one cell.
 */
#include "Ui/Controls/ListControlLabelEdit.h"

#include "Core/Assert/Assert.h"

namespace zuq::ui
{

namespace
{
using listlabeledit::LabelEditType;

constexpr auto noItems = "Item list must contain at least one entry.";
} // namespace

ListControlLabelEditBeginParams::ListControlLabelEditBeginParams(std::size_t column_,
                                                                 std::vector<listlabeledit::ItemInfo> items_)
    : column(column_)
    , items(std::move(items_))
{
    assert::check(!items.empty(), "No items to edit.");
}

ListControlLabelEditEndParams::ListControlLabelEditEndParams(bool accepted, bool multiRowColumn,
                                                             std::vector<listlabeledit::ItemInfo> items,
                                                             LabelEditType type, std::string text)
    : m_accepted(accepted)
    , m_multiRowColumn(multiRowColumn)
    , m_items(std::move(items))
    , m_type(type)
    , m_text(std::move(text))
{
    // A drop list reports its result through the index constructor, while a drop-down passes the
    // check in both. m_selectedIndex stays empty here.
    assert::check(type != LabelEditType::cancel && type != LabelEditType::dropList,
                  "Invalid label edit type");
    // Tests the member because the parameter was already moved from in the initialiser list.
    assert::check(!m_items.empty(), noItems);
}

ListControlLabelEditEndParams::ListControlLabelEditEndParams(bool accepted, bool multiRowColumn,
                                                             std::vector<listlabeledit::ItemInfo> items,
                                                             LabelEditType type, std::size_t selectedIndex)
    : m_accepted(accepted)
    , m_multiRowColumn(multiRowColumn)
    , m_items(std::move(items))
    , m_type(type)
    , m_selectedIndex(selectedIndex)
{
    // Entry 2 chosen in a drop-down gives getSelectedIndex() 2 and an empty getText().
    assert::check(type == LabelEditType::dropList || type == LabelEditType::dropDown,
                  "Invalid label edit type. Expected drop down or drop list.");
    assert::check(!m_items.empty(), noItems);
}

ListControlLabelEditerInterface::~ListControlLabelEditerInterface() = default;

} // namespace zuq::ui
