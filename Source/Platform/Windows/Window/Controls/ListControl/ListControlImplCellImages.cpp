// Cell images, check boxes and local-value buttons: what the list draws on
// top of a row its user-interface control has drawn, and the clicks on them.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/Image/Image.h"
#include "Core/Image/ImageAttributes.h"
#include "Core/Image/ImageAttributesInterface.h"
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"
#include "Platform/Windows/Window/Controls/ListControl/OwnerDrawDataForDetectingClickOnImageInListControlItem.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/LocalValueIndicator.h"

#include <algorithm>
#include <typeinfo>

namespace zuq::platform::windows
{

namespace
{
using zuq::ui::CheckState;
using zuq::ui::DrawImageParams;
using ItemInfo = zuq::ui::ListControl::ItemInfo;

// Cell images are drawn with this colour transparent.
constexpr zuq::attr::Colour s_transparentColour{192, 192, 192, 255};

// Steps that grow with the DPI: the themed check box's inset and the room
// of a combo-box button beside a local-value indicator.
int byDpi(int above150, int above125, int above105, int otherwise)
{
    // The comparisons are strict, so a scale of exactly 1.5 takes the above125 value and exactly
    // 1.25 the above105 value.
    double const factor = Window::getDPIScaleFactor();
    return factor > 1.5 ? above150 : factor > 1.25 ? above125 : factor > 1.05 ? above105 : otherwise;
}

// When the attributes' interface cannot be created, the plain attributes are returned and the
// image is drawn without the transparent colour.
zuq::ImageAttributes transparentAttributes()
{
    zuq::ImageAttributes attributes;
    if (attributes.boInterfaceCreate() && attributes.pImageAttributesInterface() != nullptr)
        attributes.pImageAttributesInterface()->vTransparencySet(s_transparentColour, s_transparentColour);
    return attributes;
}

// A cell image at its own size, kept in proportion, middle of the cell.
DrawImageParams cellImageParams(zuq::Image const& image, zuq::ui::Rectangle const& cell,
                                std::uint32_t alignment, int margin, zuq::ImageAttributes const& attributes)
{
    DrawImageParams params;
    // Only the address is kept, so the image must outlive the parameters. The callers here pass
    // them straight to drawImage.
    params.image = &image;
    params.rectangle = cell;
    params.horizontalAlignment = alignment;
    params.horizontalMargin = margin;
    params.verticalAlignment = DrawImageParams::alignMiddle;
    params.alignmentOn = true;
    params.keepAspectRatio = true;
    params.attributes = attributes;
    return params;
}

std::uint32_t imageAlignmentFor(zuq::ui::CheckBoxAlignment alignment)
{
    switch (alignment)
    {
    case zuq::ui::CheckBoxAlignment::left: return DrawImageParams::alignLeft;
    case zuq::ui::CheckBoxAlignment::right: return DrawImageParams::alignRight;
    // Covers centre and every value without a case of its own.
    default: return DrawImageParams::alignCentre;
    }
}

// Inverted rectangles count as empty too, not just those of zero width or height.
bool isEmpty(zuq::ui::Rectangle const& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

// All four edges count as inside, so a rectangle with left and right both 10 would still contain x
// = 10. The click handlers therefore test isEmpty first.
bool contains(zuq::ui::Rectangle const& r, zuq::ui::Position const& p)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}
} // namespace

// Unsorted rows count from 0 and iNoItems leaves the empty record out, so with 5 items the empty
// record is row 5. Needs data.control to be set.
bool ListControlImpl::isEmptyRecordRow(std::size_t row, ListControlData const& data)
{
    return data.control->hasEmptyRecordAtEnd() && row == iNoItems(data);
}

// columnKnown is already true here although the column is not yet filled in; callers set
// info.column before they pass the cell to an event.
ItemInfo ListControlImpl::rowCellInfo(std::size_t row, ListControlData const& data)
{
    ItemInfo info;
    info.row = row;
    info.columnKnown = true;
    info.emptyRecord = isEmptyRecordRow(row, data);
    return info;
}

// With rows 2, 5 and 7 selected, a click on 5 affects all three, while a click on 3 affects row 3
// alone and leaves the selection out of it. The answer is a copy, so handlers that change the
// selection do not disturb a loop over it.
std::vector<std::size_t> ListControlImpl::affectedRows(std::size_t row, ListControlData const& data)
{
    std::vector<std::size_t> selected;
    iSelectedItemsGet(selected, data);
    if (std::find(selected.begin(), selected.end(), row) != selected.end())
        return selected;
    return {row};
}

void ListControlImpl::redrawCell(std::size_t row, std::size_t column, ListControlData const& data)
{
    // Callers get here after running event handlers, which may have destroyed the window.
    if (!IsWindow(data.hwnd()))
        return;
    // The visibility message wants a list position, whereas getItemRectangle below takes the
    // unsorted row, so both numberings are needed. A row that is gone or scrolled out of view
    // needs no repaint.
    auto const position = findPosition(row, data);
    if (!position || !SendMessageW(data.hwnd(), LVM_ISITEMVISIBLE, *position, 0))
        return;
    auto const cell = getItemRectangle(row, column, data);
    RECT const rect{cell.left, cell.top, cell.right, cell.bottom};
    InvalidateRect(data.hwnd(), &rect, TRUE);
}

std::unique_ptr<OwnerDrawDataForDetectingClickOnImageInListControlItem>
ListControlImpl::drawImagesOnGivenRowToDetectClickOnImage(
    std::size_t row, std::size_t column, zuq::ui::Rectangle const& cell, ListControlData const& data,
    std::function<void(zuq::ui::ListControl&, zuq::ui::OwnerDrawData&)> const& draw)
{
    // The record stands in for a real draw request: the usual drawing code runs against it, and it
    // notes which images would land where. Clicks are thus tested against the same layout the user
    // sees, with no second copy of the placement rules. Without a user-interface control the
    // record comes back with nothing drawn.
    auto record = std::make_unique<OwnerDrawDataForDetectingClickOnImageInListControlItem>(
        GetDlgCtrlID(data.hwnd()), row, column, cell);
    if (data.uiList == nullptr)
        return record;
    if (draw)
        draw(*data.uiList, *record);
    else
        data.uiList->onOwnerDraw(*record);
    // onOwnerDraw returns at once for this record type, so the local-value indicators have to be
    // drawn into it here or clicks on them would find nothing.
    if (data.control->hasColumnsWithLocalValueBehaviour())
        drawRowItemLocalValueRepresentationButtons(row, record->getDeviceContext(), data);
    return record;
}

bool ListControlImpl::onItemImageClicked(zuq::ui::Position const& position, int row, int column,
                                         ListControlData const& data)
{
    if (!isAttached(data) || isImageViewControl(data.handle) || row < 0 || column < 0)
        return false;
    // The mouse gives a list position, while the drawing code and the events work with unsorted
    // rows; in a sorted list the two differ.
    auto const unsorted = getUnsortedItemIndexFromSorted(static_cast<std::size_t>(row), data);
    auto const cell = getItemRectangle(unsorted, static_cast<std::size_t>(column), data);
    auto const record =
        drawImagesOnGivenRowToDetectClickOnImage(unsorted, static_cast<std::size_t>(column), cell, data, {});
    auto info = rowCellInfo(unsorted, data);
    info.column = static_cast<std::size_t>(column);
    auto const uiList = data.uiList;
    for (auto const& drawn : record->recorder().records())
    {
        if (isEmpty(drawn.rectangle) || !contains(drawn.rectangle, position))
            continue;
        // The local-value indicator gets the click before the general image handler. If neither
        // consumes it, the search goes on with the next drawn image under the point.
        if (data.control->hasColumnsWithLocalValueBehaviour() &&
            onLocalValueButtonClicked(info, drawn.image, data))
            return true;
        if (uiList != nullptr && uiList->onItemImageClicked(info, drawn.image))
            return true;
        // The handler may have closed the window, and then the remaining records must not be
        // tried.
        if (!IsWindow(data.hwnd()))
            return false;
    }
    return false;
}

bool ListControlImpl::onLocalValueButtonClicked(ItemInfo const& item, zuq::Image const* image,
                                                ListControlData const& data)
{
    // The indicator is recognised by its address, so another image object with the same picture is
    // not taken for it.
    auto const& indicator = zuq::ui::LocalValueIndicator::getInstance().image;
    auto const uiList = data.uiList;
    if (uiList == nullptr || !data.control->isColumnWithLocalValueBehaviour(item.column) ||
        indicator == nullptr || image != indicator.get())
        return false;
    // Only the clicked cell is asked whether it holds a local value; without a handler the answer
    // is false and the click stays unconsumed.
    if (!uiList->eventHandlersEnabled() || !uiList->localValueEvent.fireOr(false, item))
        return false;
    // The rows are settled once before the reset, so exactly the rows that were reset are redrawn,
    // whatever the reset does to the selection.
    auto const rows = affectedRows(item.row, data);
    uiList->resetItemsToGlobalValues(rows, item.column);
    for (auto const row : rows)
        redrawCell(row, item.column, data);
    return true;
}

bool ListControlImpl::onItemCheckBoxClicked(zuq::ui::Position const& position, int row, int column,
                                            ListControlData const& data)
{
    if (!isAttached(data) || data.uiList == nullptr || row < 0 || column < 0)
        return false;
    auto const uiList = data.uiList;
    // No alignment means the column has no check boxes, and the click is left to others.
    auto const alignment = uiList->getColumnCheckBoxAlignment(static_cast<std::size_t>(column));
    if (!alignment)
        return false;
    auto info = rowCellInfo(getUnsortedItemIndexFromSorted(static_cast<std::size_t>(row), data), data);
    info.column = static_cast<std::size_t>(column);
    auto const cell = getItemRectangle(info.row, info.column, data);
    // Check boxes are found by geometry, not by the recorded images: the box's rectangle is worked
    // out from the cell and the column's alignment.
    auto const box =
        zuq::ui::DeviceContext::getCheckBoxRectangleFromAlignmentAndItemRectangle(*alignment, cell);
    if (isEmpty(box) || !contains(box, position))
        return false;
    if (!uiList->eventHandlersEnabled())
        return false;
    // An empty state means that this cell has no check box, even though its column does.
    auto const state = uiList->cellCheckStateEvent.fireOr(std::optional<CheckState>(), info);
    if (!state)
        return false;
    // The clicked cell decides for all affected rows, which are set alike and not toggled one by
    // one. If the clicked row is checked and another selected row is unchecked, both are sent
    // unchecked. Any state other than checked turns into checked.
    CheckState const newState = *state == CheckState::checked ? CheckState::unchecked : CheckState::checked;
    processFireEventFuncForAllSelectedRowsIncludingClickedRow(
        newState, info, data,
        [&uiList](ItemInfo const& cellInfo, CheckState toggled)
        {
            // Selected rows can include cells without a check box, which must not get the event.
            if (uiList->doesItemHaveCheckBox(cellInfo))
                uiList->checkBoxClickedEvent.fire(cellInfo, toggled);
        });
    return true;
}

void ListControlImpl::processFireEventFuncForAllSelectedRowsIncludingClickedRow(
    CheckState newState, ItemInfo const& item, ListControlData const& data,
    std::function<void(ItemInfo const&, CheckState)> const& fire)
{
    if (!assert::check(static_cast<bool>(fire), "Function for firing event must be set."))
        return;
    for (auto const row : affectedRows(item.row, data))
    {
        // Tested before each row, since the handler fired for the previous one may have destroyed
        // the window.
        if (!IsWindow(data.hwnd()))
            return;
        // Built anew for each row, because the empty-record flag depends on the row and on the
        // item count, which a handler may have changed.
        auto info = rowCellInfo(row, data);
        info.column = item.column;
        fire(info, newState);
        redrawCell(row, item.column, data);
    }
}

bool ListControlImpl::onOwnerDraw(zuq::ui::OwnerDrawData const& ownerDrawData, ListControlData const& data)
{
    // This record only collects images for a click test, so nothing is added to it here and the
    // type check below does not fire.
    if (typeid(ownerDrawData) == typeid(OwnerDrawDataForDetectingClickOnImageInListControlItem))
        return true;
    // The exact type is compared, so a class derived from OwnerDrawData is turned away as well.
    // The cast below relies on this test.
    if (!assert::check(typeid(ownerDrawData) == typeid(OwnerDrawData),
                       "Expected ownerDrawData to be a platform::windows::OwnerDrawData."))
        return true;
    auto const& record = static_cast<OwnerDrawData const&>(ownerDrawData);
    // An open cell editor is offered the draw request first; false is answered only when it took
    // it.
    if (auto* editer = ListControlLabelEditer::find(); editer != nullptr && editer->onOwnerDraw(record))
        return false;
    // Only rows of this list view: the sorting form and the editor's own
    // items have none.
    if (!isAttached(data) || record.drawItem() == nullptr || record.drawItem()->hwndItem != data.hwnd() ||
        !record.isItemIndexValid())
        return true;
    std::size_t const row = record.getItemIndex();
    if (data.control->hasCheckBoxColumns())
        drawRowCheckBoxes(row, record.getDeviceContext(), data);
    if (data.control->hasColumnsWithLocalValueBehaviour())
        drawRowItemLocalValueRepresentationButtons(row, record.getDeviceContext(), data);
    return true;
}

void ListControlImpl::drawRowCheckBoxes(std::size_t row, zuq::ui::DeviceContext const& dc,
                                        ListControlData const& data)
{
    auto const uiList = data.uiList;
    if (uiList == nullptr || !uiList->eventHandlersEnabled())
        return;
    auto const attributes = transparentAttributes();
    int const inset = byDpi(4, 3, 2, 1);
    auto info = rowCellInfo(row, data);
    auto const columns = iNoColumns(data);
    for (std::size_t column = 0; column < columns; ++column)
    {
        auto const entry = data.control->getCheckBoxColumn(column);
        if (!entry)
            continue;
        info.column = column;
        // The state is asked from the event at each draw and not stored by the list; an empty
        // answer leaves the cell without a box.
        auto const state = uiList->cellCheckStateEvent.fireOr(std::optional<CheckState>(), info);
        if (!state)
            continue;
        auto cell = getItemRectangle(row, column, data);
        // Both images are needed; with just one set, the column falls back to the themed check
        // box.
        if (entry->checkedImage != nullptr && entry->uncheckedImage != nullptr)
        {
            // A checked cell shows the checked image.
            auto const& image = *state == CheckState::checked ? *entry->checkedImage : *entry->uncheckedImage;
            dc.drawImage(cellImageParams(image, cell, imageAlignmentFor(entry->alignment), 0, attributes));
            continue;
        }
        // Shrinks the cell at top and bottom only: at 100 % scale a cell from 100 to 120 becomes
        // 101 to 119.
        cell.top += inset;
        cell.bottom -= inset;
        dc.drawCheckBox(*state, cell, entry->alignment);
    }
}

void ListControlImpl::drawRowItemLocalValueRepresentationButtons(std::size_t row,
                                                                 zuq::ui::DeviceContext const& dc,
                                                                 ListControlData const& data)
{
    auto const indicator = zuq::ui::LocalValueIndicator::getInstance().image;
    auto const uiList = data.uiList;
    // The attachment test has to come before rowCellInfo, which reads data.control.
    if (indicator == nullptr || uiList == nullptr || !uiList->eventHandlersEnabled() || !isAttached(data))
        return;
    auto const attributes = transparentAttributes();
    int const comboRoom = byDpi(8, 6, 4, 2);
    auto info = rowCellInfo(row, data);
    auto const columns = iNoColumns(data);
    for (std::size_t column = 0; column < columns; ++column)
    {
        if (!data.control->isColumnWithLocalValueBehaviour(column))
            continue;
        info.column = column;
        // Only cells that report a local value get the indicator; without a handler none do.
        if (!uiList->localValueEvent.fireOr(false, info))
            continue;
        auto const cell = getItemRectangle(row, column, data);
        // Stays 0 unless the cell has a combo-box button. For a cell 20 pixels high at 100 % scale
        // the margin becomes 20 - 2 + 2 = 20: an 18-pixel button and a gap of 2.
        int margin = 0;
        // Room for the combo-box button, which is as wide as the cell is high
        // less the DPI step.
        if (data.control->isColumnEditableViaComboBox(column))
            margin = (isEmpty(cell) ? 0 : cell.bottom - cell.top) - comboRoom + 2;
        dc.drawImage(cellImageParams(*indicator, cell, DrawImageParams::alignRight, margin, attributes));
    }
}

} // namespace zuq::platform::windows
