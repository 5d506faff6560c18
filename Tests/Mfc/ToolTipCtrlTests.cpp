#include "Support/Input.h"
#include "Support/Screen.h"
#include "Support/TestHost.h"

#include "Mfc/Controls/MfcToolTipCtrl.h"
#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/GlobalData.h"

namespace zuq::test
{
namespace
{

constexpr COLORREF s_labelColour = RGB(0, 200, 0);
CSize const s_labelSize{120, 30};
// The margin on each side of the label, inside the window's frame.
constexpr int s_margin = 4;

// A tooltip whose label is a green block of a size of its own.
class BlockToolTip : public CMFCToolTipCtrl
{
public:
    int measured = 0;
    int drawn = 0;

protected:
    CSize OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly) override
    {
        if (calcOnly)
        {
            ++measured;
            return s_labelSize;
        }
        ++drawn;
        dc->FillSolidRect(CRect(rect.TopLeft(), s_labelSize), s_labelColour);
        return s_labelSize;
    }
};

class ToolTipCtrlTest : public HostTest
{
protected:
    void SetUp() override
    {
        GetGlobalData();
        HostTest::SetUp();
        m_tool = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 20, 20, 100, 40,
                                 hostWindow(), nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        moveMouse(hostWindow(), {300, 250});
        DestroyWindow(m_tool);
        HostTest::TearDown();
    }

    // Makes `tip`, registers the tool with it and rests the mouse on the
    // tool until the tip shows.
    bool showOverTheTool(CToolTipCtrl& tip)
    {
        if (!tip.Create(CWnd::FromHandle(hostWindow())) || !tip.AddTool(CWnd::FromHandle(m_tool), L"label"))
            return false;
        tip.SetDelayTime(TTDT_INITIAL, 1);
        moveMouse(m_tool, {30, 20});
        moveMouse(m_tool, {32, 21});
        return waitFor([&] { return IsWindowVisible(tip.m_hWnd) != FALSE; });
    }

    HWND m_tool = nullptr;
};

TEST_F(ToolTipCtrlTest, TheTipTakesTheSizeItsLabelMeasuresAndPaintsItThere)
{
    BlockToolTip tip;
    ASSERT_TRUE(showOverTheTool(tip));
    EXPECT_GT(tip.measured, 0);
    RECT client{};
    GetClientRect(tip.m_hWnd, &client);
    EXPECT_EQ(client.right, s_labelSize.cx + 2 * s_margin);
    EXPECT_EQ(client.bottom, s_labelSize.cy + 2 * s_margin);
    ScreenCapture const screen(tip.m_hWnd);
    EXPECT_GT(tip.drawn, 0);
    EXPECT_EQ(screen.at(s_margin, s_margin), s_labelColour);
    EXPECT_EQ(screen.at(s_margin + s_labelSize.cx - 1, s_margin + s_labelSize.cy - 1), s_labelColour);
    EXPECT_EQ(screen.at(s_margin - 1, s_margin - 1), GetGlobalData()->clrInfoBk) << "the margin";
}

TEST_F(ToolTipCtrlTest, ADescriptionBelowTheLabelMakesTheTipTaller)
{
    BlockToolTip tip;
    tip.SetDescription(L"More words");
    ASSERT_TRUE(showOverTheTool(tip));
    RECT client{};
    GetClientRect(tip.m_hWnd, &client);
    EXPECT_GT(client.bottom, s_labelSize.cy + 3 * s_margin);

    CMFCToolTipInfo params;
    params.m_bDrawDescription = FALSE;
    tip.SetParams(&params);
    EXPECT_FALSE(tip.GetParams().m_bDrawDescription);
}

} // namespace
} // namespace zuq::test
