#include "DragScript.h"

#include "Support/Input.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace zuq::test
{
namespace
{

constexpr int s_glideStep = 6;
constexpr auto s_pollInterval = std::chrono::milliseconds(5);
constexpr auto s_stepTimeout = std::chrono::milliseconds(5000);

void sendMouse(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

void sendKey(WORD key, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

} // namespace

DragScript::DragScript(std::function<void(DragScript&)> steps)
    : m_thread(
          [this, steps = std::move(steps)]
          {
              steps(*this);
              m_finished = true;
          })
{
}

DragScript::~DragScript()
{
    m_thread.join();
}

std::string DragScript::missedStep() const
{
    std::lock_guard const lock(m_missedMutex);
    return m_missed;
}

bool DragScript::waitUntil(std::function<bool()> const& condition, std::source_location where)
{
    auto const end = std::chrono::steady_clock::now() + s_stepTimeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
        {
            std::lock_guard const lock(m_missedMutex);
            if (m_allSeen.exchange(false))
                m_missed = "the step at line " + std::to_string(where.line()) + " of " + where.file_name() +
                           " waited in vain";
            return false;
        }
        std::this_thread::sleep_for(s_pollInterval);
        holdKeys();
    }
    return true;
}

// Wine's X driver sets its key state to the X server's keymap whenever a
// window of the program gains the pointer or the focus (it handles those
// events late under load), and that keymap never holds the keys given through
// SendInput: a key the script holds can be let go behind its back. A held key
// is given again whenever it shows as up, as a real held key repeats.
void DragScript::holdKeys()
{
    for (WORD const key : m_held)
    {
        if (GetAsyncKeyState(key) >= 0)
            sendKey(key, 0);
    }
}

void DragScript::moveTo(POINT screen, std::source_location where)
{
    holdKeys();
    INPUT input = mouseMoveTo(screen);
    SendInput(1, &input, sizeof(input));
    waitUntil([&] { return isCursorAt(screen); }, where);
}

void DragScript::glideTo(POINT screen, std::source_location where)
{
    POINT now{};
    GetCursorPos(&now);
    LONG const distance = std::max(std::abs(screen.x - now.x), std::abs(screen.y - now.y));
    int const steps = std::max(1, static_cast<int>(distance) / s_glideStep);
    for (int step = 1; step <= steps; ++step)
        moveTo({now.x + (screen.x - now.x) * step / steps, now.y + (screen.y - now.y) * step / steps}, where);
}

void DragScript::pressLeft(std::source_location where)
{
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    waitUntil([] { return GetAsyncKeyState(VK_LBUTTON) < 0; }, where);
}

void DragScript::releaseLeft()
{
    holdKeys();
    sendMouse(MOUSEEVENTF_LEFTUP);
}

void DragScript::pressRight()
{
    sendMouse(MOUSEEVENTF_RIGHTDOWN);
}

void DragScript::releaseRight()
{
    holdKeys();
    sendMouse(MOUSEEVENTF_RIGHTUP);
}

void DragScript::keyDown(WORD key, std::source_location where)
{
    sendKey(key, 0);
    m_held.insert(key);
    waitUntil([key] { return GetAsyncKeyState(key) < 0; }, where);
}

void DragScript::keyUp(WORD key)
{
    m_held.erase(key);
    sendKey(key, KEYEVENTF_KEYUP);
}

COLORREF screenPixel(POINT screen)
{
    HDC const dc = GetDC(nullptr);
    COLORREF const colour = GetPixel(dc, screen.x, screen.y);
    ReleaseDC(nullptr, dc);
    return colour;
}

POINT toScreen(HWND hwnd, POINT client)
{
    ClientToScreen(hwnd, &client);
    return client;
}

} // namespace zuq::test
