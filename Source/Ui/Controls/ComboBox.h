#pragma once

#include "Core/Attributes/Colour.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuq::ui
{

// The item side of a combo box's platform object. An item is known by its
// unsorted index: its place in insertion order, whether or not the box shows
// its items sorted. Texts are UTF-8. Out-of-range indices and refused
// operations answer false, 0, empty or none and change nothing.
class ZUQ_UI_API ComboBoxInterface : public virtual BaseInterface
{
public:
    // Bits of getStyle.
    enum Style : unsigned
    {
        dropDownList = 1,
        dropDown = 2,
        ownerDrawn = 4,
    };

    virtual bool addItems(std::vector<std::string> const& items, bool replace) = 0;
    // No index: at the end.
    virtual bool insertItem(std::string const& item, std::optional<std::size_t> index) = 0;
    virtual bool updateItem(std::string const& item, std::size_t index) = 0;
    virtual std::string getItem(std::size_t index) const = 0;
    virtual bool deleteItem(std::size_t index) = 0;
    virtual void deleteAllItems() = 0;
    virtual std::size_t getItemCount() const = 0;
    virtual std::optional<std::size_t> getSelectedItemIndex() const = 0;
    virtual bool selectItemIndex(std::size_t index) = 0;
    virtual bool resetSelection() = 0;
    // Selects the item whose text equals `text` (case ignored).
    virtual bool selectItem(std::string_view text) = 0;
    virtual std::optional<std::size_t> findItem(std::string const& text) const = 0;
    virtual void setWidthInPixelsOfDroppedListBox(std::size_t width) = 0;
    virtual void setScrollableWidthInPixelsOfDroppedListBox(std::size_t width) = 0;
    virtual void setScrollableOfDroppedListBoxFromContent() = 0;
    virtual void setHeightInPixels(std::size_t height) = 0;
    virtual bool isSortingPossible() const = 0;
    virtual bool isSorted() const = 0;
    // Sorted positions are the places shown; both answer 0 out of range.
    virtual std::size_t getUnsortedItemIndexFromSorted(std::size_t sorted) const = 0;
    virtual std::size_t getSortedItemIndexFromUnsorted(std::size_t unsorted) const = 0;
    // Owner-drawn boxes: the texts to sort by, one per item in unsorted
    // order; `fromHandlers`: the host's own handlers give the drawn texts.
    virtual void setOwnerDrawSortStrings(std::vector<std::string> const& strings, bool fromHandlers) = 0;
    virtual bool isOwnerDrawStringFromHandler() const = 0;
    virtual void activateSorting(bool activate) = 0;
    virtual void clearOwnerDrawSortStrings() = 0;
    // The sort text at a sorted position.
    virtual std::string onSortedItemOwnerDrawStringGet(std::size_t sorted) const = 0;
    virtual bool isEditBoxAttachmentSkipped() const = 0;
    // The edit part of a drop-down combo box; null for a drop-down list.
    virtual std::shared_ptr<EditBox>& editBox() = 0;
    virtual void setEditBox(std::shared_ptr<EditBox> const& editBox) = 0;
    virtual unsigned getStyle() const = 0;
    virtual void onShowListBox() = 0;
    virtual void onHideListBox() = 0;
    // The selection as shown (a sorted position while sorted).
    virtual std::optional<std::size_t> getSelectedIndex() const = 0;
};

// A combo box. Without a combo-box interface it is empty.
class ZUQ_UI_API ComboBox : public DialogControl
{
public:
    ComboBox();
    ~ComboBox() override;

    // Null when the interface is not a combo box's.
    ComboBoxInterface* comboBoxInterface() const;

    // The text drawn for an owner-drawn item at a shown position: the box's
    // own sort string while it sorts by those, else the item-text event's
    // answer (empty without a handler or without an interface).
    std::string onGetItemOwnerDrawString(std::size_t position);
    // The colour of an owner-drawn item's text; none keeps the system's.
    std::optional<attr::Colour> getItemTextColour();

    // The box's notifications, with the unsorted index of the item.
    EventHandlerContainer<void(std::size_t)> selectionChangedEvent;
    EventHandlerContainer<void(std::size_t)> selectionConfirmedEvent;
    EventHandlerContainer<void(std::size_t)> doubleClickedEvent;
    // Owner drawing: the text at a shown position, and the text's colour.
    EventHandlerContainer<std::string(std::size_t)> itemTextEvent;
    EventHandlerContainer<attr::Colour()> itemTextColourEvent;
};

} // namespace zuq::ui
