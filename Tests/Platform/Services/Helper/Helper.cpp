// A second process for the tests:
//   ServicesHelper hold <mutex name> <ready event>   locks the named mutex
//   ServicesHelper brush <ready event>               makes a brush, prints its handle
// then signals the event and waits to be ended from outside.
#include "Platform/Windows/InterProcessNamedMutex.h"

#include "Core/String/String.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace
{

void signalReady(wchar_t const* name)
{
    HANDLE const ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, name);
    SetEvent(ready);
    CloseHandle(ready);
}

} // namespace

// NOLINTNEXTLINE(misc-use-internal-linkage): the program's entry point
int wmain(int argc, wchar_t** argv)
{
    std::wstring const mode = argc > 1 ? argv[1] : L"";
    if (mode == L"hold" && argc == 4)
    {
        auto mutex = zuq::platform::windows::InterProcessNamedMutex::createNew(zuq::str::toUtf8(argv[2]));
        mutex.lock();
        signalReady(argv[3]);
        Sleep(INFINITE);
    }
    if (mode == L"brush" && argc == 3)
    {
        HBRUSH const brush = CreateSolidBrush(RGB(10, 20, 30));
        std::printf("%llx\n", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(brush)));
        std::fflush(stdout);
        signalReady(argv[2]);
        Sleep(INFINITE);
    }
    return 2;
}
