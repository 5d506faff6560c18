#include "Support/TestHost.h"
#include "Canvas.h"

#include "Mfc/VisualManager/GlobalData.h"
#include "Mfc/Window/Wnd.h"
#include "Mfc/VisualManager/ToolBarComboBoxButton.h"
#include "Mfc/VisualManager/VisualManager.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <set>

namespace zuq::test
{
namespace
{

constexpr std::uint32_t s_white = 0xFFFFFF;
constexpr int s_boxSize = 16;

struct CheckCase
{
    char const* name;
    int state;
    BOOL enabled;
    int themedState; // the visual style's own state of the part
};
constexpr CheckCase s_checkCases[] = {
    {"unchecked", CMFCVisualManager::checkUnchecked, TRUE, CBS_UNCHECKEDNORMAL},
    {"checked", CMFCVisualManager::checkChecked, TRUE, CBS_CHECKEDNORMAL},
    {"indeterminate", CMFCVisualManager::checkIndeterminate, TRUE, CBS_MIXEDNORMAL},
    {"disabled unchecked", CMFCVisualManager::checkUnchecked, FALSE, CBS_UNCHECKEDDISABLED},
    {"disabled checked", CMFCVisualManager::checkChecked, FALSE, CBS_CHECKEDDISABLED},
};
constexpr int s_dropButtonStates[] = {CBXS_NORMAL, CBXS_DISABLED};
constexpr std::size_t s_enabledCheckCases = 3;

bool themeIsOpen()
{
    HTHEME const theme = OpenThemeData(nullptr, L"BUTTON");
    if (theme != nullptr)
        CloseThemeData(theme);
    return theme != nullptr;
}

class VisualManagerPainting : public HostTest
{
protected:
    void SetUp() override
    {
        m_themeProperties = GetThemeAppProperties();
        // A first paint may fill the theme's own caches; they are not ours.
        paintEveryCase();
        HostTest::SetUp();
    }
    void TearDown() override
    {
        HostTest::TearDown();
        SetThemeAppProperties(m_themeProperties);
    }

    // Each check-box case and the two drop buttons, painted on white into a
    // memory bitmap, or into `window` and read back from it.
    std::vector<std::vector<std::uint32_t>> paintEveryCase(HWND window = nullptr)
    {
        std::vector<std::vector<std::uint32_t>> images;
        CMFCVisualManager* const manager = CMFCVisualManager::GetInstance();
        auto paint = [&](int height, auto draw, auto const& what)
        {
            Canvas canvas(s_boxSize, height);
            if (window == nullptr)
            {
                draw(canvas.dc(), canvas.rect());
            }
            else
            {
                CClientDC windowDc(CWnd::FromHandle(window));
                CRect const rect = canvas.rect();
                windowDc.FillSolidRect(&rect, RGB(255, 255, 255));
                draw(windowDc, rect);
                canvas.dc().BitBlt(0, 0, rect.Width(), rect.Height(), &windowDc, 0, 0, SRCCOPY);
            }
            EXPECT_GT(canvas.countDifferentFrom(s_white), 0) << what << ": nothing was drawn";
            images.push_back(canvas.pixels());
        };
        for (CheckCase const& check : s_checkCases)
            paint(
                s_boxSize, [&](CDC& dc, CRect rect)
                { manager->OnDrawCheckBox(&dc, rect, FALSE, check.state, check.enabled); }, check.name);
        for (BOOL disabled : {FALSE, TRUE})
        {
            CMFCToolBarComboBoxButton button;
            paint(
                20, [&](CDC& dc, CRect rect)
                { manager->OnDrawComboDropButton(&dc, rect, disabled, FALSE, FALSE, &button); },
                disabled ? "disabled drop button" : "drop button");
        }
        return images;
    }

    static std::size_t countDistinct(std::vector<std::vector<std::uint32_t>> const& images)
    {
        return std::set<std::vector<std::uint32_t>>(images.begin(), images.end()).size();
    }

    // What the visual style itself paints for `part` in `state`.
    static std::vector<std::uint32_t> paintThemePart(wchar_t const* themeClass, int part, int state,
                                                     int height)
    {
        Canvas canvas(s_boxSize, height);
        HTHEME const theme = OpenThemeData(nullptr, themeClass);
        CRect const rect = canvas.rect();
        EXPECT_EQ(DrawThemeBackground(theme, canvas.dc(), part, state, &rect, nullptr), S_OK);
        CloseThemeData(theme);
        return canvas.pixels();
    }

    DWORD m_themeProperties = 0;
};

TEST_F(VisualManagerPainting, ThemedCheckBoxesAndDropButtonsDifferPerState)
{
    if (!themeIsOpen())
        GTEST_SKIP() << "no visual style is active here, so nothing is painted themed";
    auto const images = paintEveryCase();
    std::size_t index = 0;
    for (CheckCase const& check : s_checkCases)
        EXPECT_EQ(images[index++], paintThemePart(L"BUTTON", BP_CHECKBOX, check.themedState, s_boxSize))
            << check.name;
    for (int state : s_dropButtonStates)
        EXPECT_EQ(images[index++], paintThemePart(L"COMBOBOX", CP_DROPDOWNBUTTON, state, 20)) << state;
    // The visual style may give a disabled box the look of an enabled one.
    std::vector<std::vector<std::uint32_t>> enabledChecks(images.begin(),
                                                          images.begin() + s_enabledCheckCases);
    EXPECT_EQ(countDistinct(enabledChecks), s_enabledCheckCases) << "each check state has its own look";
    EXPECT_NE(images[images.size() - 2], images.back()) << "a disabled drop button looks different";
}

TEST_F(VisualManagerPainting, ClassicCheckBoxesAndDropButtonsDifferPerState)
{
    // A window whose visual style is switched off paints classic.
    HWND const plain = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, s_boxSize, 20,
                                       hostWindow(), nullptr, nullptr, nullptr);
    SetWindowTheme(plain, L"", L"");
    HTHEME const theme = OpenThemeData(plain, L"BUTTON");
    if (theme != nullptr)
    {
        CloseThemeData(theme);
        DestroyWindow(plain);
        GTEST_SKIP() << "the visual style cannot be switched off for a window here";
    }
    auto const images = paintEveryCase(plain);
    EXPECT_EQ(countDistinct(images), images.size()) << "each state has its own look";
    DestroyWindow(plain);
}

TEST_F(VisualManagerPainting, ExtendedCheckBoxDrawsWhatTheShortFormDraws)
{
    CMFCVisualManager* const manager = CMFCVisualManager::GetInstance();
    Canvas shortForm(s_boxSize, s_boxSize);
    Canvas extended(s_boxSize, s_boxSize);
    manager->OnDrawCheckBox(&shortForm.dc(), shortForm.rect(), TRUE, CMFCVisualManager::checkIndeterminate,
                            TRUE, TRUE);
    manager->OnDrawCheckBoxEx(&extended.dc(), extended.rect(), CMFCVisualManager::checkIndeterminate, TRUE,
                              TRUE, TRUE);
    EXPECT_GT(extended.countDifferentFrom(s_white), 0);
    EXPECT_EQ(extended.pixels(), shortForm.pixels());
    manager->OnDrawCheckBox(nullptr, shortForm.rect(), FALSE, CMFCVisualManager::checkChecked, TRUE);
}

TEST(VisualManagerGlobals, OneInstanceAndTheSystemsFontsAndColours)
{
    EXPECT_EQ(CMFCVisualManager::GetInstance(), CMFCVisualManager::GetInstance());
    CGlobalData* const data = GetGlobalData();
    ASSERT_EQ(data, GetGlobalData());
    EXPECT_EQ(data->clrWindowText, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(data->clrBtnFace, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(data->clrHilite, GetSysColor(COLOR_HIGHLIGHT));
    LOGFONTW font{};
    ASSERT_GT(data->fontRegular.GetLogFont(&font), 0);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0));
    EXPECT_EQ(font.lfHeight, metrics.lfMessageFont.lfHeight);
    EXPECT_STREQ(font.lfFaceName, metrics.lfMessageFont.lfFaceName);
}

} // namespace
} // namespace zuq::test
