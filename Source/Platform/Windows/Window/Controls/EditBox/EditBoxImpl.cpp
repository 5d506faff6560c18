/*
 * Turns queries and commands for a Win32 edit control into window messages and style-bit tests.
 * The functions keep no state: what they answer is read from the control at each call. Those that
 * touch the control first pass the handle through attached, directly or by way of another function
 * here. The Escape handling also walks from the edit box's user-interface window to its dialog and
 * on to the property sheet, and posts the cancel command there.
 */
#include "Platform/Windows/Window/Controls/EditBox/EditBoxImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Dialog/Dialog.h"

#include <windows.h>
#include <commctrl.h>

namespace zuq::platform::windows
{
namespace
{

using Style = zuq::ui::EditBoxInterface::Style;

// The result decides whether the caller goes on, so a failed check also keeps messages from being
// sent to an invalid handle.
bool attached(WindowHandle const& handle)
{
    return assert::check(handle.isValid(), "Not attached to an edit box control");
}

LONG_PTR styleOf(WindowHandle const& handle)
{
    return GetWindowLongPtrW(handle.get(), GWL_STYLE);
}

// EM_SETSEL takes -1 as "to the end of the text".
constexpr LPARAM toEndOfText = -1;

} // namespace

void EditBoxImpl::vReadOnlySet(WindowHandle const& handle, bool readOnly)
{
    // The control changes its own ES_READONLY bit on this message, which is why boReadOnly can
    // read the state back from the style.
    if (attached(handle))
        SendMessageW(handle.get(), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

bool EditBoxImpl::boReadOnly(WindowHandle const& handle)
{
    return attached(handle) && (styleOf(handle) & ES_READONLY) != 0;
}

bool EditBoxImpl::boMultiLine(WindowHandle const& handle)
{
    return attached(handle) && (styleOf(handle) & ES_MULTILINE) != 0;
}

std::size_t EditBoxImpl::iMaxLength(WindowHandle const& handle)
{
    if (!attached(handle))
        return 0;
    return static_cast<std::size_t>(SendMessageW(handle.get(), EM_GETLIMITTEXT, 0, 0));
}

void EditBoxImpl::vMaxLengthSet(WindowHandle const& handle, std::size_t length)
{
    // The limit holds for what the user enters, not for text already there or set by the program.
    // A length of 0 does not forbid typing: the control then takes its largest limit.
    if (attached(handle))
        SendMessageW(handle.get(), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}

std::size_t EditBoxImpl::iTextLength(WindowHandle const& handle)
{
    if (!attached(handle))
        return 0;
    int const length = GetWindowTextLengthW(handle.get());
    // Windows answers 0 both for an empty text and for a failure, so the two cannot be told apart
    // here.
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

std::pair<std::size_t, std::size_t> EditBoxImpl::selection(WindowHandle const& handle)
{
    // iTextLength also makes the handle check, so an unattached handle leaves here with (0, 0)
    // before any selection message.
    if (iTextLength(handle) == 0)
        return {0, 0};
    DWORD start = 0, end = 0;
    // The positions come back through the pointers because the message's return value has only 16
    // bits for each and cannot carry positions above 65535.
    SendMessageW(handle.get(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

void EditBoxImpl::vSelect(WindowHandle const& handle, std::size_t start, std::optional<std::size_t> end)
{
    if (!attached(handle))
        return;
    // The end is exclusive: 2 and 5 select the characters at 2, 3 and 4. Start 0 without an end
    // selects the whole text.
    SendMessageW(handle.get(), EM_SETSEL, static_cast<WPARAM>(start),
                 end ? static_cast<LPARAM>(*end) : toEndOfText);
}

void EditBoxImpl::vScroll(WindowHandle const& handle, std::size_t characters, std::size_t lines)
{
    // Both amounts are relative to the present scroll position, and a single-line box does not
    // scroll by this message.
    if (attached(handle))
        SendMessageW(handle.get(), EM_LINESCROLL, static_cast<WPARAM>(characters),
                     static_cast<LPARAM>(lines));
}

unsigned EditBoxImpl::wStyle(WindowHandle const& handle)
{
    if (!attached(handle))
        return 0;
    auto const style = styleOf(handle);
    unsigned word = 0;
    // Left alignment is the absence of both bits and sets nothing in the word. A right-aligned,
    // read-only box gives rightAligned | readOnly.
    if (style & ES_CENTER)
        word |= Style::centred;
    else if (style & ES_RIGHT)
        word |= Style::rightAligned;
    if (style & ES_MULTILINE)
        word |= Style::multiLine;
    if (style & ES_NOHIDESEL)
        word |= Style::keepsSelection;
    if (style & ES_READONLY)
        word |= Style::readOnly;
    return word;
}

void EditBoxImpl::vSetCueBanner(WindowHandle const& handle, std::string const& text, bool whileFocused)
{
    if (!attached(handle))
        return;
    // Kept in a named variable so that the pointer stays valid until SendMessageW returns.
    auto const wide = zuq::str::toUtf16(text);
    SendMessageW(handle.get(), EM_SETCUEBANNER, whileFocused ? TRUE : FALSE,
                 reinterpret_cast<LPARAM>(wide.c_str()));
}

// The key is tested first, so other keys cost no window call and cannot raise the handle assertion
// in boMultiLine. A box outside a property-sheet page is left alone without an assertion.
void EditBoxImpl::cancelSheetOnEscape(WindowHandle const& handle, zuq::ui::Window const* uiWindow,
                                      unsigned key)
{
    // A single-line box leaves Escape to the dialog manager, which cancels.
    if (key != VK_ESCAPE || uiWindow == nullptr || !boMultiLine(handle))
        return;
    auto const dialog = uiWindow->getOwner();
    if (dialog == nullptr || !dialog->isPropertySheetPage())
        return;
    // The sheet is the parent window of the page's dialog, so it is reached through the page's
    // handle.
    auto const sheet = dialog->getInterface().getWindowHandle().getParent();
    if (sheet == nullptr || !sheet->isValid())
    {
        // Without a sheet there is no window handle to post to either.
        assert::fail("Unable to obtain property sheet window handle.");
        assert::fail("Not a zuq::platform::windows::WindowHandle.");
        return;
    }
    // Posted rather than sent: the sheet handles the cancel from its message queue, after this
    // call has returned, and not in the middle of the key handling.
    PostMessageW(WindowHandle::hWndFromHandle(*sheet), WM_COMMAND, IDCANCEL, 0);
}

} // namespace zuq::platform::windows
