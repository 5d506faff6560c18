#pragma once

#include "Core/Attributes/Colour.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zuq::ui
{

class DeviceContext;

// One custom-draw request of a common control, handed to onCustomDraw for
// the length of one notification. Rectangles have inclusive right and
// bottom edges.
class ZUQ_UI_API CustomDrawData
{
public:
    enum class ControlType : int
    {
        unknown = 0,
        commonControl = 1, // every request comes from a common control
    };

    virtual ~CustomDrawData();
    virtual int getControlId() const = 0;
    virtual ControlType getControlType() const = 0;
    virtual DeviceContext const& getDeviceContext() const = 0;
    // Empty when the request carries no rectangle.
    virtual std::optional<Rectangle> getDrawRectangle() const = 0;
};

// One owner-draw request, handed to onOwnerDraw for the length of one
// message. The sorting form draws nothing: it only collects the sort key of
// one owner-drawn list cell. Rectangles have inclusive right and bottom
// edges; item indexes are the control's unsorted rows.
class ZUQ_UI_API OwnerDrawData
{
public:
    enum class ControlType : int
    {
        unknown = 0,
        button = 1,
        comboBox = 2,
        listBox = 3,
        listView = 4,
        menu = 5,
        staticControl = 6,
        tab = 7,
    };

    // One bit each; isStateOn tests one of them.
    enum ItemState : unsigned
    {
        checked = 1,
        comboBoxEdit = 2,
        defaultButton = 4,
        disabled = 8,
        focus = 16,
        grayed = 32,
        hotLight = 64,
        inactive = 128,
        noAccelerator = 256,
        noFocusRectangle = 512,
        selected = 1024,
    };

    // Sort keys are compared as numbers: an image's identity hash or address.
    using SortKey = std::uint64_t;

    virtual ~OwnerDrawData();
    virtual int getControlId() const = 0;
    virtual ControlType getControlType() const = 0;
    virtual bool isStateOn(ItemState state) const = 0;
    virtual DeviceContext const& getDeviceContext() const = 0;
    // The cell of `column` in the row being drawn (list views only).
    virtual std::optional<Rectangle> getListControlColumnDrawRectangle(std::size_t column) = 0;
    virtual std::optional<Rectangle> getDrawRectangle() const = 0;
    virtual bool isItemIndexValid() const = 0;
    virtual std::size_t getItemIndex() const = 0;
    virtual bool isUsedForSortingListControlColumns() const = 0;
    virtual SortKey getListControlColumnSortKey() const = 0;
    // Stores the key when this is the sorting form and `column` is its sort
    // column; answers whether this is the sorting form.
    virtual bool setListControlColumnSortKey(SortKey key, std::size_t column) = 0;
    virtual attr::Colour getWindowBackgroundColour() const = 0;
};

// One measure request of an owner-drawn control, handed to the dialog's
// measure handler.
class ZUQ_UI_API OwnerDrawMeasureItem
{
public:
    virtual ~OwnerDrawMeasureItem();
    virtual unsigned getControlId() const = 0;
    // Pixels. 0 by 0 takes the control's own size less its border.
    virtual void setOwnerDrawSizeInPixels(unsigned width, unsigned height) = 0;
};

} // namespace zuq::ui
