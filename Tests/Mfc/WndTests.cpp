#include "Support/TestHost.h"
#include "WndTestSupport.h"

#include "Mfc/Gdi/GdiObject.h"
#include "Mfc/Window/Wnd.h"

namespace zuq::test
{
namespace
{

using Trail = std::vector<std::string>;
constexpr LONG_PTR s_userData = 0x5EED;

class WndSubclassing : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_hwnd = createRecordingWindow(hostWindow());
        ASSERT_NE(m_hwnd, nullptr);
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, s_userData);
    }
    void TearDown() override
    {
        EXPECT_EQ(GetWindowLongPtrW(m_hwnd, GWLP_USERDATA), s_userData) << "the user data slot is not ours";
        DestroyWindow(m_hwnd);
        HostTest::TearDown();
    }

    HWND m_hwnd = nullptr;
};

TEST_F(WndSubclassing, ChainsUnderAProcedureInstalledBeforeAndRestoresIt)
{
    ForeignSubclass foreign;
    foreign.install(m_hwnd);
    RecordingWnd window;
    ASSERT_TRUE(window.SubclassWindow(m_hwnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(m_hwnd), &window);
    EXPECT_EQ(CWnd::FromHandle(m_hwnd), &window);
    EXPECT_EQ(probe(m_hwnd), (Trail{"object", "foreign", "class"}));

    EXPECT_EQ(window.UnsubclassWindow(), m_hwnd);
    EXPECT_EQ(procedureOf(m_hwnd), &ForeignSubclass::procedure);
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(m_hwnd), nullptr);
    EXPECT_EQ(probe(m_hwnd), (Trail{"foreign", "class"}));
    foreign.remove();
    EXPECT_EQ(probe(m_hwnd), (Trail{"class"}));
}

TEST_F(WndSubclassing, ChainsUnderAProcedureInstalledAfterAndStepsAsideWhenItCannotLeave)
{
    WNDPROC const original = procedureOf(m_hwnd);
    ForeignSubclass foreign;
    {
        RecordingWnd window;
        ASSERT_TRUE(window.SubclassWindow(m_hwnd));
        foreign.install(m_hwnd);
        EXPECT_EQ(probe(m_hwnd), (Trail{"foreign", "object", "class"}));
        // The foreign procedure calls ours: ours stays, passing messages on.
        EXPECT_EQ(window.UnsubclassWindow(), m_hwnd);
        EXPECT_EQ(procedureOf(m_hwnd), &ForeignSubclass::procedure);
        EXPECT_EQ(probe(m_hwnd), (Trail{"foreign", "class"}));
    }
    EXPECT_EQ(probe(m_hwnd), (Trail{"foreign", "class"})) << "the object is gone";

    // A new object takes the place that was left, and is called once.
    RecordingWnd second;
    ASSERT_TRUE(second.SubclassWindow(m_hwnd));
    EXPECT_EQ(probe(m_hwnd), (Trail{"foreign", "object", "class"}));
    foreign.remove();
    EXPECT_EQ(probe(m_hwnd), (Trail{"object", "class"}));
    EXPECT_EQ(second.UnsubclassWindow(), m_hwnd);
    EXPECT_EQ(procedureOf(m_hwnd), original);
    EXPECT_EQ(probe(m_hwnd), (Trail{"class"}));
}

TEST_F(WndSubclassing, ObjectCutOutOfTheChainByAnotherLeavesNothingBehind)
{
    WNDPROC const original = procedureOf(m_hwnd);
    ForeignSubclass foreign;
    foreign.install(m_hwnd);
    RecordingWnd window;
    ASSERT_TRUE(window.SubclassWindow(m_hwnd));
    // The foreign procedure puts back what it found, cutting ours out.
    SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    EXPECT_EQ(window.UnsubclassWindow(), m_hwnd);
    EXPECT_EQ(procedureOf(m_hwnd), original);

    RecordingWnd second;
    ASSERT_TRUE(second.SubclassWindow(m_hwnd));
    EXPECT_EQ(probe(m_hwnd), (Trail{"object", "class"}));
    second.UnsubclassWindow();
    EXPECT_EQ(procedureOf(m_hwnd), original);
}

TEST_F(WndSubclassing, AttachFindsTheObjectWithoutSubclassingAndRefusesASecondOwner)
{
    WNDPROC const original = procedureOf(m_hwnd);
    RecordingWnd window;
    ASSERT_TRUE(window.Attach(m_hwnd));
    EXPECT_EQ(procedureOf(m_hwnd), original);
    EXPECT_EQ(CWnd::FromHandlePermanent(m_hwnd), &window);
    EXPECT_EQ(probe(m_hwnd), (Trail{"class"}));

    RecordingWnd other;
    EXPECT_FALSE(other.Attach(m_hwnd));
    EXPECT_FALSE(other.SubclassWindow(m_hwnd));
    EXPECT_EQ(window.Detach(), m_hwnd);
    EXPECT_TRUE(IsWindow(m_hwnd)) << "an attached window outlives its object";
    EXPECT_EQ(CWnd::FromHandlePermanent(m_hwnd), nullptr);
}

TEST_F(WndSubclassing, DestructorGivesASubclassedWindowBackAlive)
{
    WNDPROC const original = procedureOf(m_hwnd);
    {
        RecordingWnd window;
        ASSERT_TRUE(window.SubclassWindow(m_hwnd));
    }
    EXPECT_TRUE(IsWindow(m_hwnd));
    EXPECT_EQ(procedureOf(m_hwnd), original);
    EXPECT_EQ(CWnd::FromHandlePermanent(m_hwnd), nullptr);
}

TEST_F(WndSubclassing, OperationsReachTheWindow)
{
    RecordingWnd window;
    ASSERT_TRUE(window.Attach(m_hwnd));
    window.SetWindowText(L"Zuq \u00e4");
    EXPECT_EQ(window.GetWindowText(), L"Zuq \u00e4");
    EXPECT_EQ(window.GetParent()->m_hWnd, hostWindow());
    SetWindowLongPtrW(m_hwnd, GWLP_ID, 42);
    EXPECT_EQ(window.GetDlgCtrlID(), 42);
    EXPECT_EQ(CWnd::FromHandle(hostWindow())->GetDlgItem(42), &window);
    EXPECT_EQ(CWnd::FromHandle(hostWindow())->GetDlgItem(43), nullptr);
    window.ShowWindow(SW_HIDE);
    EXPECT_FALSE(window.IsWindowVisible());
    CRect client;
    window.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 50, 20));
    EXPECT_EQ(window.GetFont(), nullptr) << "no font set: the system font";
    window.Detach();
}

TEST_F(WndSubclassing, FontSetOnAWindowIsAnsweredAsATemporaryWrapper)
{
    LOGFONTW logFont{};
    logFont.lfHeight = -13;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    RecordingWnd label;
    ASSERT_TRUE(label.Create(L"Static", L"Label", WS_VISIBLE, CRect(0, 30, 60, 50),
                             CWnd::FromHandle(hostWindow()), 3));
    label.SetFont(&font, FALSE);
    CFont* const answered = label.GetFont();
    ASSERT_NE(answered, nullptr);
    EXPECT_NE(answered, &font) << "the window knows the handle, not our object";
    EXPECT_EQ(answered->m_hObject, font.m_hObject);
    EXPECT_TRUE(label.DestroyWindow());
    EXPECT_NE(GetObjectType(font.m_hObject), 0u) << "the temporary wrapper does not delete the font";
}

} // namespace
} // namespace zuq::test
