#pragma once

#include "Core/Attributes/Colour.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"
#include "Ui/Window/BaseInterface.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zuq::ui
{

// The item side of a list box's platform object. Rows are the box's own
// positions from 0; texts are UTF-8. Multiple selection means the extended
// kind (Shift and Ctrl); every refused call answers false, 0 or empty.
class ZUQ_UI_API ListBoxInterface : public virtual BaseInterface
{
public:
    virtual std::size_t getItemCount() const = 0;
    virtual void deleteAllItems() = 0;
    virtual bool addItems(std::vector<std::string> const& items, bool replace) = 0;
    virtual void insertItem(std::string const& item, std::size_t index) = 0;
    virtual void addItem(std::string const& item) = 0;
    virtual bool deleteItem(std::size_t index) = 0;
    virtual std::string getItemString(std::size_t index) const = 0;
    // An owner-drawn box gets `count` empty items; the host draws them.
    virtual void setOwnerDrawItemCount(std::size_t count) = 0;
    virtual bool isMultipleSelectionAllowed() const = 0;
    virtual std::size_t getSelectedItemCount() const = 0;
    // Single selection only.
    virtual std::optional<std::size_t> getSelectedItem() const = 0;
    // Multiple selection only.
    virtual std::set<std::size_t> getSelectedItems() const = 0;
    // Single selection only.
    virtual bool selectItem(std::size_t index) = 0;
    // Multiple selection only.
    virtual bool setItemSelectionState(bool select, std::size_t index) = 0;
    // Multiple selection only; first and last are both included.
    virtual bool selectItemRange(bool select, std::size_t first, std::size_t last) = 0;
    // `position` in client coordinates; false outside the client area, with
    // `item` the nearest row.
    virtual bool getItemFromPoint(Position const& position, std::size_t& item) const = 0;
    virtual void setScrollableWidthInPixels(std::size_t width) = 0;
    virtual void setScrollableWidthFromContent() = 0;
};

// A list box. Without a list-box interface it is empty.
class ZUQ_UI_API ListBox : public DialogControl
{
public:
    ListBox();
    ~ListBox() override;

    // Null when the interface is not a list box's.
    ListBoxInterface* listBoxInterface() const;

    // The text drawn for an owner-drawn row: the item-text event's answer,
    // empty without a handler.
    std::string getItemOwnerDrawString(std::size_t row);
    // The colour of an owner-drawn row's text; none keeps the system's.
    std::optional<attr::Colour> getItemTextColour();

    // The box's notifications, with the row selected.
    EventHandlerContainer<void(std::size_t)> selectionChangedEvent;
    EventHandlerContainer<void(std::size_t)> doubleClickedEvent;
    // Owner drawing: the text of a row, and the text's colour.
    EventHandlerContainer<std::string(std::size_t)> itemTextEvent;
    EventHandlerContainer<attr::Colour()> itemTextColourEvent;
};

} // namespace zuq::ui
