#include "PlatformFixture.h"

#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Ui/Dialog/Dialog.h"

using zuq::platform::windows::DialogControl;
using zuq::platform::windows::Window;
using zuq::platform::windows::WindowHandle;

namespace zuq::test
{
namespace
{

class WindowFontTest : public PlatformTest
{
protected:
    static LOGFONTW fontOf(HWND hwnd)
    {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof(font), &font);
        return font;
    }
};

TEST_F(WindowFontTest, SetFontMakesTheRequestedFontAtScreenResolution)
{
    HWND const hwnd = createChild(L"Static");
    auto ui = attachUi(hwnd);
    auto& window = dynamic_cast<Window&>(ui->getInterface());
    zuq::ui::FontParams params{"Liberation Sans", 4, 10, FW_BOLD, true, false, false};
    ASSERT_TRUE(window.setFont(params));
    LOGFONTW const font = fontOf(hwnd);
    HDC const dc = GetDC(hwnd);
    int const expectedHeight = MulDiv(10, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(hwnd, dc);
    EXPECT_EQ(font.lfHeight, expectedHeight);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_TRUE(font.lfItalic);
    EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(font.lfPitchAndFamily & 0xF0, FF_SWISS);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"Liberation Sans");

    expectAssert("Unknown font family id");
    params.family = 7;
    ASSERT_TRUE(window.setFont(params));
    EXPECT_EQ(fontOf(hwnd).lfPitchAndFamily & 0xF0, FF_DONTCARE);
}

TEST_F(WindowFontTest, ChildrenShareTheOwnersDefaultFontWhichOutlivesAReplacement)
{
    HWND const owner = createChild(L"Static", 0, 1, {0, 0, 300, 200});
    HWND const a =
        CreateWindowExW(0, L"Static", L"a", WS_CHILD, 0, 0, 10, 10, owner, nullptr, nullptr, nullptr);
    HWND const b =
        CreateWindowExW(0, L"Static", L"b", WS_CHILD, 0, 20, 10, 10, owner, nullptr, nullptr, nullptr);
    auto ownerUi = attachUi(owner);
    auto aUi = attachUi(a), bUi = attachUi(b);
    auto& ownerWindow = dynamic_cast<Window&>(ownerUi->getInterface());
    EXPECT_FALSE(ownerWindow.setChildWindowDefaultFont(aUi->getInterface())) << "answers false in every case";
    EXPECT_FALSE(ownerWindow.setChildWindowDefaultFont(bUi->getInterface()));
    auto const shared = reinterpret_cast<HFONT>(SendMessageW(a, WM_GETFONT, 0, 0));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(b, WM_GETFONT, 0, 0)), shared);
    EXPECT_EQ(std::wstring(fontOf(a).lfFaceName), L"Microsoft Sans Serif");

    // A new font for the owner must not pull the one its children draw with.
    ASSERT_TRUE(ownerWindow.setFont({"Liberation Serif", 2, 12, FW_NORMAL, false, false, false}));
    EXPECT_EQ(GetObjectType(shared), static_cast<DWORD>(OBJ_FONT));
    ownerUi->detach(true);
    EXPECT_EQ(GetObjectType(shared), 0u) << "freed with its owner";
}

// A host that scales fonts by a factor of its own.
class ScalingFactory : public TestFactory
{
public:
    double dCustomDPIScaleFactor() override { return 1.25; }
};

// A window that scales its font when it attaches, as the list and tree do.
class ScalingWindow : public DialogControl<Window>
{
public:
    explicit ScalingWindow(bool enlarged)
        : m_enlarged(enlarged)
    {
    }
    bool needsEnlargedFont() const override { return m_enlarged; }
    void adjustFontSize() { vFontSizeAdjust(); }

private:
    bool m_enlarged;
};

TEST_F(WindowFontTest, ACustomScaleFactorScalesTheFontAndEnlargesItForWindowsThatAsk)
{
    zuq::platform::windows::UniqueFont const original(
        CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Liberation Sans"));
    auto scaledFontOf = [&](bool enlarged)
    {
        HWND const hwnd = createChild(L"Static");
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(original.get()), FALSE);
        auto ui = std::make_shared<zuq::ui::Window>();
        ui->setInterface(std::make_unique<ScalingWindow>(enlarged));
        attachUi(hwnd, true, ui);
        dynamic_cast<ScalingWindow&>(ui->getInterface()).adjustFontSize();
        LONG const height = fontOf(hwnd).lfHeight;
        ui->detach(true);
        return height;
    };
    // With the factor 1 nothing changes.
    EXPECT_EQ(scaledFontOf(false), -12);

    ScalingFactory scaling;
    zuq::ui::details::WindowInterfaceFactory::setCurrent(&scaling);
    ScopeGuard const restore([this] { zuq::ui::details::WindowInterfaceFactory::setCurrent(&factory()); });
    EXPECT_EQ(scaledFontOf(false), -15);
    EXPECT_EQ(scaledFontOf(true), -16) << "one unit larger again";
}

TEST_F(WindowFontTest, DetachedWindowsMakeNoFont)
{
    DialogControl<Window> window;
    expectAssert("Not attached to a window");
    EXPECT_FALSE(window.setFont({}));
}

TEST_F(WindowFontTest, ToolTipsNeedAnOwnerDialogAndShareItsControl)
{
    auto lonely = attachUi(createChild(L"Static", 0, 5));
    expectAssert("Tooltips are only provided for dialog children controls.");
    EXPECT_FALSE(lonely->getInterface().enableToolTips());

    // A dialog-like owner: a plain platform window under a user-interface dialog.
    HWND const ownerHwnd = createChild(L"Static", 0, 1, {0, 0, 300, 200});
    auto owner = std::make_shared<zuq::ui::Dialog>();
    owner->setInterface(std::make_unique<DialogControl<Window>>());
    expectAssert("*this* isn't compatible with WINDOWCLASS.");
    attachUi(ownerHwnd, false, owner);
    HWND const a =
        CreateWindowExW(0, L"Static", L"a", WS_CHILD, 0, 0, 10, 10, ownerHwnd, nullptr, nullptr, nullptr);
    HWND const b =
        CreateWindowExW(0, L"Static", L"b", WS_CHILD, 0, 20, 10, 10, ownerHwnd, nullptr, nullptr, nullptr);
    auto aUi = attachUi(a), bUi = attachUi(b);
    aUi->setOwner(owner);
    bUi->setOwner(owner);
    aUi->toolTipTextEvent.add([](auto&) { return std::string("Hello \xE2\x82\xAC"); });
    EXPECT_TRUE(aUi->getInterface().enableToolTips());
    EXPECT_TRUE(bUi->getInterface().enableToolTips());
    auto& ownerWindow = dynamic_cast<Window&>(owner->getInterface());
    ASSERT_NE(ownerWindow.toolTipWindow(), nullptr);
    EXPECT_EQ(SendMessageW(ownerWindow.toolTipWindow(), TTM_GETTOOLCOUNT, 0, 0), 2);

    NMTTDISPINFOW info{};
    info.hdr.code = TTN_GETDISPINFOW;
    info.hdr.hwndFrom = ownerWindow.toolTipWindow();
    wchar_t const* const original = L"unchanged";
    info.lpszText = const_cast<wchar_t*>(original);
    EXPECT_EQ(SendMessageW(a, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info)), 1);
    EXPECT_EQ(std::wstring(info.lpszText), L"Hello \u20ac");
    info.lpszText = const_cast<wchar_t*>(original);
    SendMessageW(b, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.lpszText, original) << "an empty tooltip text leaves the request as it was";

    // Detached and attached again, the owner makes a tooltip control of its own.
    HWND const firstToolTip = ownerWindow.toolTipWindow();
    owner->detach(false);
    EXPECT_EQ(ownerWindow.toolTipWindow(), nullptr);
    DestroyWindow(firstToolTip);
    expectAssert("*this* isn't compatible with WINDOWCLASS.");
    owner->attach(WindowHandle(ownerHwnd), false);
    EXPECT_TRUE(aUi->getInterface().enableToolTips());
    ASSERT_NE(ownerWindow.toolTipWindow(), nullptr);
    EXPECT_NE(ownerWindow.toolTipWindow(), firstToolTip);
    EXPECT_EQ(SendMessageW(ownerWindow.toolTipWindow(), TTM_GETTOOLCOUNT, 0, 0), 1);
}

} // namespace
} // namespace zuq::test
