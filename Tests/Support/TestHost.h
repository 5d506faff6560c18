#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zuq::test
{

// Live GDI objects of this process: the non-empty cells of the process's GDI
// handle table. (GetGuiResources answers 0 under Wine, so it cannot be used.)
int countGdiObjects();

// The live cells of that table: {index, object type}.
std::vector<std::pair<std::size_t, int>> liveGdiCells();

// Windows of this thread, top-level and children.
int countThreadWindows();

// Dispatches every message waiting for this thread.
void pumpMessages();

// Pumps messages until `condition` holds or `timeout` passes; answers the
// condition's last value.
bool waitFor(std::function<bool()> const& condition,
             std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Whether a test that shows a deliberate fault runs (see Deliberate tests).
bool deliberateFaultsEnabled();

// The screen's DPI (LOGPIXELSX of the screen), and the one the test case was
// registered for (ZUQ_TEST_DPI, 96 when unset). A case whose screen differs
// from the one it asked for is skipped by HostTest, with the reason.
int screenDpi();
int requestedDpi();

// The fixture of every test that touches windows or GDI. It fails the test
// on an assertion that the test did not announce, on GDI objects or windows
// that outlive the test, and on a damaged heap.
class HostTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Announces that `message` is asserted `times` times (at least once for
    // times = -1) during the rest of the test.
    void expectAssert(std::string message, int times = 1);
    // Every assertion reported so far, in order.
    std::vector<std::string> const& assertions() const { return m_assertions; }
    void clearAssertions()
    {
        m_assertions.clear();
        m_origins.clear();
    }

    // A visible top-level window for a test to put children in, destroyed
    // at the end of the test.
    HWND hostWindow(int width = 400, int height = 300);

private:
    std::uint64_t m_listener = 0;
    std::vector<std::string> m_assertions;
    std::vector<std::string> m_origins;
    std::vector<std::pair<std::string, int>> m_expected;
    int m_gdiBefore = 0;
    std::vector<std::pair<std::size_t, int>> m_gdiCellsBefore;
    int m_windowsBefore = 0;
    HWND m_host = nullptr;
};

} // namespace zuq::test
