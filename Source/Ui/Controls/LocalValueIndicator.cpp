#include "Ui/Controls/LocalValueIndicator.h"

namespace zuq::ui
{

LocalValueIndicator& LocalValueIndicator::getInstance()
{
    // Defined here, not inline: one instance for every module of the process.
    static LocalValueIndicator s_instance;
    return s_instance;
}

} // namespace zuq::ui
