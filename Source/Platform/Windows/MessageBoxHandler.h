#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/MessageBox.h"

#include <windows.h>

// windows.h is in: from here on MessageBox names the library's class only.
#ifdef MessageBox
#undef MessageBox
#endif

namespace zuq::platform::windows
{

// Shows the box modally over `owner` (may be null) and answers the button
// that closed it. With a help function and an owner, the owner's help
// requests go to that function while the box is shown (the innermost box of
// an owner first); the owner's procedure is put back afterwards. Throws
// ErrorCodeException when the box cannot be shown or the procedure cannot
// be replaced.
ZUQ_PLATFORM_API zuq::ui::MessageBox::ButtonHit
winMessageBoxHandler(HWND owner, zuq::ui::MessageBox::MessageInfo const& info);

} // namespace zuq::platform::windows
