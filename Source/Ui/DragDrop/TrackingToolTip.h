#pragma once

#include "Ui/Export.h"
#include "Ui/Geometry.h"

#include <string>

namespace zuq::ui
{

// A small tip that follows the cursor during a drag over a drop target.
// Positions are screen pixels; texts UTF-8.
class ZUQ_UI_API TrackingToolTip
{
public:
    TrackingToolTip() = default;
    TrackingToolTip(TrackingToolTip const&) = delete;
    TrackingToolTip& operator=(TrackingToolTip const&) = delete;
    virtual ~TrackingToolTip();

    // `cursor` plus the tip's offset.
    virtual void move(Position cursor) = 0;
    virtual void setText(std::string const& text) = 0;
    virtual std::string getText() const = 0;
    virtual void setVisibility(bool visible) = 0;
    virtual bool isVisible() const = 0;
};

} // namespace zuq::ui
