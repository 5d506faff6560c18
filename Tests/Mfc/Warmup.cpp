// The first visible top-level window of a process makes GDI objects that the
// system keeps for the rest of its life (six here); made once before any
// test, they are not counted as a test's leak.
#include "Support/TestHost.h"

namespace zuq::test
{
namespace
{

class FirstWindow : public ::testing::Environment
{
public:
    void SetUp() override
    {
        HWND const window = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                            100, nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(window);
        UpdateWindow(window);
        pumpMessages();
        DestroyWindow(window);
        pumpMessages();
    }
};

::testing::Environment* const s_firstWindow = ::testing::AddGlobalTestEnvironment(new FirstWindow);

} // namespace
} // namespace zuq::test
