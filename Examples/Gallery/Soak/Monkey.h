#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace zuq::gallery
{

// What a soak run found.
struct SoakReport
{
    int events = 0;
    bool hung = false;
    std::string lastEvent;
};

// A seeded, bounded monkey: real mouse and key input (SendInput) through the
// gallery's client area, `events` of them, from a thread of its own while the
// gallery's thread runs its message loop. It clicks, double-clicks, drags,
// scrolls, types, switches pages and resizes the window; between events it
// checks that the gallery still answers. Posts WM_CLOSE to the gallery when
// done. The same seed gives the same sequence of events.
class Monkey
{
public:
    Monkey(HWND gallery, HWND pageList, std::uint32_t seed, int events);
    Monkey(Monkey const&) = delete;
    Monkey& operator=(Monkey const&) = delete;
    ~Monkey();

    // Starts the thread; false when it cannot be started.
    bool start();
    // Waits for the thread and answers what it found.
    SoakReport finish();

private:
    static DWORD WINAPI threadProcedure(void* self);
    void run();

    HWND m_gallery;
    HWND m_pageList;
    std::uint32_t m_seed;
    int m_events;
    HANDLE m_thread = nullptr;
    SoakReport m_report;
};

} // namespace zuq::gallery
