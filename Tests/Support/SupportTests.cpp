// The fixture itself must be able to fail: these prove that a leak, an
// unannounced assertion, a damaged heap and a crash in a window procedure
// turn a test red.
// They run only with ZUQ_DELIBERATE_FAULTS=1, as CTest cases that must fail.
#include "Support/TestHost.h"

#include "Core/Assert/Assert.h"

#include <algorithm>

namespace zuq::test
{
namespace
{

class Deliberate : public HostTest
{
protected:
    void SetUp() override
    {
        if (!deliberateFaultsEnabled())
            GTEST_SKIP() << "shows a deliberate fault; run through its failing CTest case";
        HostTest::SetUp();
    }
    void TearDown() override
    {
        if (deliberateFaultsEnabled())
            HostTest::TearDown();
    }
};

TEST_F(Deliberate, LeakedBrushFails)
{
    CreateSolidBrush(RGB(1, 2, 3));
}

TEST_F(Deliberate, LeakedWindowFails)
{
    CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Deliberate, UnannouncedAssertionFails)
{
    zuq::assert::fail("Deliberate assertion");
}

TEST_F(Deliberate, DamagedHeapFails)
{
    // A heap of its own, left damaged and never freed: its block's header,
    // just before the block, is overwritten.
    HANDLE const heap = HeapCreate(0, 0, 0);
    auto* const block = static_cast<unsigned char*>(HeapAlloc(heap, 0, 32));
    ASSERT_NE(block, nullptr);
    std::fill(block - sizeof(void*), block, static_cast<unsigned char>(0xA5));
}

LRESULT CALLBACK crashingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SIZE)
    {
        volatile int* null = nullptr;
        *null = 1; // NOLINT(clang-analyzer-core.NullDereference): the crash is the point
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST_F(Deliberate, CrashInWindowProcedureFails)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = crashingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZuqCrashing";
    RegisterClassW(&wc);
    HWND const hwnd = CreateWindowExW(0, L"ZuqCrashing", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                                      nullptr, wc.hInstance, nullptr);
    // Wine swallows the fault inside MoveWindow; only its trace on stderr,
    // which the runner reads, shows it.
    MoveWindow(hwnd, 0, 0, 20, 20, TRUE);
    DestroyWindow(hwnd);
}

class GdiCounter : public HostTest
{
};

TEST_F(GdiCounter, CountsObjectsAsTheyAreMadeAndFreed)
{
    int const before = countGdiObjects();
    ASSERT_GT(before, 0);
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    EXPECT_EQ(countGdiObjects(), before + 2);
    DeleteObject(brush);
    DeleteObject(pen);
    EXPECT_EQ(countGdiObjects(), before);
}

} // namespace
} // namespace zuq::test
