/*
 * Exercises a link control in a live dialog window: tests feed it synthetic mouse and key input,
 * hand messages straight to the dialog callback, and count pixels to see which colour it was drawn
 * in. A test gets its link from createLink, the window below it from hwndOf and the MFC object
 * from mfcLink. The last two need an attached link, so the tests read through them before
 * detach(true) destroys the window. Event handlers added to the link count clicks, veto openings
 * and record focus changes.
 */
#include "ControlsFixture.h"

#include "Support/Screen.h"
#include "Support/ShellProbe.h"

#include "Core/String/String.h"
#include "Mfc/Controls/MfcButton.h"
#include "Mfc/VisualManager/GlobalData.h"
#include "Platform/Windows/Window/Controls/LinkControl/LinkControl.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Ui/Controls/LinkControl.h"

using zuq::platform::windows::DialogCallback;
using zuq::platform::windows::LinkControlImpl;
using zuq::platform::windows::LinkControlWindowHandle;
using zuq::platform::windows::WindowHandle;
using Flags = zuq::ui::details::WindowInterfaceFactory::CreationFlags;

namespace zuq::test
{
namespace
{

constexpr int s_linkId = 120;
constexpr zuq::ui::WindowPlacement s_linkPlace{10, 10, 160, 24};
// In the link's own client coordinates: the link is 24 pixels high, so y = 12 is its middle, and x
// = 6 lies near the start of the text.
POINT const s_onTheText{6, 12};
// In the parent's coordinates, well outside the link, which covers 10 to 170 across and 10 to 34
// down.
POINT const s_farAway{380, 280};

COLORREF toColorRef(zuq::attr::Colour const& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

class LinkTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        // Comes before the base set-up, so that MFC's global data, whose link colour the drawing
        // tests compare with, exists by the time the fixture is ready.
        GetGlobalData();
        ControlsTest::SetUp();
    }
    void TearDown() override
    {
        // The links are made at the same place in each test, so a cursor left on one could make
        // the next start out hovered. It has to move while the parent window still exists, hence
        // before the base tear-down.
        moveMouse(parentWindow(), s_farAway);
        ControlsTest::TearDown();
    }

    // A null parent means the fixture's own window. A failed creation is reported but does not end
    // the test, as a function that returns a value cannot use ASSERT; the text is then skipped,
    // because an unattached link has no interface to set it on.
    std::shared_ptr<zuq::ui::LinkControl> createLink(HWND parent = nullptr, int id = s_linkId)
    {
        auto link = std::make_shared<zuq::ui::LinkControl>();
        WindowHandle const parentHandle(parent != nullptr ? parent : parentWindow());
        EXPECT_TRUE(
            link->create(&parentHandle, "LinkControl", Flags::visible | Flags::tabStop, 0, s_linkPlace, id));
        if (link->isAttached())
            link->getInterface().setText("Open the link");
        return link;
    }
    static HWND hwndOf(zuq::ui::Window& window)
    {
        return WindowHandle::hWndFromHandle(window.getInterface().getWindowHandle());
    }
    // The cast to a reference throws std::bad_cast for another kind of window, and the link
    // pointer is dereferenced unchecked, so the window must be attached and still hold its link
    // object.
    static LinkControlImpl& mfcLink(zuq::ui::Window& window)
    {
        return *dynamic_cast<zuq::platform::windows::LinkControl&>(window.getInterface()).link();
    }
    static ScreenCapture shown(HWND hwnd)
    {
        // RDW_UPDATENOW paints before the call returns, so the capture shows the state set just
        // before it without pumping messages.
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return ScreenCapture(hwnd);
    }
};

TEST_F(LinkTest, TheCreatorMakesAnOwnerDrawnButtonOfTheLinkClass)
{
    auto link = createLink();
    ASSERT_TRUE(link->isAttached());
    HWND const hwnd = hwndOf(*link);
    EXPECT_EQ(WindowHandle(hwnd).getWindowClass(), zuq::ui::WindowClass::linkControl);
    // The button kinds are numbers in the low four bits, not separate flags: BS_OWNERDRAW is 0xB
    // and shares bits with other kinds. Hence the mask and the comparison for equality.
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_NE(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_EQ(GetDlgCtrlID(hwnd), s_linkId);
    EXPECT_TRUE(DialogCallback::boIsMessageToBeProcessedByMfcWindow(parentWindow(), s_linkId));

    link->setURLPrefix("https://");
    // Goes in as UTF-8 and must come back from MFC as UTF-16, where the two bytes of the u-umlaut
    // are the one unit 00FC.
    link->setURL("example.org/grün");
    EXPECT_EQ(mfcLink(*link).GetURLPrefix(), L"https://");
    EXPECT_EQ(mfcLink(*link).GetURL(), L"example.org/gr\u00fcn");
    // An owner-drawn button paints by sending WM_DRAWITEM to its parent, so a pixel in the link
    // colour shows that the dialog passed the drawing on to the link.
    EXPECT_GT(shown(hwnd).count(GetGlobalData()->clrHotLinkNormalText), 0) << "drawn through the dialog";
    link->detach(true);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(LinkTest, OtherOwnerDrawnButtonsAreNoLinks)
{
    // Has the same owner-drawn style as a link, so the style by itself must not be enough to be
    // taken for one.
    HWND const plain = createControl(L"Button", BS_OWNERDRAW, {10, 50, 100, 70}, 121);
    EXPECT_EQ(WindowHandle(plain).getWindowClass(), zuq::ui::WindowClass::other);
    EXPECT_FALSE(DialogCallback::boIsMessageToBeProcessedByMfcWindow(parentWindow(), 121));
    HWND const push = createControl(L"Button", BS_PUSHBUTTON, {10, 80, 100, 100}, 122);
    CMFCButton button;
    // MFC turns a subclassed push button into an owner-drawn one. The style is checked first,
    // since without that change the class check after it would prove nothing new.
    ASSERT_TRUE(button.SubclassWindow(push));
    EXPECT_EQ(GetWindowLongPtrW(push, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << "else a push button";
    EXPECT_EQ(WindowHandle(push).getWindowClass(), zuq::ui::WindowClass::other);
    // Lets go of the window first, so that the button object on the stack no longer holds a handle
    // when the window is destroyed.
    button.UnsubclassWindow();
    DestroyWindow(push);
    DestroyWindow(plain);
}

TEST_F(LinkTest, WithoutItsLinkObjectTheControlDoesNothing)
{
    // Neither this control nor the platform control below has a window yet: setting the address
    // must simply have no effect, and destroy must answer false.
    zuq::ui::LinkControl unattached;
    unattached.setURL("https://example.org");
    zuq::platform::windows::LinkControl control;
    control.setURL("https://example.org");
    EXPECT_FALSE(control.destroy());

    auto plainWindow = std::make_shared<zuq::ui::LinkControl>();
    HWND const button = createControl(L"Button", BS_PUSHBUTTON, {10, 50, 100, 70}, 123);
    std::shared_ptr<zuq::ui::Window> asWindow = plainWindow;
    // The expected message is announced before the call that raises it. A push button is not a
    // link window, so attach refuses it and the control stays unattached.
    expectAssert("Window handle isn't attached to a link control.");
    control.attach(WindowHandle(button), asWindow, false);
    EXPECT_FALSE(control.isAttached());
    DestroyWindow(button);

    auto handle = LinkControlImpl::pCreate(WS_CHILD | WS_VISIBLE, 10, 80, 100, 20, parentWindow(), 124);
    ASSERT_NE(handle, nullptr);
    HWND const hwnd = static_cast<WindowHandle&>(*handle).get();
    // From here on the handle still names the window but holds no link object. Together with the
    // plain Window passed to attach this raises both assertions, yet the control does become
    // attached.
    static_cast<LinkControlWindowHandle&>(*handle).takeLink();
    expectAssert("Window handle didn't hold a link control.");
    expectAssert("pWindow must be a zuq::ui::LinkControl.");
    auto other = std::make_shared<zuq::ui::Window>();
    control.attach(*handle, other, false);
    EXPECT_TRUE(control.isAttached());
    // With no link object destroy has nothing to work through and answers false; the detach that
    // follows still removes the window by another way.
    EXPECT_FALSE(control.destroy()) << "no link object to destroy the window";
    control.detach(true, {}, {});
    EXPECT_FALSE(IsWindow(hwnd)) << "the platform window destroyed it";

    expectAssert("Unable to create link control button.");
    // Windows creates no child window without a parent, so the creation fails and the caller gets
    // null after the assertion.
    EXPECT_EQ(LinkControlImpl::pCreate(WS_CHILD, 0, 0, 10, 10, nullptr, 125), nullptr);
}

TEST_F(LinkTest, TheLinkVetoedAndAccepted)
{
    ShellProbe const probe;
    if (!probe.isRegistered())
        GTEST_SKIP() << "no URL scheme can be registered for the probe";
    auto link = createLink();
    HWND const hwnd = hwndOf(*link);
    link->setURLPrefix(zuq::str::toUtf8(ShellProbe::prefix()));
    link->setURL("vetoed");
    int clicked = 0;
    int asked = 0;
    // The handler captures this by reference, so the one handler vetoes the first two openings and
    // accepts the third.
    bool allow = false;
    link->clickedEvent.add([&](auto&) { ++clicked; });
    link->openLinkEvent.add(
        [&](auto&)
        {
            ++asked;
            return allow;
        });

    click(hwnd, s_onTheText);
    ASSERT_TRUE(waitFor([&] { return asked == 1; }));
    // The space key goes to the window with the focus, so the link must have it before the key is
    // pressed. The key then counts as a click like the mouse's.
    ASSERT_TRUE(focusWindow(hwnd));
    pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return asked == 2; }));
    // A veto stops the opening, not the click: both vetoed attempts still raise clickedEvent.
    EXPECT_EQ(clicked, 2);
    EXPECT_FALSE(mfcLink(*link).m_bVisited) << "the shell opened nothing";

    allow = true;
    link->setURL("accepted");
    // Away from the first click: a second click there would be a double
    // click, which an owner-drawn button reports as BN_DOUBLECLICKED alone.
    click(hwnd, {s_onTheText.x + 30, s_onTheText.y});
    ASSERT_TRUE(waitFor([&] { return asked == 3; }));
    EXPECT_TRUE(mfcLink(*link).m_bVisited);
    // The address reaches the probe apart from the click itself, so this wait gets a far longer
    // limit than the others.
    ASSERT_TRUE(waitFor([&] { return !probe.openedAddresses().empty(); }, std::chrono::seconds(20)));
    // Exactly one address, the prefix joined to the URL, also proves that the two vetoed attempts
    // never reached the shell.
    EXPECT_EQ(probe.openedAddresses(), std::vector<std::string>{"zuqshellprobe:accepted"});
    link->detach(true);
}

TEST_F(LinkTest, FocusReachesTheLinkOnceEachWay)
{
    auto link = createLink();
    HWND const hwnd = hwndOf(*link);
    HWND const edit = createControl(L"Edit", WS_BORDER | WS_TABSTOP, {10, 60, 150, 84}, 126);
    std::vector<bool> changes;
    link->focusChangedEvent.add([&](auto&, bool gained) { changes.push_back(gained); });
    click(hwnd, s_onTheText);
    ASSERT_TRUE(waitFor([&] { return GetFocus() == hwnd; }));
    click(edit, {20, 10});
    ASSERT_TRUE(waitFor([&] { return GetFocus() == edit; }));
    // The whole sequence is compared, so a change reported twice, such as true, true, false, fails
    // as well as a missing one.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    link->detach(true);
    DestroyWindow(edit);
}

TEST_F(LinkTest, CustomColoursVisitedHoveredAndLeft)
{
    auto link = createLink();
    HWND const hwnd = hwndOf(*link);
    // Three different colours, so that counting exact matches tells which state the link was drawn
    // in.
    zuq::ui::LinkControl::Colours const colours{{0, 0, 255}, {255, 0, 0}, {0, 128, 0}};
    link->setColours(colours);
    link->setCustomColours(true);
    EXPECT_GT(shown(hwnd).count(toColorRef(colours.normal)), 0);

    // Set directly on the MFC object, which makes the link look visited without opening anything.
    mfcLink(*link).m_bVisited = TRUE;
    EXPECT_GT(shown(hwnd).count(toColorRef(colours.visited)), 0);
    moveMouse(hwnd, s_onTheText);
    ASSERT_TRUE(waitFor([&] { return mfcLink(*link).IsHighlighted() != FALSE; }));
    auto const hovered = shown(hwnd);
    EXPECT_GT(hovered.count(toColorRef(colours.hover)), 0) << "hovered wins over visited";
    // No visited pixel may remain while the link is hovered; once the cursor has left, that colour
    // must come back, so hovering does not clear the visited state.
    EXPECT_EQ(hovered.count(toColorRef(colours.visited)), 0);
    moveMouse(parentWindow(), s_farAway);
    ASSERT_TRUE(waitFor([&] { return mfcLink(*link).IsHighlighted() == FALSE; }));
    EXPECT_GT(shown(hwnd).count(toColorRef(colours.visited)), 0);
    link->detach(true);
}

TEST_F(LinkTest, TheDialogHandsTheLinkItsCommandsAndDrawing)
{
    auto link = createLink();
    HWND const hwnd = hwndOf(*link);
    int asked = 0;
    link->openLinkEvent.add(
        [&](auto&)
        {
            ++asked;
            return false;
        });
    // Calls the dialog's procedure directly, without a real click. The low word of wParam is the
    // control id and the high word the notification; BN_CLICKED is 0, so wParam is just 120. The
    // count below must be 1: a command handled both by the dialog and by the link would ask twice.
    EXPECT_EQ(DialogCallback::iDialogCb(parentWindow(), WM_COMMAND, MAKEWPARAM(s_linkId, BN_CLICKED),
                                        reinterpret_cast<LPARAM>(hwnd)),
              TRUE);
    EXPECT_EQ(asked, 1) << "one click";

    RECT const area{0, 0, 160, 24};
    HDC const screen = GetDC(nullptr);
    HDC const memory = CreateCompatibleDC(screen);
    // Made to match the screen and not the memory DC: a new memory DC holds a monochrome bitmap,
    // and a bitmap made to match that would lose the link colour.
    HBITMAP const bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
    HGDIOBJ const previous = SelectObject(memory, bitmap);
    // The item state is 0, neither focused, pressed nor disabled, so the link must draw in its
    // normal colour.
    DRAWITEMSTRUCT item{ODT_BUTTON, s_linkId, 0, ODA_DRAWENTIRE, 0, hwnd, memory, area, 0};
    EXPECT_EQ(
        DialogCallback::iDialogCb(parentWindow(), WM_DRAWITEM, s_linkId, reinterpret_cast<LPARAM>(&item)),
        TRUE);
    int normal = 0;
    for (int x = 0; x < area.right; ++x)
        for (int y = 0; y < area.bottom; ++y)
            normal += GetPixel(memory, x, y) == GetGlobalData()->clrHotLinkNormalText ? 1 : 0;
    EXPECT_GT(normal, 0);
    // The old bitmap goes back first, because a bitmap cannot be deleted while it is selected into
    // a DC.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    link->detach(true);
}

TEST_F(LinkTest, ALinkLetsItsControlGoAtDetachAndWithItsDialog)
{
    auto detached = createLink();
    // A weak pointer does not keep the link alive, so once the test's own reference is gone it
    // shows whether any other is left.
    std::weak_ptr<zuq::ui::LinkControl> const watchDetached = detached;
    detached->detach(true);
    detached.reset();
    EXPECT_TRUE(watchDetached.expired());

    // Stands in for a dialog of its own: destroying it also destroys its child windows, the link's
    // among them, without any call to detach.
    HWND const dialog = createControl(L"Static", 0, {0, 100, 300, 200}, 127);
    auto inDialog = createLink(dialog);
    std::weak_ptr<zuq::ui::LinkControl> const watchInDialog = inDialog;
    HWND const hwnd = hwndOf(*inDialog);
    DestroyWindow(dialog);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(inDialog->isAttached());
    inDialog.reset();
    EXPECT_TRUE(watchInDialog.expired()) << "freed with its dialog";
}

} // namespace
} // namespace zuq::test
