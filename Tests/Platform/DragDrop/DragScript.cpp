#include "DragScript.h"

#include "Support/Input.h"

#include <algorithm>
#include <cstdlib>

namespace zuq::test
{
namespace
{

constexpr int s_glideStep = 6;
constexpr auto s_pollInterval = std::chrono::milliseconds(5);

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

bool DragScript::waitUntil(std::function<bool()> const& condition, std::chrono::milliseconds timeout)
{
    auto const end = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
        {
            m_allSeen = false;
            return false;
        }
        std::this_thread::sleep_for(s_pollInterval);
    }
    return true;
}

void DragScript::moveTo(POINT screen)
{
    INPUT input = mouseMoveTo(screen);
    SendInput(1, &input, sizeof(input));
    waitUntil([&] { return isCursorAt(screen); });
}

void DragScript::glideTo(POINT screen)
{
    POINT now{};
    GetCursorPos(&now);
    LONG const distance = std::max(std::abs(screen.x - now.x), std::abs(screen.y - now.y));
    int const steps = std::max(1, static_cast<int>(distance) / s_glideStep);
    for (int step = 1; step <= steps; ++step)
        moveTo({now.x + (screen.x - now.x) * step / steps, now.y + (screen.y - now.y) * step / steps});
}

void DragScript::pressLeft()
{
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    waitUntil([] { return GetAsyncKeyState(VK_LBUTTON) < 0; });
}

void DragScript::releaseLeft()
{
    sendMouse(MOUSEEVENTF_LEFTUP);
}

void DragScript::pressRight()
{
    sendMouse(MOUSEEVENTF_RIGHTDOWN);
}

void DragScript::releaseRight()
{
    sendMouse(MOUSEEVENTF_RIGHTUP);
}

void DragScript::keyDown(WORD key)
{
    sendKey(key, 0);
    waitUntil([key] { return GetAsyncKeyState(key) < 0; });
}

void DragScript::keyUp(WORD key)
{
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
