#include "Support/TestHost.h"

#include "Mfc/Ole/ControlContainer.h"
#include "Mfc/Window/Wnd.h"

namespace zuq::test
{
namespace
{

// A class that nobody registers.
constexpr CLSID s_unknownClass = {
    0x6B1D3C2E, 0x0F4A, 0x4E4B, {0x9C, 0x51, 0x2D, 0x7A, 0x11, 0xE0, 0x3B, 0x90}};
constexpr CLSID s_webBrowserClass = {
    0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
constexpr RECT s_placement = {0, 0, 100, 60};

using WndControl = HostTest;

TEST_F(WndControl, ACreationThatCannotSucceedLeavesNoSiteAndNoWindow)
{
    CWnd container;
    ASSERT_TRUE(container.Attach(hostWindow()));
    int const windowsBefore = countThreadWindows();
    CWnd control;
    EXPECT_FALSE(control.CreateControl(s_webBrowserClass, nullptr, WS_VISIBLE, s_placement, &container, 1))
        << "the container is not enabled yet";
    AfxEnableControlContainer();
    EXPECT_FALSE(control.CreateControl(s_unknownClass, nullptr, WS_VISIBLE, s_placement, &container, 1));
    wchar_t key[] = L"key";
    EXPECT_FALSE(control.CreateControl(s_webBrowserClass, nullptr, WS_VISIBLE, s_placement, &container, 1,
                                       nullptr, FALSE, key))
        << "licence keys are not supported";
    EXPECT_FALSE(control.CreateControl(s_webBrowserClass, nullptr, WS_VISIBLE, s_placement, nullptr, 1))
        << "a control needs its container";
    EXPECT_EQ(control.m_hWnd, nullptr);
    EXPECT_EQ(control.GetControlUnknown(), nullptr);
    EXPECT_EQ(CWnd::GetControlSiteCount(), 0u);
    EXPECT_EQ(countThreadWindows(), windowsBefore);
    EXPECT_FALSE(control.DestroyWindow());
    container.Detach();
}

} // namespace
} // namespace zuq::test
