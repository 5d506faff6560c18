/*
 * Draws check boxes and combo-box drop buttons in the look of the current MFC visual manager,
 * wrapping the raw device context handle in a CDC for each call.
 */
#include "Platform/Windows/Window/DeviceContext.h"

#include "Core/Assert/Assert.h"
#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/ToolBarComboBoxButton.h"
#include "Mfc/VisualManager/VisualManager.h"

namespace zuq::platform::windows
{
namespace
{

// CRect takes left, top, right, bottom, whereas a ui::Rectangle is initialised as left, right,
// top, bottom; convert here rather than by position.
CRect toCRect(ui::Rectangle const& r)
{
    return CRect(r.left, r.top, r.right, r.bottom);
}

} // namespace

void DeviceContext::drawCheckBox(ui::CheckState state, ui::Rectangle const& rectangle,
                                 ui::CheckBoxAlignment alignment) const
{
    auto const box = getCheckBoxRectangleFromAlignmentAndItemRectangle(alignment, rectangle);
    auto* dc = CDC::FromHandle(m_dc);
    auto const textColour = dc->GetTextColor();
    switch (state)
    {
    case ui::CheckState::checked:
    case ui::CheckState::unchecked:
        // The flags are highlighted, checked and enabled: the box is drawn as enabled and never as
        // hot.
        CMFCVisualManager::GetInstance()->OnDrawCheckBox(dc, toCRect(box), FALSE,
                                                         state == ui::CheckState::checked, TRUE);
        break;
    case ui::CheckState::indeterminate: assert::fail("indeterminate state not yet supported."); break;
    default: break;
    }
    // The visual manager may leave its own text colour behind.
    dc->SetTextColor(textColour);
}

void DeviceContext::drawComboBoxDropButton(ui::Rectangle const& rectangle, bool enabled) const
{
    // The visual manager's call takes a button object, so a temporary one is passed; it lives only
    // for this draw.
    CMFCToolBarComboBoxButton button;
    CMFCVisualManager::GetInstance()->OnDrawComboDropButton(CDC::FromHandle(m_dc), toCRect(rectangle),
                                                            !enabled, FALSE, FALSE, &button);
}

} // namespace zuq::platform::windows
