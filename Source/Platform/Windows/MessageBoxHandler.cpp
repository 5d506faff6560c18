#include "Platform/Windows/MessageBoxHandler.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/ErrorCode.h"
#include "Platform/Windows/WinWndProc.h"

#undef MessageBox

namespace zuq::platform::windows
{
namespace
{

using Info = zuq::ui::MessageBox::MessageInfo;
using ButtonHit = zuq::ui::MessageBox::ButtonHit;

// The help requests of one owner while one of its boxes with help is shown.
// Boxes nest (a help function may show another box on the same owner); the
// owner's procedure is swapped once, by its outermost box, and each box adds
// a route that its own end takes away again, so that the innermost box gets
// the requests and no route outlives its box.
struct HelpRoute
{
    HWND owner;
    LONG_PTR previous;
    Info const* info;
    // Which box added the route: the same record may be shown again from
    // its own help function, and only the inner box's route may go with it.
    std::uint64_t box;
};
std::vector<HelpRoute> s_routes;
std::uint64_t s_lastBox = 0;

HelpRoute const* innermostRoute(HWND owner)
{
    auto const found = std::find_if(s_routes.rbegin(), s_routes.rend(),
                                    [owner](HelpRoute const& route) { return route.owner == owner; });
    return found == s_routes.rend() ? nullptr : &*found;
}

void callHelp(Info const& info)
{
    // No exception may leave a window procedure.
    try
    {
        info.help();
    }
    catch (std::exception const& error)
    {
        zuq::assert::fail(error.what());
    }
    catch (...)
    {
        zuq::assert::fail("Unknown exception in the help function of a message box.");
    }
}

LRESULT CALLBACK winMessageBoxHelpProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HelpRoute const* const route = innermostRoute(window);
    if (message == WM_HELP)
    {
        if (route != nullptr)
            callHelp(*route->info);
        return 0;
    }
    if (route == nullptr)
        return 1;
    return CallWindowProcW(reinterpret_cast<WNDPROC>(route->previous), window, message, wParam, lParam);
}

UINT buttonFlags(zuq::ui::MessageBox::Buttons buttons)
{
    using Buttons = zuq::ui::MessageBox::Buttons;
    switch (buttons)
    {
    case Buttons::OkCancel: return MB_OKCANCEL;
    case Buttons::RetryCancel: return MB_RETRYCANCEL;
    case Buttons::YesNo: return MB_YESNO;
    case Buttons::YesNoCancel: return MB_YESNOCANCEL;
    case Buttons::CancelTryContinue: return MB_CANCELTRYCONTINUE;
    case Buttons::Ok:
    default: return MB_OK;
    }
}

UINT iconFlags(zuq::ui::MessageBox::Icon icon)
{
    using Icon = zuq::ui::MessageBox::Icon;
    switch (icon)
    {
    case Icon::Error: return MB_ICONERROR;
    case Icon::Question: return MB_ICONQUESTION;
    case Icon::Warning: return MB_ICONWARNING;
    case Icon::Information: return MB_ICONINFORMATION;
    default: return 0;
    }
}

UINT defaultButtonFlags(zuq::ui::MessageBox::DefaultButton button)
{
    using DefaultButton = zuq::ui::MessageBox::DefaultButton;
    switch (button)
    {
    case DefaultButton::Second: return MB_DEFBUTTON2;
    case DefaultButton::Third: return MB_DEFBUTTON3;
    case DefaultButton::Fourth: return MB_DEFBUTTON4;
    default: return 0;
    }
}

ButtonHit buttonHit(int result)
{
    switch (result)
    {
    case IDOK: return ButtonHit::Ok;
    case IDCANCEL: return ButtonHit::Cancel;
    case IDRETRY: return ButtonHit::Retry;
    case IDYES: return ButtonHit::Yes;
    case IDNO: return ButtonHit::No;
    case IDTRYAGAIN: return ButtonHit::TryAgain;
    case IDCONTINUE: return ButtonHit::Continue;
    default: throw ErrorCodeException(ErrorCode());
    }
}

} // namespace

ButtonHit winMessageBoxHandler(HWND owner, Info const& info)
{
    UINT flags = buttonFlags(info.buttons) | iconFlags(info.icon) | defaultButtonFlags(info.defaultButton);
    std::unique_ptr<WindowProc> swap;
    zuq::ScopeGuard route;
    if (info.help)
    {
        flags |= MB_HELP;
        if (owner != nullptr)
        {
            HelpRoute const* const outer = innermostRoute(owner);
            LONG_PTR previous = outer != nullptr ? outer->previous : 0;
            if (outer == nullptr)
            {
                swap = std::make_unique<WindowProc>(owner, winMessageBoxHelpProc);
                previous = swap->previous();
            }
            std::uint64_t const box = ++s_lastBox;
            s_routes.push_back({owner, previous, &info, box});
            route = zuq::ScopeGuard(
                [box]
                { std::erase_if(s_routes, [box](HelpRoute const& entry) { return entry.box == box; }); });
        }
    }
    std::wstring const caption = zuq::str::toUtf16(info.caption);
    std::wstring const text = zuq::str::toUtf16(info.text);
    int const result = MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
    return buttonHit(result);
}

} // namespace zuq::platform::windows
