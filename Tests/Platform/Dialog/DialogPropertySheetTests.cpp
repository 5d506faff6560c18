// A property sheet with one page on the exported dialog procedure: Apply
// and Cancel reach the page's dialog once each, and a refused cancel keeps
// the sheet open.
#include "DialogFixture.h"

#include "DialogResources.h"

#include <prsht.h>

namespace zuq::test
{
namespace
{

// The property sheet's own Apply button.
constexpr int s_applyButtonId = 0x3021;

class PropertySheetTest : public DialogTest
{
protected:
    // A modeless sheet of one page; the page's user-interface dialog is
    // attached once the page exists.
    HWND createSheet()
    {
        m_sheet = createPropertySheet(hostWindow());
        if (m_sheet == nullptr)
            return nullptr;
        m_page = PropSheet_GetCurrentPageHwnd(m_sheet);
        adopt(m_page);
        waitFor([this] { return IsWindowVisible(m_sheet) != FALSE; });
        return m_sheet;
    }
    void TearDown() override
    {
        if (m_sheet != nullptr && IsWindow(m_sheet))
            DestroyWindow(m_sheet);
        DialogTest::TearDown();
    }
    // A modeless sheet is closed by its owner once it has no current page.
    bool isClosing() const { return PropSheet_GetCurrentPageHwnd(m_sheet) == nullptr; }

    HWND m_sheet = nullptr;
    HWND m_page = nullptr;
};

TEST_F(PropertySheetTest, ApplyReachesThePageOnce)
{
    ASSERT_NE(createSheet(), nullptr);
    int applied = 0;
    uiDialog(m_page).applyEvent.add([&](auto&) { return ++applied, true; });
    PropSheet_Changed(m_sheet, m_page);
    ASSERT_NE(IsWindowEnabled(GetDlgItem(m_sheet, s_applyButtonId)), FALSE);

    clickControl(m_sheet, s_applyButtonId);
    EXPECT_TRUE(waitFor([&] { return applied == 1; }));
    waitFor([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(isClosing());
}

TEST_F(PropertySheetTest, RefusedCancelKeepsTheSheetOpenAndAcceptedCancelClosesIt)
{
    ASSERT_NE(createSheet(), nullptr);
    int asked = 0;
    bool allow = false;
    uiDialog(m_page).queryCancelEvent.add([&](auto&) { return ++asked, allow; });

    clickControl(m_sheet, IDCANCEL);
    ASSERT_TRUE(waitFor([&] { return asked == 1; }));
    waitFor([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(isClosing());

    allow = true;
    clickControl(m_sheet, IDCANCEL);
    EXPECT_TRUE(waitFor([&] { return asked == 2 && isClosing(); }));
}

} // namespace
} // namespace zuq::test
