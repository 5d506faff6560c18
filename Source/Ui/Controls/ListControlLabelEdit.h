#pragma once

#include "Ui/Controls/ListControlTypes.h"
#include "Ui/Export.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuq::ui
{

// What the in-place cell editor of a list control passes to the control and
// gets back. Rows are unsorted rows; texts are UTF-8.
namespace listlabeledit
{

// The editor a cell gets.
enum class LabelEditType : std::uint32_t
{
    cancel = 0, // no edit
    editBox = 1,
    editBoxWithButton = 2,
    readOnlyEditBoxWithButton = 3,
    dropList = 4,
    dropDown = 5,
};

using ItemInfo = ListControlItemInfo;

} // namespace listlabeledit

// The cells an edit is about to begin in: one column of one or more rows.
// Asserts "No items to edit." when `items` is empty.
struct ZUQ_UI_API ListControlLabelEditBeginParams
{
    ListControlLabelEditBeginParams(std::size_t column, std::vector<listlabeledit::ItemInfo> items);
    std::size_t column = 0;
    std::vector<listlabeledit::ItemInfo> items;
};

// The begin handler's answer: the editor to show and, for the two combo-box
// editors, their entries in order.
struct ListControlLabelEditBeginAnswer
{
    listlabeledit::LabelEditType type = listlabeledit::LabelEditType::cancel;
    std::vector<std::string> dropListStrings;
};

// How an edit ended. The text form carries the editor's text; the index
// form (drop list, or a drop-down whose entry was chosen) the chosen entry.
// `multiRowColumn` tells that the column edits all selected rows at once.
class ZUQ_UI_API ListControlLabelEditEndParams
{
public:
    // Asserts "Invalid label edit type" for the cancel and drop-list types,
    // and "Item list must contain at least one entry." for no items.
    ListControlLabelEditEndParams(bool accepted, bool multiRowColumn,
                                  std::vector<listlabeledit::ItemInfo> items,
                                  listlabeledit::LabelEditType type, std::string text);
    // Asserts "Invalid label edit type. Expected drop down or drop list."
    // for the other types, and the same for no items.
    ListControlLabelEditEndParams(bool accepted, bool multiRowColumn,
                                  std::vector<listlabeledit::ItemInfo> items,
                                  listlabeledit::LabelEditType type, std::size_t selectedIndex);

    bool isAccepted() const { return m_accepted; }
    bool isMultiRowColumn() const { return m_multiRowColumn; }
    std::vector<listlabeledit::ItemInfo> const& getItems() const { return m_items; }
    listlabeledit::LabelEditType getType() const { return m_type; }
    // Empty in the index form.
    std::string const& getText() const { return m_text; }
    // Empty in the text form.
    std::optional<std::size_t> const& getSelectedIndex() const { return m_selectedIndex; }

private:
    bool m_accepted = false;
    bool m_multiRowColumn = false;
    std::vector<listlabeledit::ItemInfo> m_items;
    listlabeledit::LabelEditType m_type = listlabeledit::LabelEditType::cancel;
    std::string m_text;
    std::optional<std::size_t> m_selectedIndex;
};

// The cell an editor works on, as the list control's editor tells it.
class ZUQ_UI_API ListControlLabelEditerInterface
{
public:
    virtual ~ListControlLabelEditerInterface();
    // The unsorted row being edited.
    virtual int getEditedRow() const = 0;
    virtual int getEditedColumn() const = 0;
};

} // namespace zuq::ui
