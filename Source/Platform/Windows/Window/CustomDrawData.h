#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/DeviceContext.h"
#include "Ui/DrawRecords.h"

#include <windows.h>
#include <commctrl.h>

namespace zuq::platform::windows
{

// A custom-draw notification for the length of one message. The device
// context borrows the notification's DC; the notification is not owned and
// may be null.
class ZUQ_PLATFORM_API CustomDrawData : public zuq::ui::CustomDrawData
{
public:
    explicit CustomDrawData(NMCUSTOMDRAW* notification);
    CustomDrawData(CustomDrawData const&) = delete;
    CustomDrawData& operator=(CustomDrawData const&) = delete;
    ~CustomDrawData() override;

    int getControlId() const override;
    ControlType getControlType() const override;
    zuq::ui::DeviceContext const& getDeviceContext() const override { return m_dc; }
    std::optional<zuq::ui::Rectangle> getDrawRectangle() const override;

    NMCUSTOMDRAW* notification() const { return m_notification; }

private:
    NMCUSTOMDRAW* m_notification;
    DeviceContext m_dc;
};

} // namespace zuq::platform::windows
