#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace zuq::ui
{
class Window;
}

namespace zuq::platform::windows
{

// The Win32 work of edit boxes ("Edit" windows). Each asserts "Not attached
// to an edit box control" on an unattached handle and answers 0, false or
// (0, 0), sending nothing.
class ZUQ_PLATFORM_API EditBoxImpl
{
public:
    static void vReadOnlySet(WindowHandle const& handle, bool readOnly);
    static bool boReadOnly(WindowHandle const& handle);
    static bool boMultiLine(WindowHandle const& handle);
    static std::size_t iMaxLength(WindowHandle const& handle);
    static void vMaxLengthSet(WindowHandle const& handle, std::size_t length);
    static std::size_t iTextLength(WindowHandle const& handle);
    static std::pair<std::size_t, std::size_t> selection(WindowHandle const& handle);
    static void vSelect(WindowHandle const& handle, std::size_t start, std::optional<std::size_t> end);
    static void vScroll(WindowHandle const& handle, std::size_t characters, std::size_t lines);
    // The bits of zuq::ui::EditBoxInterface::Style.
    static unsigned wStyle(WindowHandle const& handle);
    static void vSetCueBanner(WindowHandle const& handle, std::string const& text, bool whileFocused);

    // Escape released in a multi-line edit box of a property-sheet page
    // cancels the sheet, as it does from a single-line box.
    static void cancelSheetOnEscape(WindowHandle const& handle, zuq::ui::Window const* uiWindow,
                                    unsigned key);
};

} // namespace zuq::platform::windows
