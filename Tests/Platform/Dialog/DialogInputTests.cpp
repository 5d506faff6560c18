// Real mouse and key input on dialogs that run on the exported dialog
// procedure: each reaches its handler once, and a handler may close its
// dialog or throw without harm.
#include "DialogFixture.h"

#include "DialogResources.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Ui/Controls/SpinControl.h"
#include "Ui/Window/ChildWindowManager.h"
#include "Ui/Controls/Button.h"

#include <stdexcept>

namespace zuq::test
{
namespace
{

using zuq::ui::MouseButtonEvent;
using zuq::ui::Position;

template<typename Event, typename Handler> void onEvent(Event& event, Handler handler)
{
    event.add([handler](auto&, auto... args) { return handler(args...); });
}

TEST_F(DialogTest, ButtonsOkAndCancelReachTheirHandlerOnce)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    auto& ui = uiDialog(dialog);
    int pressed = 0, ok = 0, cancelled = 0;
    auto press = ui.findControl<zuq::ui::Button>(IDC_PRESS);
    ASSERT_NE(press, nullptr);
    onEvent(press->clickedEvent, [&] { ++pressed; });
    onEvent(ui.okEvent, [&](bool fromProgram) { ok += fromProgram ? 100 : 1; });
    onEvent(ui.cancelEvent, [&](bool fromProgram) { cancelled += fromProgram ? 100 : 1; });

    struct Case
    {
        int id;
        int& count;
    };
    for (Case const c : {Case{IDC_PRESS, pressed}, Case{IDOK, ok}, Case{IDCANCEL, cancelled}})
    {
        clickControl(dialog, c.id);
        EXPECT_TRUE(waitFor([&] { return c.count == 1; })) << c.id;
    }
    waitFor([] { return false; }, std::chrono::milliseconds(100)); // nothing more arrives
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(DialogTest, KeysReachTheDialogOnce)
{
    HWND const dialog = createDialog(IDD_PLAIN);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(focusWindow(dialog)) << "the dialog cannot take the focus";
    std::vector<unsigned> down, up;
    onEvent(uiDialog(dialog).keyDownEvent, [&](unsigned key) { return down.push_back(key), true; });
    onEvent(uiDialog(dialog).keyUpEvent, [&](unsigned key) { return up.push_back(key), true; });

    pressKey('K');
    EXPECT_TRUE(waitFor([&] { return !up.empty(); }));
    EXPECT_EQ(down, std::vector<unsigned>{'K'});
    EXPECT_EQ(up, std::vector<unsigned>{'K'});
}

TEST_F(DialogTest, MouseButtonsOnTheDialogReachItOnceInClientCoordinates)
{
    HWND const dialog = createDialog(IDD_PLAIN);
    ASSERT_NE(dialog, nullptr);
    std::vector<std::pair<MouseButtonEvent, Position>> events;
    onEvent(uiDialog(dialog).mouseButtonEvent, [&](MouseButtonEvent event, unsigned, Position position)
            { return events.emplace_back(event, position), true; });

    POINT const client{100, 60}; // below the static text
    click(dialog, client);
    ASSERT_TRUE(waitFor([&] { return events.size() == 1; }));
    click(dialog, client, MouseButton::right);
    ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
    waitFor([] { return false; }, std::chrono::milliseconds(100));

    // Left down and right up are not routed.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, MouseButtonEvent::leftUp);
    EXPECT_EQ(events[1].first, MouseButtonEvent::rightDown);
    EXPECT_EQ(events[0].second, (Position{client.x, client.y}));
}

// A disabled child gets no mouse input of its own: a double click on a
// disabled list control reaches the dialog, which hands it to the list.
TEST_F(DialogTest, DoubleClickOnADisabledListControlReachesTheList)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    HWND const view = GetDlgItem(dialog, IDC_LISTVIEW);
    std::vector<std::pair<MouseButtonEvent, Position>> listEvents, dialogEvents;
    onEvent(uiDialog(dialog).findControlWindow(IDC_LISTVIEW)->mouseButtonEvent,
            [&](MouseButtonEvent event, unsigned, Position position)
            { return listEvents.emplace_back(event, position), true; });
    onEvent(uiDialog(dialog).mouseButtonEvent, [&](MouseButtonEvent event, unsigned, Position position)
            { return dialogEvents.emplace_back(event, position), true; });

    EnableWindow(view, FALSE);
    POINT const point{20, 20};
    doubleClick(view, point);
    ASSERT_TRUE(waitFor([&] { return listEvents.size() == 3; }));
    // The button releases over the list are the list's too; none reaches the dialog.
    Position const at{point.x, point.y};
    EXPECT_EQ(listEvents,
              (std::vector<std::pair<MouseButtonEvent, Position>>{{MouseButtonEvent::leftUp, at},
                                                                  {MouseButtonEvent::leftDoubleClick, at},
                                                                  {MouseButtonEvent::leftUp, at}}));
    EXPECT_TRUE(dialogEvents.empty());
}

TEST_F(DialogTest, MoveLeftOfTheScreenArrivesAsANegativePosition)
{
    HWND const dialog = createDialog(IDD_PLAIN);
    ASSERT_NE(dialog, nullptr);
    std::vector<Position> moves;
    onEvent(uiDialog(dialog).moveEvent, [&](Position position) { moves.push_back(position); });

    SetWindowPos(dialog, nullptr, -30, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(moves.size(), 1u);
    POINT origin{};
    ClientToScreen(dialog, &origin);
    EXPECT_LT(moves[0].x, 0);
    EXPECT_EQ(moves[0], (Position{origin.x, origin.y}));
}

TEST_F(DialogTest, ClickedThreeStateCheckBoxBecomesTwoState)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    HWND const box = GetDlgItem(dialog, IDC_TRISTATE);
    ASSERT_EQ(GetWindowLongPtrW(box, GWL_STYLE) & BS_TYPEMASK, BS_AUTO3STATE);
    clickControl(dialog, IDC_TRISTATE);
    EXPECT_TRUE(
        waitFor([box] { return (GetWindowLongPtrW(box, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX; }));
}

TEST_F(DialogTest, DialogClosedFromItsOwnHandlerHarmsNothing)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    auto press = uiDialog(dialog).findControl<zuq::ui::Button>(IDC_PRESS);
    bool destroyed = false;
    onEvent(uiDialog(dialog).destroyedEvent, [&] { destroyed = true; });
    onEvent(press->clickedEvent, [dialog] { DestroyWindow(dialog); });

    clickControl(dialog, IDC_PRESS);
    ASSERT_TRUE(waitFor([dialog] { return IsWindow(dialog) == FALSE; }));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(uiDialog(dialog).isAttached());
    EXPECT_FALSE(press->isAttached());
}

TEST_F(DialogTest, ThrowingHandlerIsReportedAndTheDialogGoesOn)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    auto press = uiDialog(dialog).findControl<zuq::ui::Button>(IDC_PRESS);
    int calls = 0;
    onEvent(press->clickedEvent,
            [&]
            {
                if (++calls == 1)
                    throw std::runtime_error("handler failed");
            });
    expectAssert("Exception stopped at a Windows boundary: handler failed");

    clickControl(dialog, IDC_PRESS);
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    clickControl(dialog, IDC_PRESS);
    EXPECT_TRUE(waitFor([&] { return calls == 2; }));
    EXPECT_TRUE(uiDialog(dialog).isAttached());
}

// While a modal dialog runs, mouse buttons of windows outside it are
// dropped; its own controls work.
TEST_F(DialogTest, ModalDialogBlocksWindowsOutsideIt)
{
    // A window of its own, not the dialog's owner, which the modal loop
    // disables anyway.
    HWND const outsideWindow =
        CreateWindowExW(0, L"Static", L"Outside", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 700, 600, 120, 60,
                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    auto outside = std::make_shared<zuq::ui::Window>();
    outside->attach(zuq::platform::windows::WindowHandle(outsideWindow), true);
    ASSERT_TRUE(outside->isAttached());
    int outsideButtons = 0;
    onEvent(outside->mouseButtonEvent,
            [&](MouseButtonEvent, unsigned, Position) { return ++outsideButtons, true; });

    int pressed = 0, outsideWhileModal = -1;
    INT_PTR const result =
        runModal(hostWindow(),
                 [&](HWND dialog)
                 {
                     uiDialog(dialog).findControl<zuq::ui::Button>(IDC_PRESS)->clickedEvent.add(
                         [&](auto&) { ++pressed; });
                     click(outsideWindow, {5, 5});
                     clickControl(dialog, IDC_PRESS);
                     waitFor([&] { return pressed == 1; });
                     outsideWhileModal = outsideButtons;
                 });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(outsideWhileModal, 0);

    // Without the modal dialog the same click reaches the outside window.
    click(outsideWindow, {5, 5});
    EXPECT_TRUE(waitFor([&] { return outsideButtons >= 1; }));
    outside->detach(true);
}

TEST_F(DialogTest, ChildrenOfUnknownKindsAndGrandchildrenAreRegisteredOnce)
{
    HWND const dialog = createDialog(IDD_PLAIN);
    ASSERT_NE(dialog, nullptr);
    auto& ui = uiDialog(dialog);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZuqUnknownKind";
    RegisterClassW(&wc);
    HWND const unknown = CreateWindowExW(0, L"ZuqUnknownKind", L"", WS_CHILD | WS_VISIBLE, 5, 5, 30, 30,
                                         dialog, reinterpret_cast<HMENU>(901), wc.hInstance, nullptr);
    HWND const grandchild = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, unknown,
                                            reinterpret_cast<HMENU>(902), wc.hInstance, nullptr);
    auto const before = ui.getInterface().getChildWindowManager().size();
    ui.dialogInterface()->initializeControls();
    ui.dialogInterface()->initializeControls(); // a second run registers nothing more
    EXPECT_EQ(ui.getInterface().getChildWindowManager().size(), before + 2);
    auto const unknownControl = ui.findControlWindow(901);
    ASSERT_NE(unknownControl, nullptr);
    EXPECT_FALSE(unknownControl->hasInterface()) << "the platform has no object for an unknown kind";
    auto const grandchildControl = ui.findControlWindow(902);
    ASSERT_NE(grandchildControl, nullptr);
    EXPECT_TRUE(grandchildControl->isAttached());
    (void)grandchild;
    destroyDialog(dialog);
}

TEST_F(DialogTest, SpinStepsReachTheSpinControlOncePerClick)
{
    HWND const dialog = createDialog(IDD_PLAIN);
    ASSERT_NE(dialog, nullptr);
    auto& ui = uiDialog(dialog);
    HWND const spin = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 10, 10, 20, 40, dialog,
                                      reinterpret_cast<HMENU>(903), GetModuleHandleW(nullptr), nullptr);
    // An up-down control counts down from 100 to 0 unless told otherwise:
    // with this range the upper arrow steps up.
    SendMessageW(spin, UDM_SETRANGE32, 0, 100);
    SendMessageW(spin, UDM_SETPOS32, 0, 50);
    ui.dialogInterface()->initializeControls();
    auto const control = ui.findControl<zuq::ui::SpinControl>(903);
    ASSERT_NE(control, nullptr);
    std::vector<bool> steps;
    control->stepEvent.add([&](auto&, bool down) { steps.push_back(down); });
    click(spin, {10, 5});  // the upper arrow
    click(spin, {10, 35}); // the lower arrow
    EXPECT_EQ(steps, (std::vector<bool>{false, true}));
    control->stepEvent.clear();

    expectAssert("Zuq spin control object doesn't exist");
    NMUPDOWN stray{};
    stray.hdr.hwndFrom = dialog;
    stray.hdr.code = UDN_DELTAPOS;
    zuq::platform::windows::DialogCallback::vOnSpinUpDown(&stray);
    zuq::platform::windows::DialogCallback::vOnSpinUpDown(nullptr);
    destroyDialog(dialog);
}

} // namespace
} // namespace zuq::test
