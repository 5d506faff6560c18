#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace zuq::test
{

// A person's hand during a drag: the modal drag loops of list views and of
// OLE run on the test's thread, so the input comes from a thread of its own,
// which waits for what it expects to see before its next step. Positions are
// screen pixels.
class DragScript
{
public:
    explicit DragScript(std::function<void(DragScript&)> steps);
    DragScript(DragScript const&) = delete;
    DragScript& operator=(DragScript const&) = delete;
    ~DragScript();

    bool isFinished() const { return m_finished; }
    // False when a wait of the steps timed out.
    bool allStepsSeen() const { return m_allSeen; }

    // Steps, called on the script's thread.
    void moveTo(POINT screen);
    void pressLeft();
    void releaseLeft();
    void pressRight();
    void releaseRight();
    void keyDown(WORD key);
    void keyUp(WORD key);
    // Moves by small steps from the cursor to `screen`, as a hand does.
    void glideTo(POINT screen);
    // Waits for `condition`; a timeout marks the script as failed.
    bool waitUntil(std::function<bool()> const& condition,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

private:
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_allSeen{true};
    std::thread m_thread;
};

// The screen pixel at `screen`.
COLORREF screenPixel(POINT screen);
POINT toScreen(HWND hwnd, POINT client);

} // namespace zuq::test
