#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>

namespace zuq::platform::windows
{
class ComboBoxImpl;
class ListBoxImpl;
} // namespace zuq::platform::windows

namespace zuq::platform::windows::utils
{

// The width in pixels that the widest item text of a combo box (Impl =
// ComboBoxImpl) or list box (ListBoxImpl) needs in the control's font, with
// 8 pixels of margin; never less than the control's client width. A null
// window asserts "Window handle not set" and answers 0.
template<typename Impl> struct WidthOfLongestString
{
    static int iWidthGet(HWND window);
};

extern template struct ZUQ_PLATFORM_API WidthOfLongestString<ComboBoxImpl>;
extern template struct ZUQ_PLATFORM_API WidthOfLongestString<ListBoxImpl>;

} // namespace zuq::platform::windows::utils
