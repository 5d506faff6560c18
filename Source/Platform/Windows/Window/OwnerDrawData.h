#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/DeviceContext.h"
#include "Ui/DrawRecords.h"

#include <windows.h>

#include <cstddef>

namespace zuq::platform::windows
{

// An owner-draw request (DRAWITEMSTRUCT) for the length of one message; the
// device context borrows its DC. The sorting form has no request and no DC:
// a handler that draws an image into it only reports the image, whose
// identity becomes the sort key of the sort column. That form binds itself
// to its device context and must stay where it was built.
class ZUQ_PLATFORM_API OwnerDrawData : public zuq::ui::OwnerDrawData
{
public:
    // `item` is not owned and may be null.
    explicit OwnerDrawData(DRAWITEMSTRUCT* item);
    // The sorting form for one cell: control id, row (unsorted) and sort column.
    OwnerDrawData(int controlId, std::size_t row, std::size_t sortColumn);
    OwnerDrawData(OwnerDrawData const&) = delete;
    OwnerDrawData& operator=(OwnerDrawData const&) = delete;
    ~OwnerDrawData() override;

    int getControlId() const override;
    ControlType getControlType() const override;
    bool isStateOn(ItemState state) const override;
    zuq::ui::DeviceContext const& getDeviceContext() const override { return m_dc; }
    std::optional<zuq::ui::Rectangle> getListControlColumnDrawRectangle(std::size_t column) override;
    std::optional<zuq::ui::Rectangle> getDrawRectangle() const override;
    bool isItemIndexValid() const override;
    std::size_t getItemIndex() const override;
    bool isUsedForSortingListControlColumns() const override { return m_item == nullptr; }
    SortKey getListControlColumnSortKey() const override { return m_sortKey; }
    bool setListControlColumnSortKey(SortKey key, std::size_t column) override;
    zuq::attr::Colour getWindowBackgroundColour() const override;

    DRAWITEMSTRUCT* drawItem() const { return m_item; }

private:
    std::size_t getZeroBasedRowIndex() const;
    void vOnImageDraw(zuq::Image const& image, zuq::Guid const& guid);

    DRAWITEMSTRUCT* m_item;
    DeviceContext m_dc;
    int m_controlId = 0;
    std::size_t m_row = 0;
    std::size_t m_sortColumn = 0;
    std::size_t m_drawColumn = 0;
    bool m_drawColumnSet = false;
    SortKey m_sortKey = 0;
};

} // namespace zuq::platform::windows
