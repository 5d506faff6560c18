#pragma once

#include "Ui/Export.h"

#include <memory>

namespace zuq
{
class Image;
}

namespace zuq::ui
{

// The indicator that list cells holding a local value show at their right;
// a click on it resets the cell to the global value. Nothing is drawn while
// the host has set no image.
class ZUQ_UI_API LocalValueIndicator
{
public:
    static LocalValueIndicator& getInstance();

    std::shared_ptr<Image> image;
};

} // namespace zuq::ui
