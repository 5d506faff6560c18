/*
 * Checks who deletes a GDI handle and what the wrappers answer for it. Ownership is tested by
 * counting GDI objects around a scope, or by asking the system about a handle after its wrapper
 * has gone. The DC tests compare the wrappers with direct Win32 calls on the same handle. The last
 * test needs no window and only checks rectangle arithmetic.
 */
#include "Support/TestHost.h"
#include "Canvas.h"

#include "Mfc/Gdi/Dc.h"
#include "Mfc/Gdi/GdiObject.h"
#include "Mfc/Gdi/ScreenDc.h"
#include "Mfc/Window/Wnd.h"

namespace zuq::test
{
namespace
{

using GdiWrappers = HostTest;

TEST_F(GdiWrappers, ObjectsOwnWhatTheyCreateOrAttachAndNothingElse)
{
    int const before = countGdiObjects();
    {
        CPen pen(PS_SOLID, 0, RGB(1, 2, 3));
        CBrush brush(RGB(4, 5, 6));
        EXPECT_EQ(countGdiObjects(), before + 2);
        // The count stays at before + 2, which holds only if the first brush is deleted when the
        // second is made.
        EXPECT_TRUE(brush.CreateSolidBrush(RGB(7, 8, 9))) << "a new brush replaces the old one";
        EXPECT_EQ(countGdiObjects(), before + 2);
    }
    EXPECT_EQ(countGdiObjects(), before);

    HBRUSH const kept = CreateSolidBrush(RGB(10, 11, 12));
    {
        CBrush brush;
        ASSERT_TRUE(brush.Attach(kept));
        EXPECT_FALSE(brush.Attach(kept)) << "one handle at a time";
        // Detach hands the handle back to the test, so the end of this scope must leave it alive.
        EXPECT_EQ(brush.Detach(), kept);
    }
    // GetObjectType answers 0 for a handle that is no longer valid.
    EXPECT_NE(GetObjectType(kept), 0u) << "a detached handle is not deleted";
    CBrush* const temporary = CBrush::FromHandle(kept);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(CBrush::FromHandle(kept), temporary);
    EXPECT_EQ(static_cast<HBRUSH>(*temporary), kept);
    // The wrapper from FromHandle does not own the handle, so the test deletes it, after the last
    // use of that wrapper.
    DeleteObject(kept);
}

TEST_F(GdiWrappers, SelectionAnswersTheObjectItReplacedSoThatItCanBeRestored)
{
    Canvas canvas(8, 8);
    HGDIOBJ const originalPen = GetCurrentObject(canvas.dc(), OBJ_PEN);
    HGDIOBJ const originalFont = GetCurrentObject(canvas.dc(), OBJ_FONT);
    // The pen is declared after the canvas and so is destroyed before it; it must be out of the DC
    // by then, which the restoring calls below see to.
    CPen pen(PS_SOLID, 0, RGB(255, 0, 0));
    CPen* const oldPen = canvas.dc().SelectObject(&pen);
    ASSERT_NE(oldPen, nullptr);
    EXPECT_EQ(oldPen->m_hObject, originalPen);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen.m_hObject);

    LOGFONTW logFont{};
    // A negative height asks for the character height, without the internal leading.
    logFont.lfHeight = -12;
    wcscpy_s(logFont.lfFaceName, L"Liberation Sans");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    LOGFONTW readBack{};
    EXPECT_EQ(font.GetLogFont(&readBack), static_cast<int>(sizeof(LOGFONTW)));
    EXPECT_EQ(readBack.lfHeight, -12);
    CFont* const oldFont = canvas.dc().SelectObject(&font);
    ASSERT_NE(oldFont, nullptr);

    POINT const line[] = {{0, 3}, {8, 3}};
    canvas.dc().Polyline(line, 2);
    // Index 3 * 8 + 4 = 28 is column 4 of row 3 in a bitmap 8 pixels wide, the middle of the line.
    EXPECT_EQ(canvas.pixels()[3 * 8 + 4], 0xFF0000u) << "drawn with the selected pen";

    canvas.dc().SelectObject(oldPen);
    canvas.dc().SelectObject(oldFont);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), originalPen);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_FONT), originalFont);
    EXPECT_EQ(canvas.dc().SelectObject(static_cast<CPen*>(nullptr)), nullptr);
}

TEST_F(GdiWrappers, FromHandleWrapsADcWithoutOwningIt)
{
    HDC const screen = GetDC(nullptr);
    CDC* const dc = CDC::FromHandle(screen);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->GetSafeHdc(), screen);
    EXPECT_EQ(CDC::FromHandle(screen), dc);
    EXPECT_EQ(CDC::FromHandle(nullptr), nullptr);
    COLORREF const previous = dc->SetTextColor(RGB(1, 2, 3));
    EXPECT_EQ(dc->GetTextColor(), RGB(1, 2, 3));
    dc->SetTextColor(previous);
    // The wrapper does not release the screen DC, so the test does.
    ReleaseDC(nullptr, screen);
}

TEST_F(GdiWrappers, ClientDcOfAWindowIsReleasedWithTheObject)
{
    CWnd* const host = CWnd::FromHandle(hostWindow());
    CClientDC dc(host);
    EXPECT_EQ(WindowFromDC(dc.GetSafeHdc()), hostWindow());
    TEXTMETRICW metrics{};
    EXPECT_TRUE(dc.GetTextMetrics(&metrics));
    EXPECT_GT(dc.GetTextExtent(L"Zuq").cx, 0);
    CRect box(0, 0, 200, 0);
    // DT_CALCRECT measures without drawing, and for a single line the returned height is that of
    // the font.
    EXPECT_EQ(dc.DrawText(L"Zuq", &box, DT_CALCRECT | DT_SINGLELINE), metrics.tmHeight);
}

TEST_F(GdiWrappers, ScreenDcIsReleasedWithTheObjectAndGivesTheScreenDpi)
{
    HDC held = nullptr;
    {
        zuq::mfc::ScreenDc const screen;
        held = screen.GetSafeHdc();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(GetDeviceCaps(held, TECHNOLOGY), DT_RASDISPLAY);
        EXPECT_EQ(zuq::mfc::screenDpi(), GetDeviceCaps(held, LOGPIXELSX));
    }
    // ReleaseDC answers 0 when it released nothing, as for a DC given back earlier.
    EXPECT_EQ(ReleaseDC(nullptr, held), 0) << "the object released its DC already";
}

TEST(GdiGeometry, RectanglesFollowGdiEdges)
{
    CRect rect(10, 20, 40, 30);
    EXPECT_EQ(rect.Width(), 30);
    EXPECT_EQ(rect.Height(), 10);
    EXPECT_TRUE(rect.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(rect.PtInRect(CPoint(40, 25))) << "the right edge lies outside";
    // Each side moves inwards: 10 + 2, 20 + 3, 40 - 2 and 30 - 3 give (12, 23, 38, 27), which is
    // 26 by 4.
    rect.DeflateRect(2, 3);
    EXPECT_EQ(rect, CRect(12, 23, 38, 27));
    rect.OffsetRect(-12, -23);
    EXPECT_EQ(rect.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(rect.Size(), CSize(26, 4));
    // No width is enough to be empty, even with a height of 4.
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    EXPECT_EQ(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6));
}

} // namespace
} // namespace zuq::test
