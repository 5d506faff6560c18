#include "Support/TestHost.h"
#include "WndTestSupport.h"

#include "Mfc/Support/FaultGuard.h"
#include "Mfc/Support/TemporaryMap.h"
#include "Mfc/Window/BasePane.h"
#include "Mfc/Window/MdiFrameWndEx.h"
#include "Mfc/Window/Wnd.h"

#include <stdexcept>

namespace zuq::test
{
namespace
{

constexpr UINT s_destroyYourself = WM_APP + 2;
constexpr UINT s_throw = WM_APP + 3;

// Deletes itself when its window is gone, the usual way for an object
// whose window may be destroyed by anyone.
class SelfDeletingWnd : public CWnd
{
public:
    explicit SelfDeletingWnd(int& deletions)
        : m_deletions(deletions)
    {
    }
    SelfDeletingWnd(SelfDeletingWnd const&) = delete;
    SelfDeletingWnd& operator=(SelfDeletingWnd const&) = delete;
    ~SelfDeletingWnd() override { ++m_deletions; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == s_destroyYourself)
        {
            DestroyWindow(); // this object is deleted inside
            return 7;
        }
        if (message == s_throw)
            throw std::runtime_error("handler failed");
        return CWnd::WindowProc(message, wParam, lParam);
    }

protected:
    void PostNcDestroy() override { delete this; }

private:
    int& m_deletions;
};

class HostPane : public CBasePane
{
};

class HostFrame : public CMDIFrameWndEx
{
public:
    bool m_sawCreate = false;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_sawCreate = m_sawCreate || message == WM_CREATE;
        return CMDIFrameWndEx::WindowProc(message, wParam, lParam);
    }
};

using WndLifetime = HostTest;

TEST_F(WndLifetime, DestroyedWindowReleasesItsObjectAndCallsPostNcDestroy)
{
    int deletions = 0;
    HWND const hwnd = createRecordingWindow(hostWindow());
    auto* window = new SelfDeletingWnd(deletions);
    ASSERT_TRUE(window->SubclassWindow(hwnd));
    DestroyWindow(hwnd);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    EXPECT_EQ(CWnd::FromHandle(hwnd), nullptr) << "no object for a window that is gone";
}

TEST_F(WndLifetime, HandlerMayDestroyItsOwnWindowAndObject)
{
    int deletions = 0;
    HWND const hwnd = createRecordingWindow(hostWindow());
    auto* window = new SelfDeletingWnd(deletions);
    ASSERT_TRUE(window->SubclassWindow(hwnd));
    EXPECT_EQ(SendMessageW(hwnd, s_destroyYourself, 0, 0), 7);
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WndLifetime, ExceptionInAHandlerIsReportedAndAnsweredWithZero)
{
    std::vector<std::string> reports;
    zuq::mfc::setFaultReporter([&](std::string_view text) { reports.emplace_back(text); });
    int deletions = 0;
    HWND const hwnd = createRecordingWindow(hostWindow());
    auto* window = new SelfDeletingWnd(deletions);
    ASSERT_TRUE(window->SubclassWindow(hwnd));
    EXPECT_EQ(SendMessageW(hwnd, s_throw, 0, 0), 0);
    zuq::mfc::setFaultReporter(nullptr);
    EXPECT_EQ(reports, (std::vector<std::string>{"handler failed"}));
    DestroyWindow(hwnd);
    EXPECT_EQ(deletions, 1);
}

TEST_F(WndLifetime, TemporaryObjectsAreReusedAndDoNotPileUp)
{
    std::size_t const before = CWnd::GetTemporaryObjectCount();
    HWND const host = hostWindow();
    for (int i = 0; i < 1000; ++i)
    {
        HWND const hwnd =
            CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 10, 10, host, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        CWnd* const temporary = CWnd::FromHandle(hwnd);
        ASSERT_NE(temporary, nullptr);
        EXPECT_EQ(temporary->m_hWnd, hwnd);
        EXPECT_EQ(CWnd::FromHandle(hwnd), temporary) << "one temporary per window";
        EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
        DestroyWindow(hwnd);
    }
    EXPECT_LE(CWnd::GetTemporaryObjectCount(), before + 128) << "temporaries of destroyed windows are freed";
}

TEST_F(WndLifetime, TemporariesOfDestroyedWindowsAreFreedOnRequest)
{
    zuq::mfc::freeTemporariesOfDeadHandles();
    std::size_t const before = CWnd::GetTemporaryObjectCount();
    auto const makeStatic = [this]
    {
        return CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 10, 10, hostWindow(), nullptr, nullptr,
                               nullptr);
    };
    HWND const live = makeStatic();
    CWnd* const liveTemporary = CWnd::FromHandle(live);
    ASSERT_NE(liveTemporary, nullptr);
    constexpr std::size_t destroyed = 10;
    for (std::size_t i = 0; i < destroyed; ++i)
    {
        HWND const hwnd = makeStatic();
        ASSERT_NE(CWnd::FromHandle(hwnd), nullptr);
        DestroyWindow(hwnd);
    }
    EXPECT_EQ(CWnd::GetTemporaryObjectCount(), before + 1 + destroyed) << "kept until the map grows";
    zuq::mfc::freeTemporariesOfDeadHandles();
    EXPECT_EQ(CWnd::GetTemporaryObjectCount(), before + 1);
    EXPECT_EQ(CWnd::FromHandle(live), liveTemporary) << "a live window keeps its temporary";
    DestroyWindow(live);
}

TEST_F(WndLifetime, HostDerivedPaneIsFoundThroughFromHandle)
{
    HostPane pane;
    ASSERT_TRUE(
        pane.Create(nullptr, L"Pane", WS_VISIBLE, CRect(0, 0, 100, 80), CWnd::FromHandle(hostWindow()), 5));
    HWND const inside =
        CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 10, 10, pane.m_hWnd, nullptr, nullptr, nullptr);
    EXPECT_EQ(dynamic_cast<CBasePane*>(CWnd::FromHandle(pane.m_hWnd)), &pane);
    EXPECT_EQ(dynamic_cast<CBasePane*>(CWnd::FromHandle(inside)), nullptr);
    EXPECT_EQ(dynamic_cast<CBasePane*>(CWnd::FromHandle(::GetParent(inside))), &pane);
    EXPECT_EQ(dynamic_cast<CBasePane*>(CWnd::FromHandle(hostWindow())), nullptr);
    EXPECT_EQ(pane.GetDlgCtrlID(), 5);
    // The pane created its window: destroying the object destroys both.
}

TEST_F(WndLifetime, HostDerivedFrameOverATopLevelWindowIsFoundThroughFromHandle)
{
    {
        HostFrame frame;
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(10, 10, 210, 110), nullptr, 0));
        EXPECT_TRUE(frame.m_sawCreate) << "created already subclassed";
        EXPECT_EQ(::GetParent(frame.m_hWnd), nullptr);
        EXPECT_EQ(dynamic_cast<CMDIFrameWndEx*>(CWnd::FromHandle(frame.m_hWnd)), &frame);
    }
    HostFrame attached;
    ASSERT_TRUE(attached.Attach(hostWindow()));
    EXPECT_EQ(dynamic_cast<CMDIFrameWndEx*>(CWnd::FromHandle(hostWindow())), &attached);
    attached.Detach();
    EXPECT_EQ(dynamic_cast<CMDIFrameWndEx*>(CWnd::FromHandle(hostWindow())), nullptr);
}

TEST_F(WndLifetime, DestroyWindowThroughTheObjectReleasesIt)
{
    RecordingWnd window;
    ASSERT_TRUE(
        window.Create(L"Button", L"", WS_VISIBLE, CRect(0, 0, 30, 20), CWnd::FromHandle(hostWindow()), 9));
    HWND const hwnd = window.m_hWnd;
    EXPECT_EQ(probe(hwnd), (std::vector<std::string>{"object"}));
    EXPECT_TRUE(window.DestroyWindow());
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
    EXPECT_FALSE(window.DestroyWindow());
}

} // namespace
} // namespace zuq::test
