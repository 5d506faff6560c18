#pragma once

#include <windows.h>

namespace zuq::mfc
{

// Registers a window class of this layer once per process (the arrow
// cursor, no background: its windows paint all of themselves). Answers
// whether the class exists.
bool registerLayerClass(wchar_t const* name, UINT style);

} // namespace zuq::mfc
