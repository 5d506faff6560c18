#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/DragDrop/TrackingToolTip.h"

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>

namespace zuq::platform::windows
{

// A tracking tooltip beside the cursor, owned by the window it is made for.
// Without a tooltip window (creation failed) it keeps its state and shows
// nothing.
class ZUQ_PLATFORM_API TrackingToolTip : public zuq::ui::TrackingToolTip
{
public:
    explicit TrackingToolTip(HWND owner);
    TrackingToolTip(TrackingToolTip const&) = delete;
    TrackingToolTip& operator=(TrackingToolTip const&) = delete;
    ~TrackingToolTip() override;

    void move(zuq::ui::Position cursor) override;
    void setText(std::string const& text) override;
    std::string getText() const override { return m_text; }
    void setVisibility(bool visible) override;
    bool isVisible() const override { return m_visible; }

    // Where the tip stands from the cursor; (32, 8) at first.
    void setOffset(zuq::ui::Position offset) { m_offset = offset; }
    zuq::ui::Position getOffset() const { return m_offset; }
    HWND hwnd() const { return m_hwnd; }
    // Destroys the tip's window now; the object goes on without one.
    void destroyWindow();

private:
    zuq::ui::Position m_offset{32, 8};
    HWND m_hwnd = nullptr;
    TTTOOLINFOW m_tool{};
    std::optional<zuq::ui::Position> m_lastPosition;
    std::string m_text;
    std::wstring m_wideText;
    bool m_visible = false;
};

} // namespace zuq::platform::windows
