#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <source_location>
#include <string>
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
    // Where the first wait that timed out was called from, for a failure's message.
    std::string missedStep() const;

    // Steps, called on the script's thread.
    void moveTo(POINT screen, std::source_location where = std::source_location::current());
    void pressLeft(std::source_location where = std::source_location::current());
    void releaseLeft();
    void pressRight();
    void releaseRight();
    // A key held down from keyDown to keyUp repeats while held, as a real one
    // does (see holdKeys).
    void keyDown(WORD key, std::source_location where = std::source_location::current());
    void keyUp(WORD key);
    // Moves by small steps from the cursor to `screen`, as a hand does.
    void glideTo(POINT screen, std::source_location where = std::source_location::current());
    // Waits for `condition`; a timeout marks the script as failed.
    bool waitUntil(std::function<bool()> const& condition,
                   std::source_location where = std::source_location::current());

private:
    void holdKeys();

    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_allSeen{true};
    mutable std::mutex m_missedMutex;
    std::string m_missed;
    std::set<WORD> m_held; // the script's thread only
    std::thread m_thread;
};

// The screen pixel at `screen`.
COLORREF screenPixel(POINT screen);
POINT toScreen(HWND hwnd, POINT client);

} // namespace zuq::test
