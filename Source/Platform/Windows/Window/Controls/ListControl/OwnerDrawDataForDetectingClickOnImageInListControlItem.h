#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/ListControl/DeviceContextForDetectingClickOnImageInListControlItem.h"
#include "Ui/DrawRecords.h"

#include <cstddef>

namespace zuq::platform::windows
{

// An owner-draw request for one list cell that draws nowhere: the images
// drawn into it are recorded by its device context. `row` is unsorted.
class ZUQ_PLATFORM_API OwnerDrawDataForDetectingClickOnImageInListControlItem : public zuq::ui::OwnerDrawData
{
public:
    OwnerDrawDataForDetectingClickOnImageInListControlItem(int controlId, std::size_t row, std::size_t column,
                                                           zuq::ui::Rectangle const& cell);

    int getControlId() const override { return m_controlId; }
    ControlType getControlType() const override { return ControlType::listView; }
    bool isStateOn(ItemState) const override { return false; }
    zuq::ui::DeviceContext const& getDeviceContext() const override { return m_dc; }
    // The cell for its own column, nothing for another.
    std::optional<zuq::ui::Rectangle> getListControlColumnDrawRectangle(std::size_t column) override;
    std::optional<zuq::ui::Rectangle> getDrawRectangle() const override { return std::nullopt; }
    bool isItemIndexValid() const override { return true; }
    std::size_t getItemIndex() const override { return m_row; }
    bool isUsedForSortingListControlColumns() const override { return false; }
    SortKey getListControlColumnSortKey() const override { return 0; }
    bool setListControlColumnSortKey(SortKey, std::size_t) override { return false; }
    zuq::attr::Colour getWindowBackgroundColour() const override { return zuq::attr::Colour{0, 0, 0, 255}; }

    std::size_t column() const { return m_column; }
    DeviceContextForDetectingClickOnImageInListControlItem const& recorder() const { return m_dc; }

private:
    int m_controlId;
    std::size_t m_row;
    std::size_t m_column;
    zuq::ui::Rectangle m_cell;
    DeviceContextForDetectingClickOnImageInListControlItem m_dc;
};

} // namespace zuq::platform::windows
