#include "Platform/Windows/Window/DeviceContext.h"

#include "Core/Assert/Assert.h"

namespace zuq::platform::windows
{

// Interim: the themed drawing goes through the visual manager of the MFC
// layer once it is linked in.
void DeviceContext::drawCheckBox(ui::CheckState state, ui::Rectangle const& rectangle,
                                 ui::CheckBoxAlignment alignment) const
{
    auto const box = getCheckBoxRectangleFromAlignmentAndItemRectangle(alignment, rectangle);
    (void)box;
    auto const textColour = GetTextColor(m_dc);
    if (state == ui::CheckState::indeterminate)
        assert::fail("indeterminate state not yet supported.");
    SetTextColor(m_dc, textColour);
}

void DeviceContext::drawComboBoxDropButton(ui::Rectangle const& rectangle, bool enabled) const
{
    (void)rectangle;
    (void)enabled;
}

} // namespace zuq::platform::windows
