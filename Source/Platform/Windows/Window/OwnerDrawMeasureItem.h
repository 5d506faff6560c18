#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/DrawRecords.h"

#include <windows.h>

namespace zuq::platform::windows
{

// A measure request (MEASUREITEMSTRUCT) that `dialog` received, for the
// length of one message. The request is not owned and may be null.
class ZUQ_PLATFORM_API OwnerDrawMeasureItem : public zuq::ui::OwnerDrawMeasureItem
{
public:
    OwnerDrawMeasureItem(HWND dialog, MEASUREITEMSTRUCT* item)
        : m_dialog(dialog)
        , m_item(item)
    {
    }
    ~OwnerDrawMeasureItem() override;

    unsigned getControlId() const override;
    // 0 by 0 measures the control: its window size less 2 pixels of border
    // on each side, never below 0. A height of 0 is reported.
    void setOwnerDrawSizeInPixels(unsigned width, unsigned height) override;

private:
    HWND m_dialog;
    MEASUREITEMSTRUCT* m_item;
};

} // namespace zuq::platform::windows
