#pragma once

#include "Core/Attributes/Colour.h"
#include "Ui/Controls/ListControlHeader.h"
#include "Ui/Controls/ListControlInterface.h"
#include "Ui/Controls/ListControlLabelEdit.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"
#include "Ui/Menu/ContextMenuInfo.h"
#include "Ui/Window/Input.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuq::ui
{

class OwnerDrawData;

// A list control (a list view): rows of cells whose texts the host gives
// through `itemTextEvent`, both for painting and for sorting. Rows are
// unsorted rows everywhere (see ListControlInterface). A header object is
// made when the control attaches to a report-style list view.
class ZUQ_UI_API ListControl : public DialogControl
{
public:
    // One cell (see ListControlItemInfo).
    using ItemInfo = ListControlItemInfo;
    enum class ItemAlignment : int
    {
        left = 0,
        right = 1,
        centre = 2,
    };
    // How a cell's text is drawn. Without a colour the text keeps the row's
    // colour; `highlightWhenSelected` draws it in the highlight text colour
    // while the cell is shown selected.
    class ZUQ_UI_API ItemStyle
    {
    public:
        // Asserts "Colour hasn't been set, check boColourHasBeenSet()." and
        // answers opaque black without a colour.
        attr::Colour getColour() const;
        void setColour(attr::Colour const& colour);
        bool boColourHasBeenSet() const { return m_colourSet; }

        bool bold = false;
        bool italic = false;
        bool highlightWhenSelected = true;

    private:
        attr::Colour m_colour;
        bool m_colourSet = false;
    };

    ListControl();
    ~ListControl() override;

    bool isCompatibleWith(WindowClass windowClass) const override;
    void attachToWindow(WindowHandle const& handle) override;

    // The platform interface as a list; null when there is none.
    ListControlInterface* listInterface() const;
    // Null until attached to a report-style list view.
    std::shared_ptr<ListControlHeader> const& getHeader() const { return m_header; }
    void releaseHeader();

    // Handlers, called by the platform for the user's and the code's
    // selection changes. The selected handlers make a known column the
    // active column.
    virtual void onItemSelected(ItemInfo const& info);
    virtual void onItemReselected(ItemInfo const& info);
    virtual void onItemDeselected(ItemInfo const& info);
    // A virtual list selected or deselected all its rows.
    virtual void onAllItemsSelected(bool selected);
    // The text of a cell, from `itemTextEvent` (empty without a handler).
    virtual std::string getItemText(ItemInfo const& info) const;
    // A click on a column's header: sorts by it, toggling the order when it
    // is already the sort column.
    virtual void onColumnHeaderClicked(std::size_t column);
    // A double click on a cell.
    virtual void onItemDoubleClicked(ItemInfo const& info);
    // A left click on a cell; `selects` tells that the click would select
    // the row. True lets the list select it first and asks again with false;
    // the default answer, without a handler, is false.
    virtual bool onItemClicked(ItemInfo const& info, bool selects);
    // The columns were built anew: header state and width cache follow.
    virtual void onColumnsRebuilt();
    // The in-place cell editor: which editor the cells get (from
    // `labelEditBeginEvent`; no edit without a handler), how the edit ended,
    // and a click on the editor's "..." button.
    virtual ListControlLabelEditBeginAnswer onLabelEditBegin(ListControlLabelEditBeginParams const& params);
    virtual void onLabelEditEnd(ListControlLabelEditEndParams const& params);
    virtual void onLabelEditButtonClicked(ItemInfo const& info);
    // `multiRowEditColumnEvent` for the column; false without a handler.
    bool isMultiRowEditColumn(std::size_t column) const;
    // The style of a cell, from `itemStyleEvent` (the default style without
    // a handler).
    virtual ItemStyle getItemStyle(ItemInfo const& info) const;
    // A cell's own background, from `itemBackgroundColourEvent`; empty: the
    // list's background.
    virtual std::optional<attr::Colour> onGetItemBackgroundColour(ItemInfo const& info) const;
    bool hasItemBackgroundColourHandler() const { return itemBackgroundColourEvent.hasHandlers(); }
    // A click on an image drawn in a cell (`image` as it was drawn); true
    // consumes the click. From `itemImageClickedEvent`, false without one.
    virtual bool onItemImageClicked(ItemInfo const& info, Image const* image);
    // Whether the cell shows a check box: its column is a check-box column
    // and `cellCheckStateEvent` gives the cell a state.
    bool doesItemHaveCheckBox(ItemInfo const& info) const;
    // Empty when the column has no check box.
    std::optional<CheckBoxAlignment> getColumnCheckBoxAlignment(std::size_t column) const;
    // The local-value button of a cell was clicked: the rows (unsorted) go
    // back to their global values through `resetToGlobalValuesEvent`.
    virtual void resetItemsToGlobalValues(std::vector<std::size_t> const& rows, std::size_t column);

    // Hidden columns have width 0 and keep their width in the cache.
    void hideColumn(std::size_t column);
    void showColumn(std::size_t column);

    // Bulk changes: the selection notifications are not delivered meanwhile.
    void onUpdateStart();
    void onUpdateEnd();
    bool isInUpdate() const { return m_inUpdate; }

    // Forwarders to the interface; each asserts "List control interface not
    // set." without one and answers the neutral value.
    void cacheColumnWidth(std::size_t column, std::size_t width);
    std::size_t getActiveColumn() const;
    bool isLabelEditEnabled() const;
    bool hasEmptyRecordAtEnd() const;
    bool isUsingReportStyle() const;
    bool isVirtual() const;
    bool doesSortedRowIndexCorrespondToEmptyRecord(std::size_t position) const;
    // Any view: the position itself outside report views, which never sort.
    std::size_t getUnsortedItemIndexFromSorted(std::size_t position) const;
    bool isImageViewControl() const;
    std::size_t getNumberOfColumnsEditableViaComboBox() const;
    // These also assert "Only applies to report style controls." in any
    // other view (and answer the neutral value).
    void drawItemStrings(OwnerDrawData const& data) const;
    void drawColumnLabelEditComboBoxIcon(OwnerDrawData& data) const;
    std::size_t getColumnCount() const;
    int getTextOffsetFromLeftSideOfItemRect(std::size_t column) const;
    // In the list's client coordinates; empty when unknown.
    Rectangle getItemRectangle(std::size_t row, std::size_t column) const;

    // Events; only the newest handler runs.
    EventHandlerContainer<std::string(ItemInfo const&)> itemTextEvent;
    EventHandlerContainer<std::optional<CheckState>(ItemInfo const&)> cellCheckStateEvent;
    EventHandlerContainer<std::string(std::uint64_t)> columnNameEvent;
    EventHandlerContainer<ItemAlignment(std::uint64_t)> columnAlignmentEvent;
    // The group id of an unsorted row.
    EventHandlerContainer<int(std::uint64_t)> rowGroupEvent;
    EventHandlerContainer<listcontrolenums::ItemSelectionMode()> itemSelectionModeEvent;
    EventHandlerContainer<void(int)> linkClickEvent;
    EventHandlerContainer<void(ItemInfo const&)> itemSelectedEvent;
    EventHandlerContainer<void(ItemInfo const&)> itemReselectedEvent;
    EventHandlerContainer<void(ItemInfo const&)> itemDeselectedEvent;
    EventHandlerContainer<void(bool)> allItemsSelectedEvent;
    EventHandlerContainer<void(std::size_t)> columnHeaderClickedEvent;
    EventHandlerContainer<void(ItemInfo const&)> itemDoubleClickedEvent;
    EventHandlerContainer<bool(ItemInfo const&, bool)> itemClickedEvent;
    EventHandlerContainer<ListControlLabelEditBeginAnswer(ListControlLabelEditBeginParams const&)>
        labelEditBeginEvent;
    EventHandlerContainer<void(ListControlLabelEditEndParams const&)> labelEditEndEvent;
    EventHandlerContainer<void(ItemInfo const&)> labelEditButtonEvent;
    // Whether an edit in the column changes every selected row (false
    // without a handler).
    EventHandlerContainer<bool(std::size_t)> multiRowEditColumnEvent;
    // The tooltip text of the cell under the cursor; empty shows none.
    EventHandlerContainer<std::string(ItemInfo const&)> itemToolTipEvent;
    EventHandlerContainer<ItemStyle(ItemInfo const&)> itemStyleEvent;
    // Where a cell's text sits; left without a handler.
    EventHandlerContainer<ItemAlignment(ItemInfo const&)> itemAlignmentEvent;
    EventHandlerContainer<std::optional<attr::Colour>(ItemInfo const&)> itemBackgroundColourEvent;
    EventHandlerContainer<bool(ItemInfo const&, Image const*)> itemImageClickedEvent;
    // The user toggled a cell's check box to the given state; fired once for
    // each affected row that has a check box.
    EventHandlerContainer<void(ItemInfo const&, CheckState)> checkBoxClickedEvent;
    // Whether a cell of a local-value column holds a local value (false
    // without a handler); such a cell shows the local-value indicator.
    EventHandlerContainer<bool(ItemInfo const&)> localValueEvent;
    EventHandlerContainer<void(std::vector<std::size_t> const&, std::size_t)> resetToGlobalValuesEvent;

private:
    std::shared_ptr<ListControlHeader> m_header;
    bool m_inUpdate = false;
};

// The place of a list's context menu: the cell, or nothing when the menu
// is asked for away from the rows.
class ZUQ_UI_API ListControlContextMenuInfo : public ContextMenuInfo
{
public:
    explicit ListControlContextMenuInfo(std::optional<ListControl::ItemInfo> item)
        : m_item(item)
    {
    }
    std::optional<ListControl::ItemInfo> const& getItem() const { return m_item; }

private:
    std::optional<ListControl::ItemInfo> m_item;
};

// A context menu asked for on the header, over a column (a data index).
class ZUQ_UI_API ListControlHeaderContextMenuInfo : public ContextMenuInfo
{
public:
    explicit ListControlHeaderContextMenuInfo(std::size_t column)
        : m_column(column)
    {
    }
    std::size_t getColumn() const { return m_column; }

private:
    std::size_t m_column = 0;
};

} // namespace zuq::ui
