#pragma once

#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

namespace zuq::ui
{

enum class TrackbarTickMarkMode : int
{
    none = 0,
    ends = 1, // only at the two ends of the range
    all = 2,  // along the range at the tick frequency
};

// The trackbar side of a trackbar's platform object. Positions, ranges and
// frequencies are unsigned 32-bit values.
class ZUQ_UI_API TrackbarInterface : public virtual BaseInterface
{
public:
    virtual void setTickMarkMode(TrackbarTickMarkMode mode) = 0;
    virtual void setTickFrequency(unsigned frequency) = 0;
    virtual unsigned getPosition() const = 0;
    virtual void setPosition(unsigned position) = 0;
    virtual void setMinMaxPositionRange(unsigned minimum, unsigned maximum) = 0;
    virtual void enableSelectableRange(unsigned start, unsigned end) = 0;
    virtual void disableSelectableRange() = 0;
    virtual unsigned getStartOfSelectableRange() const = 0;
    virtual unsigned getEndOfSelectableRange() const = 0;
};

// A trackbar. Without its interface it answers 0.
class ZUQ_UI_API Trackbar : public DialogControl
{
public:
    Trackbar();
    ~Trackbar() override;

    // Null when the interface is not a trackbar's.
    TrackbarInterface* trackbarInterface() const;

    // The thumb's position while it is dragged.
    EventHandlerContainer<void(unsigned)> thumbTrackEvent;
    // The position when a drag or a key step ends.
    EventHandlerContainer<void(unsigned)> endTrackEvent;
};

} // namespace zuq::ui
