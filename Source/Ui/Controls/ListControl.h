#pragma once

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

namespace zuq::ui
{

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
    std::size_t getUnsortedItemIndexFromSorted(std::size_t position) const;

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
