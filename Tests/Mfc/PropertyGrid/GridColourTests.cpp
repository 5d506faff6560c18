// The colour row: its swatch, its palette, its own change report, reset and
// refusal.
#include "GridFixture.h"

#include "Mfc/PropertyGrid/ColourPalettePopup.h"
#include "Mfc/PropertyGrid/PropertyGridColorProperty.h"

namespace zuq::test
{
namespace
{

constexpr COLORREF s_start = RGB(0, 0, 255);
constexpr COLORREF s_red = RGB(255, 0, 0);

class GridColourTest : public GridTest
{
protected:
    void addColourRow()
    {
        m_colour = new CMFCPropertyGridColorProperty(L"Colour", s_start);
        m_colour->EnableOtherButton(L"Other...");
        m_grid->AddProperty(m_colour);
        m_grid->SetCurSel(m_colour);
        focusWindow(gridWindow());
    }
    POINT swatchPoint() const
    {
        CRect const rect = m_colour->GetRect();
        return {m_grid->GetLeftColumnWidth() + 8, rect.top + rect.Height() / 2};
    }

    CMFCPropertyGridColorProperty* m_colour = nullptr;
};

} // namespace

TEST_F(GridColourTest, APaletteColourIsShownAndReportedOnce)
{
    addColourRow();
    EXPECT_EQ(pixelAt(gridWindow(), swatchPoint()), s_start);
    pressKey(VK_F4);
    ASSERT_TRUE(waitFor([&] { return m_colour->getPalette() != nullptr; }));
    CRect cell = m_colour->getPalette()->getCellRect(s_red);
    ASSERT_FALSE(cell.IsRectEmpty());
    POINT centre = cell.CenterPoint();
    ScreenToClient(gridWindow(), &centre);
    click(gridWindow(), centre);
    EXPECT_TRUE(waitFor([&] { return m_colour->getPalette() == nullptr; }));
    EXPECT_EQ(m_colour->GetColor(), s_red);
    EXPECT_EQ(m_listener->count, 1);
    EXPECT_TRUE(m_colour->IsModified());
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return m_colour->IsInPlaceEditing() == FALSE; }));
    EXPECT_EQ(m_listener->count, 1) << "ending the edit reports nothing more";
    EXPECT_EQ(pixelAt(gridWindow(), swatchPoint()), s_red);

    m_grid->ResetOriginalValues();
    EXPECT_EQ(m_colour->GetColor(), s_start);
    EXPECT_FALSE(m_colour->IsModified());
    EXPECT_EQ(pixelAt(gridWindow(), swatchPoint()), s_start);
}

TEST_F(GridColourTest, TypedHexTextIsAColourChoice)
{
    addColourRow();
    pressKey(VK_F2);
    ASSERT_TRUE(waitFor([&] { return m_colour->IsInPlaceEditing() != FALSE; }));
    EXPECT_EQ(focusText(), L"0000FF");
    typeText(L"FF0000");
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return m_colour->IsInPlaceEditing() == FALSE; }));
    EXPECT_EQ(m_colour->GetColor(), s_red);
    EXPECT_EQ(m_listener->count, 1);
}

TEST_F(GridColourTest, AReadOnlyOrDisabledRowOpensNoPalette)
{
    addColourRow();
    for (bool const disable : {false, true})
    {
        m_colour->AllowEdit(disable);
        m_colour->Enable(!disable);
        m_grid->SetCurSel(m_colour);
        focusWindow(gridWindow());
        pressKey(VK_F4);
        pumpMessages();
        EXPECT_EQ(m_colour->getPalette(), nullptr) << (disable ? "disabled" : "read-only");
        m_grid->EndEditItem(FALSE);
    }
    EXPECT_EQ(m_colour->GetColor(), s_start);
    EXPECT_EQ(m_listener->count, 0);
}

} // namespace zuq::test
