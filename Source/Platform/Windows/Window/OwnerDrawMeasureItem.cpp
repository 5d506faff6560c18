#include "Platform/Windows/Window/OwnerDrawMeasureItem.h"

#include "Core/Assert/Assert.h"

namespace zuq::platform::windows
{
namespace
{

// What the control's border takes from its window size.
constexpr LONG s_borderAllowance = 4;

unsigned lessBorder(LONG extent)
{
    return extent > s_borderAllowance ? static_cast<unsigned>(extent - s_borderAllowance) : 0u;
}

} // namespace

OwnerDrawMeasureItem::~OwnerDrawMeasureItem() = default;

unsigned OwnerDrawMeasureItem::getControlId() const
{
    return m_item != nullptr ? m_item->CtlID : 0u;
}

void OwnerDrawMeasureItem::setOwnerDrawSizeInPixels(unsigned width, unsigned height)
{
    if (m_item == nullptr)
        return;
    if (width == 0 && height == 0 && m_dialog != nullptr)
    {
        HWND const control = GetDlgItem(m_dialog, static_cast<int>(m_item->CtlID));
        RECT rect{};
        if (assert::check(control != nullptr && GetWindowRect(control, &rect) != FALSE, "Control not found."))
        {
            width = lessBorder(rect.right - rect.left);
            height = lessBorder(rect.bottom - rect.top);
        }
    }
    assert::check(height > 0, "Height must be > 0.");
    m_item->itemWidth = width;
    m_item->itemHeight = height;
}

} // namespace zuq::platform::windows
