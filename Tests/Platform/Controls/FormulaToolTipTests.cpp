/*
 * Checks how a tooltip tells a formula label from ordinary text, how it measures and draws one,
 * and that the index stands lower than its base letter. The tests move outwards: parsing alone,
 * then drawing into a memory DC, then a tooltip window raised by mouse movement and read back from
 * the screen. The last two compare against the tooltip font and colour in the global data, so
 * these must match what the tooltip itself draws with.
 */
#include "ControlsFixture.h"

#include "Support/Screen.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/GlobalData.h"
#include "Platform/Windows/Window/Controls/ToolTip/ToolTip.h"

using zuq::platform::windows::ToolTip;

namespace zuq::test
{
namespace
{

// Reaches the tooltip's protected drawing, as a derived tooltip does.
class FormulaProbe : public ToolTip
{
public:
    using ToolTip::drawFormulaString;
    using ToolTip::formulaFontFor;
    using ToolTip::OnDrawLabel;

    // Shows `label` at once as the current text, without a tool to hover.
    bool showNow(std::wstring const& label)
    {
        TOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        // For a tooltip GetParent gives its owner. One without an owner stands in as the tool's
        // window itself.
        tool.hwnd = ::GetParent(m_hWnd) != nullptr ? ::GetParent(m_hWnd) : m_hWnd;
        tool.uId = 1;
        tool.lpszText = const_cast<LPWSTR>(label.c_str());
        // A tool is known by hwnd and uId, which stay the same from call to call. Removing it
        // first lets the add take the new text; on the first call there is nothing to remove.
        SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(50, 50));
        SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
        // True only when the label has become the window text, so callers assert this before they
        // measure or draw it.
        return GetWindowText() == label;
    }
};

// A memory DC with a font of its own selected, to see what is put back.
class MemoryCanvas
{
public:
    MemoryCanvas()
    {
        m_dc.CreateCompatibleDC(nullptr);
        HDC const screen = GetDC(nullptr);
        // Made from the screen DC, because a bitmap compatible with a new memory DC would be
        // monochrome.
        m_bitmap = CreateCompatibleBitmap(screen, 200, 60);
        ReleaseDC(nullptr, screen);
        // NOLINTBEGIN(cppcoreguidelines-prefer-member-initializer): selected once the DC is made
        m_oldBitmap = SelectObject(m_dc, m_bitmap);
        m_oldFont = SelectObject(m_dc, GetStockObject(SYSTEM_FONT));
        // NOLINTEND(cppcoreguidelines-prefer-member-initializer)
    }
    // A copy would delete the same bitmap a second time.
    MemoryCanvas(MemoryCanvas const&) = delete;
    MemoryCanvas& operator=(MemoryCanvas const&) = delete;
    ~MemoryCanvas()
    {
        // A bitmap cannot be deleted while it is selected, so the old objects go back first. The
        // DC itself goes after this body, with its member.
        SelectObject(m_dc, m_oldFont);
        SelectObject(m_dc, m_oldBitmap);
        DeleteObject(m_bitmap);
    }
    CDC& dc() { return m_dc; }
    HGDIOBJ currentFont() const { return GetCurrentObject(m_dc, OBJ_FONT); }

private:
    CDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_oldBitmap = nullptr;
    HGDIOBJ m_oldFont = nullptr;
};

class FormulaToolTipTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        // Asked for ahead of the base set-up, which starts the host and makes the dialog.
        GetGlobalData();
        ControlsTest::SetUp();
    }
};

TEST_F(FormulaToolTipTest, FormulaLabelsAreRecognisedByTheirMarkers)
{
    struct Case
    {
        std::wstring label;
        // The text left to draw and the marker's number, or nothing for ordinary text. In the
        // third case the ten characters dropped are "ab[formula", which leaves "2]cdefgh". Marker
        // 2 is accepted there at position two, while marker 1 at position one in the next case is
        // not.
        std::optional<std::pair<std::wstring, int>> parsed;
    } const cases[] = {
        {L"[formula1]Rx", std::pair{std::wstring(L"Rx"), 1}},
        {L"[formula2]Rxy", std::pair{std::wstring(L"Rxy"), 2}},
        // Found anywhere, it still takes the first ten characters.
        {L"ab[formula2]cdefgh", std::pair{std::wstring(L"2]cdefgh"), 2}},
        {L"x[formula1]y", std::nullopt},
        {L"plain", std::nullopt},
        {L"", std::nullopt},
    };
    for (auto const& c : cases)
        EXPECT_EQ(ToolTip::parseFormulaString(c.label), c.parsed)
            << std::string(c.label.begin(), c.label.end());
    // A negative font height gives the character height, so -11 is one unit smaller than -12.
    EXPECT_EQ(FormulaProbe::formulaFontFor(-12).height, -11);
    EXPECT_EQ(FormulaProbe::formulaFontFor(-12).offset, 2);
}

TEST_F(FormulaToolTipTest, EveryLabelPutsTheFontBackAndMeasuresAsItDraws)
{
    FormulaProbe tip;
    ASSERT_TRUE(tip.Create(CWnd::FromHandle(parentWindow())));
    MemoryCanvas canvas;
    // Each draw below must leave this very handle selected, whichever path the label takes.
    HGDIOBJ const own = canvas.currentFont();
    CRect const area(0, 0, 200, 60);

    // The line break straight after the marker makes this ordinary text, so the size must be that
    // of the whole string.
    ASSERT_TRUE(tip.showNow(L"[formula1]\nRx"));
    CSize const multiLine = tip.OnDrawLabel(&canvas.dc(), area, TRUE);
    EXPECT_EQ(canvas.currentFont(), own);
    CRect expected = area;
    CFont* const previous = canvas.dc().SelectObject(&GetGlobalData()->fontTooltip);
    // DT_CALCRECT draws nothing: it sets the rectangle to the text's width and returns the height.
    int const height = canvas.dc().DrawText(L"[formula1]\nRx", expected, DT_CALCRECT | DT_NOPREFIX);
    // Left selected, the tooltip font would be what the next draw finds and puts back, and the
    // comparison with the canvas's own font would fail.
    canvas.dc().SelectObject(previous);
    EXPECT_EQ(multiLine, CSize(expected.Width(), height)) << "ordinary text, marker included";
    tip.OnDrawLabel(&canvas.dc(), area, FALSE);
    EXPECT_EQ(canvas.currentFont(), own);

    ASSERT_TRUE(tip.showNow(L"[formula1]Rx"));
    CSize const formula = tip.OnDrawLabel(&canvas.dc(), area, TRUE);
    EXPECT_EQ(canvas.currentFont(), own);
    // Called directly, the formula drawing works with the font in the DC, so the tooltip font is
    // selected first.
    canvas.dc().SelectObject(&GetGlobalData()->fontTooltip);
    EXPECT_EQ(formula, tip.drawFormulaString(L"Rx", 1, canvas.dc(), area, TRUE));
    SelectObject(canvas.dc(), own);
    EXPECT_LT(formula.cx, canvas.dc().GetTextExtent(L"[formula1]").cx) << "the marker is not drawn";
    tip.OnDrawLabel(&canvas.dc(), area, FALSE);
    EXPECT_EQ(canvas.currentFont(), own);

    ASSERT_TRUE(tip.showNow(L"plain"));
    tip.OnDrawLabel(&canvas.dc(), area, TRUE);
    tip.OnDrawLabel(&canvas.dc(), area, FALSE);
    EXPECT_EQ(canvas.currentFont(), own);
}

TEST_F(FormulaToolTipTest, TheFormulaTooltipsIndexIsLowered)
{
    // Without SS_NOTIFY a static is transparent to hit tests, and the mouse would reach the dialog
    // instead.
    HWND const tool = createControl(L"Static", SS_NOTIFY, {20, 20, 140, 60}, 130);
    ToolTip tip;
    ASSERT_TRUE(tip.Create(CWnd::FromHandle(parentWindow())));
    CWnd toolWindow;
    ASSERT_TRUE(toolWindow.Attach(tool));
    ASSERT_TRUE(tip.AddTool(&toolWindow, L"[formula1]Rx"));
    tip.SetDelayTime(TTDT_INITIAL, 1);
    moveMouse(tool, {30, 20});
    moveMouse(tool, {32, 21});
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(tip.m_hWnd) != FALSE; }));

    ScreenCapture const screen(tip.m_hWnd);
    COLORREF const background = GetGlobalData()->clrInfoBk;
    constexpr int margin = 4; // inside the window's frame
    HDC const dc = GetDC(tip.m_hWnd);
    HGDIOBJ const old = SelectObject(dc, GetGlobalData()->fontTooltip.m_hObject);
    SIZE normal{};
    // The width of R splits the capture in two. If R is 8 wide, the letter is sought in columns 0
    // to 12 and the index from 12 on.
    GetTextExtentPoint32W(dc, L"R", 1, &normal);
    SelectObject(dc, old);
    ReleaseDC(tip.m_hWnd, dc);
    // The raised R may reach into the margin.
    RECT const base = screen.inkBounds(background, {0, 0, margin + normal.cx, screen.height()});
    RECT const index = screen.inkBounds(background, {margin + normal.cx, 0, screen.width(), screen.height()});
    ASSERT_GT(base.bottom, base.top) << "R is drawn";
    ASSERT_GT(index.bottom, index.top) << "x is drawn";
    // Screen coordinates grow downwards, so a greater bottom is lower.
    EXPECT_GT(index.bottom, base.bottom) << "the index stands lower";
    EXPECT_LT(base.top, index.top);
    EXPECT_LT(screen.width(), 2 * margin + 3 * normal.cx) << "the marker is not drawn";

    moveMouse(parentWindow(), {380, 280});
    // A CWnd destroys the window it still holds when it goes out of scope; detached, the window is
    // destroyed once, by the next line.
    toolWindow.Detach();
    DestroyWindow(tool);
}

} // namespace
} // namespace zuq::test
