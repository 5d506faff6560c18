/*
 * Checks how an owner-drawn control comes into being and paints its background. Normally a
 * placeholder window is made and registered with the dialog, createInPlaceOf destroys it, and the
 * control's own window is then found under the same id with GetDlgItem. A dockable pane as parent
 * needs no placeholder, and a failed creation must leave no reference to the control behind. The
 * tests that create a window end with detach(true).
 */
#include "ControlsFixture.h"

#include "Core/Utility/ScopeGuard.h"
#include "Mfc/Window/BasePane.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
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
    // The placeholder is both a child window and a registered control of the dialog before it is
    // replaced; for an id with neither, creation in an ordinary dialog asserts "Window not found".
    dialog()->addDialogControl(zuq::platform::windows::WindowHandle(placeholder));
    auto control = std::make_shared<zuq::ui::OwnerDrawControl>();
    ASSERT_TRUE(control->createInPlaceOf(dialog(), placeholderId));
    EXPECT_FALSE(IsWindow(placeholder));
    // The placeholder is gone by now, so its id can only lead to the window that took its place.
    HWND const hwnd = GetDlgItem(parentWindow(), placeholderId);
    ASSERT_NE(hwnd, nullptr);
    wchar_t name[32]{};
    GetClassNameW(hwnd, name, 32);
    EXPECT_STREQ(name, L"OwnerDrawControl");
    auto const placement = control->getInterface().getPlacement();
    EXPECT_EQ(placement.x, 20);
    // The placeholder ran from x = 20 to 120, so the control takes over a width of 100.
    EXPECT_EQ(placement.width, 100u);

    // Made hidden, as the placeholder's host shows it; with erasing on, the
    // background is the window colour.
    control->getInterface().show(true);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(pixelAt(hwnd, {10, 10}), GetSysColor(COLOR_WINDOW));
    control->detach(true);
}

TEST_F(ControlsTest, AnOwnerDrawControlErasesInTheWindowColourOnlyWhenAsked)
{
    using namespace zuq::platform::windows;
    HWND const placeholder = createControl(L"Static", 0, {20, 30, 120, 90}, placeholderId);
    dialog()->addDialogControl(WindowHandle(placeholder));
    auto control = std::make_shared<zuq::ui::OwnerDrawControl>();
    ASSERT_TRUE(control->createInPlaceOf(dialog(), placeholderId));
    HWND const hwnd = GetDlgItem(parentWindow(), placeholderId);
    ASSERT_NE(hwnd, nullptr);

    {
        // The class's white background would look like the window colour: for
        // this test the class erases in green, so that default erasing shows.
        COLORREF const green = RGB(0, 200, 0);
        UniqueBrush const greenBrush(CreateSolidBrush(green));
        // This changes the brush for the whole window class, not just this window, and returns the
        // previous one for restoring.
        auto const classBrush =
            SetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(greenBrush.get()));
        // Declared after the green brush and therefore run before it is deleted, so the class
        // never refers to a deleted brush.
        zuq::ScopeGuard const restore(
            [&] { SetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND, static_cast<LONG_PTR>(classBrush)); });

        WindowDc const screen(nullptr);
        UniqueMemoryDc const memory(CreateCompatibleDC(screen.get()));
        UniqueBitmap const bitmap(CreateCompatibleBitmap(screen.get(), 100, 60));
        // Declared last so that it ends first: the bitmap leaves the DC before either of them is
        // deleted.
        DcSelection const selection(memory.get(), bitmap.get());
        auto const erase = [&]
        {
            RECT const all{0, 0, 100, 60};
            // Painted black before each erase, so that a colour left from the previous call cannot
            // pass for a new result.
            FillRect(memory.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            // Both ways of erasing answer 1, meaning that the background was erased. The pixel in
            // the middle tells them apart: green comes from the class brush, the window colour
            // from the control.
            auto const answer = SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.get()), 0);
            return std::pair{answer, GetPixel(memory.get(), 50, 30)};
        };
        control->setBackgroundErased(false);
        EXPECT_EQ(erase(), std::pair(LRESULT{1}, green)) << "left to default processing";
        control->setBackgroundErased(true);
        EXPECT_EQ(erase(), std::pair(LRESULT{1}, GetSysColor(COLOR_WINDOW)));
    } // the class has its own brush back while the window lives
    control->detach(true);
}

// A host's own dockable pane class.
class HostPane : public CBasePane
{
};

TEST_F(ControlsTest, ADockablePaneNeedsNoPlaceholder)
{
    HostPane pane;
    // Makes the fixture's window a pane in MFC's eyes. The guard below undoes this before the pane
    // object goes, so that the window outlives it.
    ASSERT_TRUE(pane.SubclassWindow(parentWindow()));
    zuq::ScopeGuard const unsubclass([&] { pane.UnsubclassWindow(); });
    auto control = std::make_shared<zuq::ui::OwnerDrawControl>();
    ASSERT_TRUE(control->createInPlaceOf(dialog(), 4242));
    HWND const hwnd = GetDlgItem(parentWindow(), 4242);
    ASSERT_NE(hwnd, nullptr);
    wchar_t name[32]{};
    GetClassNameW(hwnd, name, 32);
    EXPECT_STREQ(name, L"OwnerDrawControl");
    // There was no placeholder to take a place and size from, so the control starts empty at the
    // origin.
    EXPECT_EQ(control->getInterface().getPlacement(), zuq::ui::WindowPlacement{}) << "all zero";
    control->detach(true);
}

TEST_F(ControlsTest, AFailedOwnerDrawCreationLetsTheControlGo)
{
    auto control = std::make_shared<zuq::ui::OwnerDrawControl>();
    std::weak_ptr<zuq::ui::OwnerDrawControl> const watch = control;
    expectAssert("Window not found");
    // The same id that succeeded under a pane fails here, as the parent is an ordinary dialog
    // without such a control.
    EXPECT_FALSE(control->createInPlaceOf(dialog(), 4242));
    expectAssert("Owner window not given");
    EXPECT_FALSE(control->createInPlaceOf(nullptr, placeholderId));
    control.reset();
    EXPECT_TRUE(watch.expired()) << "the control does not keep itself alive";
}

} // namespace
} // namespace zuq::test
