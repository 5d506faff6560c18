/*
 * Reads a borrowed custom-draw notification for the Ui interface, with a null notification giving
 * a null DC, id 0 and, after an assertion, no rectangle.
 */
#include "Platform/Windows/Window/CustomDrawData.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/DrawRectangle.h"

namespace zuq::platform::windows
{

// Passing an HDC picks the DeviceContext constructor that borrows, so the notification's DC is not
// released when this object ends.
CustomDrawData::CustomDrawData(NMCUSTOMDRAW* notification)
    : m_notification(notification)
    , m_dc(notification != nullptr ? notification->hdc : HDC{})
{
}

CustomDrawData::~CustomDrawData() = default;

int CustomDrawData::getControlId() const
{
    return m_notification != nullptr ? static_cast<int>(m_notification->hdr.idFrom) : 0;
}

CustomDrawData::ControlType CustomDrawData::getControlType() const
{
    return ControlType::commonControl;
}

std::optional<zuq::ui::Rectangle> CustomDrawData::getDrawRectangle() const
{
    if (!assert::check(m_notification != nullptr, "Draw item not set"))
        return std::nullopt;
    return toInclusiveRectangle(m_notification->rc);
}

} // namespace zuq::platform::windows
