#include "ControlsFixture.h"

#include "Ui/Controls/OwnerDrawControl.h"
#include "Ui/Dialog/Dialog.h"

namespace zuq::test
{
namespace
{

constexpr int placeholderId = 1005;

TEST_F(ControlsTest, AnOwnerDrawControlTakesThePlaceholdersPlace)
{
    HWND const placeholder = createControl(L"Static", 0, {20, 30, 120, 90}, placeholderId);
    dialog()->addDialogControl(zuq::platform::windows::WindowHandle(placeholder));
    auto control = std::make_shared<zuq::ui::OwnerDrawControl>();
    ASSERT_TRUE(control->createInPlaceOf(dialog(), placeholderId));
    EXPECT_FALSE(IsWindow(placeholder));
    HWND const hwnd = GetDlgItem(parentWindow(), placeholderId);
    ASSERT_NE(hwnd, nullptr);
    wchar_t name[32]{};
    GetClassNameW(hwnd, name, 32);
    EXPECT_STREQ(name, L"OwnerDrawControl");
    auto const placement = control->getInterface().getPlacement();
    EXPECT_EQ(placement.x, 20);
    EXPECT_EQ(placement.width, 100u);

    // Made hidden, as the placeholder's host shows it; with erasing on, the
    // background is the window colour.
    control->getInterface().show(true);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(pixelAt(hwnd, {10, 10}), GetSysColor(COLOR_WINDOW));
    control->detach(true);
}

TEST_F(ControlsTest, AFailedOwnerDrawCreationLetsTheControlGo)
{
    auto control = std::make_shared<zuq::ui::OwnerDrawControl>();
    std::weak_ptr<zuq::ui::OwnerDrawControl> const watch = control;
    expectAssert("Window not found");
    EXPECT_FALSE(control->createInPlaceOf(dialog(), 4242));
    expectAssert("Owner window not given");
    EXPECT_FALSE(control->createInPlaceOf(nullptr, placeholderId));
    control.reset();
    EXPECT_TRUE(watch.expired()) << "the control does not keep itself alive";
}

} // namespace
} // namespace zuq::test
