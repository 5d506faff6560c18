/*
 * Defines the handle's one non-pure member, its virtual destructor, out of line.
 */
#include "Ui/Window/WindowHandle.h"

namespace zuq::ui
{

WindowHandle::~WindowHandle() = default;

} // namespace zuq::ui
