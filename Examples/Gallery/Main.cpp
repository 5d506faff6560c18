// The gallery: an example host of the library. A host's duties are all
// here: start OLE and the common controls, give the program a manifest,
// derive a factory that knows the program instance and the dialogs, make it
// current and start it, and stop it before it goes.
#include "GalleryFactory.h"
#include "GalleryWindow.h"
#include "Soak/SoakRun.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>
#include <shellapi.h>

#include <cstdio>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

std::vector<std::wstring> commandLineArguments()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> result(arguments, arguments + count);
    LocalFree(arguments);
    return result;
}

// "--screenshots FOLDER": write a PNG of each page and exit.
std::optional<std::filesystem::path> screenshotFolder(std::vector<std::wstring> const& arguments)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
    {
        if (arguments[i] == L"--screenshots")
            return arguments[i + 1];
    }
    return std::nullopt;
}

int runMessageLoop()
{
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

} // namespace

// The entry point keeps the parameter names that <winbase.h> declares.
int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR, int nShowCmd)
{
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_LINK_CLASS |
                                                        ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    zuq::gallery::GalleryFactory factory(hInstance);
    zuq::ui::details::WindowInterfaceFactory::setCurrent(&factory);
    factory.vSystemStart();

    int result = 0;
    {
        zuq::gallery::GalleryWindow window(hInstance);
        auto const arguments = commandLineArguments();
        if (auto const mode = zuq::gallery::provingModeFrom(arguments))
            result = zuq::gallery::runProvingMode(*mode, window, &runMessageLoop);
        else if (auto const folder = screenshotFolder(arguments))
        {
            ShowWindow(window.hwnd(), SW_SHOWNORMAL);
            std::filesystem::create_directories(*folder);
            result = window.writeScreenshots(*folder) > 0 ? 0 : 1;
        }
        else
        {
            ShowWindow(window.hwnd(), nShowCmd);
            window.showPage(0);
            result = runMessageLoop();
        }
    }

    factory.vSystemStop();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    OleUninitialize();
    return result;
}
