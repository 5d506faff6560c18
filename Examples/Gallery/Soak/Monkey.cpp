/*
 * Drives the gallery with random input from a second thread and records how far it got. start
 * launches run, which before each event checks that the gallery answers, then picks a weighted
 * action and a point in the client area and sends the input. finish waits for the thread and hands
 * over the report. The report has no lock: the thread writes it, and finish reads it only after
 * the thread has ended. The gallery's own thread must keep handling messages meanwhile, since run
 * sends some to its windows and waits for the replies.
 */
#include "Soak/Monkey.h"

#include <array>
#include <random>

namespace zuq::gallery
{
namespace
{

// How long the gallery may take to answer before the run counts as hung.
constexpr UINT s_hangTimeoutMs = 20000;
// Pacing between events, so that the gallery sees them as a person's.
constexpr DWORD s_pauseMs = 3;
constexpr int s_wheelStep = 120;

// Keys a person presses in forms and lists. No Alt: Alt+F4 would close the
// gallery, and the menu loop is a test of its own.
constexpr std::array<WORD, 22> s_keys = {
    VK_TAB,   VK_TAB,  VK_RETURN, VK_ESCAPE, VK_SPACE,  VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END,
    VK_PRIOR, VK_NEXT, VK_F2,     VK_F4,     VK_DELETE, VK_BACK, 'A',      'Z',   '1',     '7',     VK_APPS};

// The order must match s_weights, because the drawn index is cast straight to Action. The weights
// add up to 100, so they read as percentages: 30 in 100 events are clicks and 1 in 100 is a
// resize.
enum class Action
{
    click,
    rightClick,
    doubleClick,
    drag,
    wheel,
    key,
    shiftTab,
    text,
    switchPage,
    resize,
};

// Weights of the actions, in the order of Action.
constexpr std::array<int, 10> s_weights = {30, 5, 10, 10, 10, 22, 3, 5, 4, 1};

void sendMouse(DWORD flags, LONG x, LONG y, DWORD data = 0)
{
    // Absolute coordinates run over the primary screen in 0..65535.
    INPUT input{};
    input.type = INPUT_MOUSE;
    // On a screen 1920 pixels wide, x = 0 maps to 0, 960 to 32785 and 1919 to 65535; the -1 is
    // what lets the last pixel reach the end of the range.
    input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    // The move flag is set on every event, so a button press or wheel turn happens at x, y and not
    // where the pointer was left.
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    input.mi.mouseData = data;
    SendInput(1, &input, sizeof(input));
}

void sendKey(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

void tapKey(WORD key)
{
    sendKey(key, false);
    sendKey(key, true);
}

// The client area in screen coordinates.
RECT screenClient(HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

} // namespace

Monkey::Monkey(HWND gallery, HWND pageList, std::uint32_t seed, int events)
    : m_gallery(gallery)
    , m_pageList(pageList)
    , m_seed(seed)
    , m_events(events)
{
}

// The thread works on this object, so it must end before the members go away, even when finish was
// never called.
Monkey::~Monkey()
{
    if (m_thread != nullptr)
    {
        WaitForSingleObject(m_thread, INFINITE);
        CloseHandle(m_thread);
    }
}

bool Monkey::start()
{
    m_thread = CreateThread(nullptr, 0, &Monkey::threadProcedure, this, 0, nullptr);
    return m_thread != nullptr;
}

// Clearing the handle keeps the destructor from closing it again, and lets a second call return
// the same report at once.
SoakReport Monkey::finish()
{
    if (m_thread != nullptr)
    {
        WaitForSingleObject(m_thread, INFINITE);
        CloseHandle(m_thread);
        m_thread = nullptr;
    }
    return m_report;
}

DWORD WINAPI Monkey::threadProcedure(void* self)
{
    static_cast<Monkey*>(self)->run();
    return 0;
}

void Monkey::run()
{
    std::mt19937 random(m_seed);
    std::discrete_distribution<int> pickAction(s_weights.begin(), s_weights.end());
    // Both ends are included. Actions and coordinates draw from the one generator, so adding or
    // removing a draw changes every event after it for a given seed.
    auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };

    for (int event = 0; event < m_events; ++event)
    {
        DWORD_PTR answer = 0;
        // WM_NULL asks for nothing, so a reply only proves that the gallery's thread is handling
        // messages.
        if (!IsWindow(m_gallery) ||
            SendMessageTimeoutW(m_gallery, WM_NULL, 0, 0, SMTO_NORMAL, s_hangTimeoutMs, &answer) == 0)
        {
            // Tells a hang from a window that is gone: if the gallery was closed early, `hung`
            // stays false and `events` is lower than requested.
            m_report.hung = IsWindow(m_gallery);
            return;
        }
        // Read again for each event, because a resize changes it.
        RECT const client = screenClient(m_gallery);
        // A client area from 100 to 900 gives x from 102 to 897, which keeps two pixels clear of
        // either edge.
        LONG const x = pick(client.left + 2, client.right - 3);
        LONG const y = pick(client.top + 2, client.bottom - 3);
        auto const action = static_cast<Action>(pickAction(random));
        switch (action)
        {
        case Action::click:
            sendMouse(MOUSEEVENTF_LEFTDOWN, x, y);
            sendMouse(MOUSEEVENTF_LEFTUP, x, y);
            m_report.lastEvent = "click";
            break;
        case Action::rightClick:
            sendMouse(MOUSEEVENTF_RIGHTDOWN, x, y);
            sendMouse(MOUSEEVENTF_RIGHTUP, x, y);
            m_report.lastEvent = "right click";
            break;
        case Action::doubleClick:
            for (int i = 0; i < 2; ++i)
            {
                sendMouse(MOUSEEVENTF_LEFTDOWN, x, y);
                sendMouse(MOUSEEVENTF_LEFTUP, x, y);
            }
            m_report.lastEvent = "double click";
            break;
        case Action::drag:
        {
            LONG const toX = pick(client.left + 2, client.right - 3);
            LONG const toY = pick(client.top + 2, client.bottom - 3);
            sendMouse(MOUSEEVENTF_LEFTDOWN, x, y);
            for (int step = 1; step <= 8; ++step)
            {
                Sleep(s_pauseMs);
                // Going from 100 to 180 gives 110, 120 and so on up to 180. Multiplying before
                // dividing makes step 8 land exactly on the target, and flags of 0 send a bare
                // move with the button still down.
                sendMouse(0, x + (toX - x) * step / 8, y + (toY - y) * step / 8);
            }
            sendMouse(MOUSEEVENTF_LEFTUP, toX, toY);
            m_report.lastEvent = "drag";
            break;
        }
        case Action::wheel:
            sendMouse(MOUSEEVENTF_WHEEL, x, y, static_cast<DWORD>(pick(0, 1) ? s_wheelStep : -s_wheelStep));
            m_report.lastEvent = "wheel";
            break;
        case Action::key:
        {
            // VK_TAB is in the list twice, so it comes up in 2 of 22 draws.
            WORD const key = s_keys[static_cast<std::size_t>(pick(0, static_cast<int>(s_keys.size()) - 1))];
            tapKey(key);
            m_report.lastEvent = "key " + std::to_string(key);
            break;
        }
        case Action::shiftTab:
            sendKey(VK_SHIFT, false);
            tapKey(VK_TAB);
            sendKey(VK_SHIFT, true);
            m_report.lastEvent = "shift tab";
            break;
        case Action::text:
            // The virtual key code of a letter is its upper-case character, so 'm' is sent as 'M';
            // with Shift up it still types a small letter.
            for (char c : std::string("monkey"))
                tapKey(static_cast<WORD>(c - 'a' + 'A'));
            m_report.lastEvent = "text";
            break;
        case Action::switchPage:
        {
            // A click on a row of the page list, as a person picks a page.
            RECT const list = screenClient(m_pageList);
            int const rows = static_cast<int>(SendMessageW(m_pageList, LB_GETCOUNT, 0, 0));
            int const rowHeight = static_cast<int>(SendMessageW(m_pageList, LB_GETITEMHEIGHT, 0, 0));
            // Aims at the middle of a row: with rows 20 pixels high, row 3 is clicked 70 pixels
            // below the top. The list needs at least one row, as pick(0, -1) has no valid range.
            LONG const rowY = list.top + pick(0, rows - 1) * rowHeight + rowHeight / 2;
            sendMouse(MOUSEEVENTF_LEFTDOWN, list.left + 10, rowY);
            sendMouse(MOUSEEVENTF_LEFTUP, list.left + 10, rowY);
            m_report.lastEvent = "page switch";
            break;
        }
        case Action::resize:
            SetWindowPos(m_gallery, nullptr, 0, 0, pick(700, 1200), pick(500, 900),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            m_report.lastEvent = "resize";
            break;
        }
        // Counted only once the event was sent, so an early return leaves the number of completed
        // events.
        m_report.events = event + 1;
        Sleep(s_pauseMs);
    }
    // Whatever modal window or menu the last events opened is closed first.
    for (int i = 0; i < 4; ++i)
    {
        tapKey(VK_ESCAPE);
        Sleep(s_pauseMs);
    }
    // Posted rather than sent, so this thread can end without waiting for the gallery to close.
    PostMessageW(m_gallery, WM_CLOSE, 0, 0);
}

} // namespace zuq::gallery
