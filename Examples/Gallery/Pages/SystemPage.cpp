/*
 * Shows figures about the system, the platform library's version and the process's GDI objects as
 * three lines of text, with a button that opens a message box with a help function.
 * createSystemPage passes a PageState to the window, which adopts it at WM_NCCREATE, builds its
 * controls at WM_CREATE and frees it at WM_NCDESTROY. In between, the functions reach the state
 * through the window handle with stateOf. The GDI line is counted again after the message box
 * closes; the other two keep the values from the page's creation.
 */
#include "SystemPage.h"
#include "Pages/Layout.h"

#include "Platform/Windows/FileVersionInformation.h"
#include "Platform/Windows/GdiResources.h"
#include "Platform/Windows/MessageBoxHandler.h"
#include "Platform/Windows/SystemInformation.h"
#include "Platform/Windows/WinLibLoader.h"

#include "Core/String/String.h"

#include <map>
#include <memory>
#include <sstream>

namespace zuq::gallery
{
namespace
{

using namespace zuq::platform::windows;
using Box = zuq::ui::MessageBox;
using GdiType = gdiresources::GdiResources::Type;

constexpr wchar_t s_className[] = L"ZuqGallerySystemPage";
// Lengths at 96 DPI, scaled to the screen's where the controls are placed.
constexpr int s_margin = 12;
// Distance from one row to the next: the texts in rows 0, 1 and 2 start at 12, 32 and 52, and the
// button, placed in row 4, at 92.
constexpr int s_lineHeight = 20;
constexpr int s_textWidth = 560;
constexpr int s_buttonWidth = 220;
constexpr int s_buttonHeight = 28;

// Child window ids; WM_COMMAND brings the button's id back, so each must be unique within the
// page.
enum ControlId : int
{
    SystemText = 100,
    VersionText,
    GdiText,
    MessageBoxButton,
};

// What one page keeps; owned by its window and freed with it.
struct PageState
{
    // May be empty; report tests it before the call.
    std::function<void(std::string const&)> showEvent;
    // The label that showMessageBox refreshes. It is a child of the page and destroyed with it, so
    // nothing here has to free it.
    HWND gdiText = nullptr;
};

// Null before WM_NCCREATE has stored the state and again after WM_NCDESTROY has cleared it.
PageState* stateOf(HWND page)
{
    return reinterpret_cast<PageState*>(GetWindowLongPtrW(page, GWLP_USERDATA));
}

// Drops the line if the page has no state or no receiver, so callers need not check for either.
void report(HWND page, std::string const& line)
{
    if (auto* state = stateOf(page); state != nullptr && state->showEvent)
        state->showEvent(line);
}

std::string systemFigures()
{
    MemoryStatus const memory = SystemInformation::getMemoryStatus();
    std::ostringstream text;
    // The shift by 20 turns bytes into MB: 17179869184 >> 20 is 16384.
    text << "User " << SystemInformation::getUserName() << " on " << SystemInformation::getComputerName()
         << "; memory load " << memory.memoryLoad << " %, " << (memory.totalPhys >> 20)
         << " MB in all; this process " << SystemInformation::getUsedPhysicalMemoryOfCurrentProcessInKB()
         << " KB";
    return text.str();
}

std::string versionText(std::array<std::uint16_t, 4> const& parts)
{
    std::ostringstream text;
    text << parts[0] << '.' << parts[1] << '.' << parts[2] << '.' << parts[3];
    return text.str();
}

std::string versionFigures()
{
    // The platform library's own version resource.
    auto const platform =
        LibLoader::getHandleFromFunctionAddress(reinterpret_cast<void*>(&winMessageBoxHandler));
    FileVersionInformation const version(LibLoader::getFileName(platform));
    std::ostringstream text;
    // Missing entries shorten the line and do not fail it: a placeholder stands in for the product
    // name, the version numbers are left out without fixed file information, and each translation
    // adds its language.
    text << version.getStringFileInfo(FileVersionInformation::ProductName).value_or("(no product name)");
    if (auto const fixed = version.getFixedFileInfo())
        text << ": file " << versionText(fixed->getFileVersion()) << ", product "
             << versionText(fixed->getProductVersion());
    for (auto const& translation : version.getTranslations())
        text << "; " << translation.getLanguageName();
    return text.str();
}

// Counts the GDI objects by type and lists the counts after the total. A failure derived from
// std::exception becomes the returned text, so building the page and refreshing the label go on
// regardless.
std::string gdiFigures()
{
    struct Name
    {
        char const* one;
        char const* many;
    };
    // Static, so the table is built on the first call and reused at each refresh.
    static std::map<GdiType, Name> const names = {{GdiType::Bitmap, {"bitmap", "bitmaps"}},
                                                  {GdiType::Brush, {"brush", "brushes"}},
                                                  {GdiType::Dc, {"DC", "DCs"}},
                                                  {GdiType::Font, {"font", "fonts"}},
                                                  {GdiType::MemDc, {"memory DC", "memory DCs"}},
                                                  {GdiType::Pen, {"pen", "pens"}},
                                                  {GdiType::Region, {"region", "regions"}},
                                                  {GdiType::Palette, {"palette", "palettes"}}};
    try
    {
        auto const objects = gdiresources::GdiResources::getObjects();
        std::ostringstream text;
        text << objects.size() << " GDI objects";
        for (auto const& [type, count] : gdiresources::GdiResources::getCount(objects))
        {
            auto const name = names.find(type);
            // Types without an entry in the table are listed as "other" or "others". A count of 1
            // takes the singular, as in "1 brush", and any other count the plural, as in "3
            // brushes".
            Name const kind = name != names.end() ? name->second : Name{"other", "others"};
            text << ", " << count << ' ' << (count == 1 ? kind.one : kind.many);
        }
        return text.str();
    }
    catch (std::exception const& error)
    {
        return std::string("GDI objects cannot be listed: ") + error.what();
    }
}

// Adds one line of text in the given row. For a child window the menu argument of CreateWindowExW
// carries the control's id, hence the cast.
HWND addText(HWND page, HINSTANCE instance, int id, int row, std::string const& text)
{
    HWND const label = CreateWindowExW(
        0, L"STATIC", zuq::str::toUtf16(text).c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, scaled(s_margin),
        scaled(s_margin + row * s_lineHeight), scaled(s_textWidth), scaled(s_lineHeight), page,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return label;
}

char const* buttonName(Box::ButtonHit hit)
{
    // No default case, so a compiler that warns about unhandled enumerators can point out a new
    // one; the return after the switch covers values outside the enumeration.
    switch (hit)
    {
    case Box::ButtonHit::Ok: return "OK";
    case Box::ButtonHit::Cancel: return "Cancel";
    case Box::ButtonHit::Retry: return "Retry";
    case Box::ButtonHit::Yes: return "Yes";
    case Box::ButtonHit::No: return "No";
    case Box::ButtonHit::TryAgain: return "Try again";
    case Box::ButtonHit::Continue: return "Continue";
    }
    return "an unknown button";
}

// The window's messages, one small function each.

// The window takes the state over from createSystemPage at its first message.
void adoptState(HWND page, CREATESTRUCTW const& create)
{
    // lpCreateParams holds the address of the unique_ptr in createSystemPage. Releasing it leaves
    // that pointer null, so the state is not freed a second time when that function returns.
    auto& state = *static_cast<std::unique_ptr<PageState>*>(create.lpCreateParams);
    SetWindowLongPtrW(page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));
}

// Builds the page's controls. WM_NCCREATE comes before WM_CREATE, so stateOf is not null here. A
// false result would become -1 in pageProc and make the window's creation fail.
bool onCreate(HWND page, CREATESTRUCTW const& create)
{
    HINSTANCE const instance = create.hInstance;
    addText(page, instance, SystemText, 0, systemFigures());
    addText(page, instance, VersionText, 1, versionFigures());
    stateOf(page)->gdiText = addText(page, instance, GdiText, 2, gdiFigures());
    HWND const button = CreateWindowExW(
        0, L"BUTTON", L"Message box with help...", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
        scaled(s_margin), scaled(s_margin + 4 * s_lineHeight), scaled(s_buttonWidth), scaled(s_buttonHeight),
        page, reinterpret_cast<HMENU>(static_cast<INT_PTR>(MessageBoxButton)), instance, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return true;
}

// Shows the message box, reports how it closed and counts the GDI objects anew. Messages are still
// handled while the box is open, so the page may be destroyed before the call returns.
void showMessageBox(HWND page)
{
    HWND const owner = GetAncestor(page, GA_ROOT);
    // The help function captures the window handle and not the state; report looks the state up at
    // each call and finds none once the page is gone.
    Box::MessageInfo const info{"Press F1 or Help to reach the help function; the box stays open.",
                                "System services",
                                Box::Buttons::OkCancel,
                                Box::Icon::Information,
                                Box::DefaultButton::First,
                                [page] { report(page, "Help requested in the message box"); }};
    try
    {
        Box::ButtonHit const hit = winMessageBoxHandler(owner, info);
        if (!IsWindow(page))
            return; // the page went while the box was shown
        report(page, std::string("Message box closed with ") + buttonName(hit));
        // The state is used without a null test here, which relies on the IsWindow check above.
        SetWindowTextW(stateOf(page)->gdiText, zuq::str::toUtf16(gdiFigures()).c_str());
    }
    catch (std::exception const& error)
    {
        // Exceptions end here and do not pass through the window procedure into the system's code
        // that called it.
        report(page, std::string("The message box failed: ") + error.what());
    }
}

void onCommand(HWND page, int id, int code)
{
    if (id == MessageBoxButton && code == BN_CLICKED)
        showMessageBox(page);
}

// Sends each message to its function. WM_NCCREATE goes on to DefWindowProcW as well, whose result
// lets the creation continue and which stores the window's title.
LRESULT CALLBACK pageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_NCCREATE: adoptState(page, *reinterpret_cast<CREATESTRUCTW*>(lParam)); break;
    case WM_CREATE: return onCreate(page, *reinterpret_cast<CREATESTRUCTW*>(lParam)) ? 0 : -1;
    // The low word is the control's id, the high word its notification code.
    case WM_COMMAND: onCommand(page, LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_NCDESTROY:
        delete stateOf(page);
        // Cleared after the delete so that a later stateOf gives null and not a pointer to freed
        // memory.
        SetWindowLongPtrW(page, GWLP_USERDATA, 0);
        break;
    default: break;
    }
    return DefWindowProcW(page, message, wParam, lParam);
}

// Looks for the class first, so that opening the page again does not register it twice.
void registerClass(HINSTANCE instance)
{
    WNDCLASSW existing{};
    if (GetClassInfoW(instance, s_className, &existing) != FALSE)
        return;
    WNDCLASSW page{};
    page.lpfnWndProc = pageProc;
    page.hInstance = instance;
    page.lpszClassName = s_className;
    page.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour index plus one stands for a brush here; Windows requires the added 1.
    page.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassW(&page);
}

} // namespace

HWND createSystemPage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent)
{
    registerClass(instance);
    // The window adopts the state when it gets its first message and frees
    // it with its last; should it never get one, the state goes here.
    auto state = std::make_unique<PageState>();
    state->showEvent = std::move(showEvent);
    // Passing the address of a local is sound because CreateWindowExW sends WM_NCCREATE before it
    // returns. The size is only a starting value, as the gallery sizes its pages.
    return CreateWindowExW(0, s_className, L"System", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 600, 240, parent,
                           nullptr, instance, &state);
}

} // namespace zuq::gallery
