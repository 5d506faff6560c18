/*
 * Drives a Windows tree control with keys, clicks and direct calls to its message handlers, then
 * checks which events come out. The fixture builds three nodes, n0 to n2, selects n1 and lets
 * handlers write edit results and menus into lists that the tests compare as a whole, so a doubled
 * event fails as well as a missing one. Where a key should change something, the test waits for
 * the change before it goes on. Calls made straight on the control are checked at once.
 */
#include "TreeFixture.h"

#include "Ui/Window/LabelEditState.h"

using zuq::platform::windows::TreeControlImpl;

namespace zuq::test
{
namespace
{

using Names = std::vector<std::string>;

// The handlers added here capture this and append to the two lists below. No test clears a list,
// so an expected value covers all that happened since SetUp.
class TreeInputTest : public TreeTest
{
protected:
    // The order matters: nodes exist before build() turns them into items, and the handlers are in
    // place before the first selection and the first key.
    void SetUp() override
    {
        TreeTest::SetUp();
        root.addMany(3, "n");
        makeTree();
        build();
        // Both outcomes of an edit share one list. Renaming n1 to "renamed" gives "n1:renamed", a
        // cancelled edit gives "n1:cancelled", so an edit that reported both would leave two
        // entries.
        ui().endLabelEditEvent.add([this](auto&, zuq::node::NodeInterface& node, std::string const& text)
                                   { edits.push_back(nameOf(node) + ":" + text); });
        ui().labelEditCancelledEvent.add([this](auto&, zuq::node::NodeInterface const& node)
                                         { edits.push_back(nameOf(node) + ":cancelled"); });
        // pressKey names no window, so the tree needs the focus before a test sends keys. The
        // selection that follows makes n1 the caret, the item F2 edits.
        focusWindow(tree());
        control().selectNode(root.child(1), false, false, false);
    }
    // Reads the label edit state held by the factory, not by this tree. Tests end an edit they
    // start, as the state does not belong to the fixture.
    bool editing() { return zuq::ui::details::WindowInterfaceFactory::labelEditState_().isActive(); }
    // Each context menu shown: its node's name and where it opens.
    void recordMenus()
    {
        ui().contextMenuEvent.add(
            [this](auto&, zuq::ui::Position position, zuq::ui::ContextMenuInfo* info)
            {
                auto const* treeInfo = dynamic_cast<zuq::ui::TreeControlContextMenuInfo*>(info);
                auto const* node = treeInfo != nullptr ? treeInfo->getNode() : nullptr;
                menus.emplace_back(node != nullptr ? nameOf(*node) : "<none>", position);
            });
    }
    Names edits;
    std::vector<std::pair<std::string, zuq::ui::Position>> menus;
};

TEST_F(TreeInputTest, F2ThenEnterKeepsTheTextAndTheHostStaysOpen)
{
    // The edit need not be open when pressKey returns. Text typed before editing() is true would
    // not reach the edit field.
    pressKey(VK_F2);
    ASSERT_TRUE(waitFor([&] { return editing(); }));
    typeText(L"renamed");
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return !editing(); }));
    EXPECT_EQ(edits, (Names{"n1:renamed"}));
    // In a dialog Enter also presses the default button and Escape means cancel. The parent still
    // being visible shows that the key ended the edit and did not go on to close the host.
    EXPECT_TRUE(IsWindowVisible(GetParent(tree())));
}

TEST_F(TreeInputTest, F2ThenEscapeCancelsOnce)
{
    pressKey(VK_F2);
    ASSERT_TRUE(waitFor([&] { return editing(); }));
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitFor([&] { return !editing(); }));
    // Comparing the whole list proves a single report: a second cancel, for instance from the edit
    // field losing the focus, would add another entry.
    EXPECT_EQ(edits, (Names{"n1:cancelled"}));
    EXPECT_TRUE(IsWindowVisible(GetParent(tree())));
}

TEST_F(TreeInputTest, TheLabelEditerEndsAnEditFromOutside)
{
    // The edit starts within the call, so no waiting is needed. It is for n0 although n1 is the
    // caret, which shows that the node passed in decides.
    EXPECT_TRUE(control().startLabelEdit(root.child(0)));
    ASSERT_TRUE(editing());
    // Stopping with false counts as a cancel and reports it before stop() returns.
    zuq::ui::details::WindowInterfaceFactory::labelEditState_().stop(false);
    EXPECT_FALSE(editing());
    EXPECT_EQ(edits, (Names{"n0:cancelled"}));
}

TEST_F(TreeInputTest, StartLabelEditWithoutAnItemAsserts)
{
    // This node is never added under root, so the tree has no item for it. The expected assertion
    // is announced before the call that raises it.
    TestNode stranger("stranger");
    expectAssert("No item to edit.");
    EXPECT_FALSE(control().startLabelEdit(stranger));
}

TEST_F(TreeInputTest, TheMenuKeyOpensAtTheCaretAndWithoutOneShowsNoMenu)
{
    std::unique_ptr<zuq::ui::ContextMenuInfo> info;
    // Windows sends -1, -1 as the position when a context menu is asked for by keyboard. The call
    // then replaces it with a real place on the screen.
    zuq::ui::Position position{-1, -1};
    auto& windows = dynamic_cast<zuq::ui::WindowInterface&>(control());
    auto const answer = windows.onContextMenuPreProcess(position, info);
    EXPECT_EQ(answer, (std::pair{true, true}));
    auto const* treeInfo = dynamic_cast<zuq::ui::TreeControlContextMenuInfo*>(info.get());
    ASSERT_NE(treeInfo, nullptr);
    EXPECT_EQ(treeInfo->getNode(), &root.child(1));
    // The rectangle covers the item's text, in client coordinates. With a text origin of 40, 20
    // the menu belongs at 45, 33, which is then converted, as the position comes back in screen
    // coordinates.
    RECT const text = itemRect(itemOf(root.child(1)), true);
    POINT expected{text.left + 5, text.top + 13};
    ClientToScreen(tree(), &expected);
    EXPECT_EQ(position, (zuq::ui::Position{expected.x, expected.y}));

    TreeView_SelectItem(tree(), nullptr);
    // Both values were filled by the first call. Without resetting them the last check would see
    // the old info, and the old position would no longer stand for the keyboard.
    info.reset();
    position = {-1, -1};
    expectAssert("Can't display popup when we don't have a node");
    EXPECT_EQ(windows.onContextMenuPreProcess(position, info), (std::pair{false, false}));
    EXPECT_EQ(info, nullptr);
}

TEST_F(TreeInputTest, ARightClickOrTheMenuKeyOpensTheMenuForItsNode)
{
    recordMenus();
    // Over no item no menu opens; on an item, the item becomes the caret first.
    clickAtOnce(tree(), {20, 250}, MouseButton::right);
    HTREEITEM const item = itemOf(root.child(2));
    clickAtOnce(tree(), textPoint(item), MouseButton::right);
    ASSERT_TRUE(waitFor([&] { return !menus.empty(); }));
    // The click on empty space came first, so exactly one menu here also proves that it opened
    // none.
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].first, "n2");
    // SetUp left the caret on n1, so the right click itself must have moved it to n2.
    EXPECT_EQ(control().selectedNode().first, &root.child(2));

    // Asked for by the menu key, it opens 5 right of and 13 below the caret's text origin.
    pressKey(VK_APPS);
    ASSERT_TRUE(waitFor([&] { return menus.size() == 2; }));
    RECT const text = itemRect(item, true);
    POINT expected{text.left + 5, text.top + 13};
    ClientToScreen(tree(), &expected);
    EXPECT_EQ(menus[1], (std::pair{std::string("n2"), zuq::ui::Position{expected.x, expected.y}}));
}

TEST_F(TreeInputTest, ADoubleClickOnALabelAsksTheHandler)
{
    auto& windows = dynamic_cast<zuq::ui::WindowInterface&>(control());
    POINT const label = textPoint(itemOf(root.child(0)));
    auto const event = zuq::ui::MouseButtonEvent::leftDoubleClick;
    // The answer has three states: true when the label was hit but no handler took the click,
    // false when a handler did, and no value when the click is not a double click on a label.
    EXPECT_EQ(windows.onMouseButtonEvent(event, 0, {label.x, label.y}), std::optional<bool>(true));
    ui().nodeDoubleClickedEvent.add([](auto&, auto&) { return zuq::ui::EventHandlerResult::handled; });
    EXPECT_EQ(windows.onMouseButtonEvent(event, 0, {label.x, label.y}), std::optional<bool>(false));
    EXPECT_EQ(windows.onMouseButtonEvent(event, 0, {label.x, 250}), std::nullopt);
    EXPECT_EQ(windows.onMouseButtonEvent(zuq::ui::MouseButtonEvent::leftDown, 0, {label.x, label.y}),
              std::nullopt);
}

TEST_F(TreeInputTest, ADoubleClickOnAnExpandButtonOrACheckBoxAsksNoHandler)
{
    // An expand button needs a child and a check box needs the style. Both are set before the
    // rebuild so that the new items show them.
    root.child(0).add("n0c");
    SetWindowLongPtrW(tree(), GWL_STYLE, GetWindowLongPtrW(tree(), GWL_STYLE) | TVS_CHECKBOXES);
    ASSERT_TRUE(build());
    int asked = 0;
    ui().nodeDoubleClickedEvent.add(
        [&](auto&, auto&)
        {
            ++asked;
            return zuq::ui::EventHandlerResult::handled;
        });
    auto& windows = dynamic_cast<zuq::ui::WindowInterface&>(control());
    auto const event = zuq::ui::MouseButtonEvent::leftDoubleClick;
    HTREEITEM const item = itemOf(root.child(0));
    for (POINT const point : {buttonPoint(item), boxPoint(item)})
    {
        // A negative x would lie outside the client area, where the missing answer below would
        // prove nothing.
        ASSERT_GE(point.x, 0);
        EXPECT_EQ(windows.onMouseButtonEvent(event, 0, {point.x, point.y}), std::nullopt);
    }
    EXPECT_EQ(asked, 0);
    // The same handler does count a double click on the label, so the zero above is not due to a
    // handler that was never connected.
    POINT const label = textPoint(item);
    EXPECT_EQ(windows.onMouseButtonEvent(event, 0, {label.x, label.y}), std::optional<bool>(false));
    EXPECT_EQ(asked, 1);
}

TEST_F(TreeInputTest, TheTooltipAsksTheHandlerForTheNodeUnderTheCursor)
{
    // The tooltip request carries no position, so the node is found from the real cursor. It
    // stands on n2 while n1 is the caret, which keeps the two apart.
    moveMouse(tree(), textPoint(itemOf(root.child(2))));
    EXPECT_EQ(control().getNodeUnderCursor(), &root.child(2));
    auto& windows = dynamic_cast<zuq::platform::windows::Window&>(control());
    // Without a handler, or with an empty answer, the text stays as the tooltip asked for it.
    wchar_t asked[] = L"asked";
    NMTTDISPINFOW info{};
    info.lpszText = asked;
    windows.onGetToolTips(info);
    // This compares pointers, not characters: the request must still point to the very same
    // buffer.
    EXPECT_EQ(info.lpszText, asked);
    ui().nodeToolTipEvent.add([](auto&, zuq::node::NodeInterface const&) { return std::string(); });
    windows.onGetToolTips(info);
    EXPECT_EQ(info.lpszText, asked);

    // The handler with the empty answer stays connected, so an empty answer must not keep a later
    // handler's text from being used.
    ui().nodeToolTipEvent.add([](auto&, zuq::node::NodeInterface const& node)
                              { return "tip " + nameOf(node); });
    windows.onGetToolTips(info);
    // The text has to live in another buffer: "tip n2" needs seven characters with its terminator,
    // while asked holds six.
    ASSERT_NE(info.lpszText, asked);
    EXPECT_STREQ(info.lpszText, L"tip n2");
    EXPECT_STREQ(asked, L"asked");
}

TEST_F(TreeInputTest, TheDropLineMovesFromTheTopToTheBottomOfARow)
{
    HTREEITEM const item = itemOf(root.child(0));
    RECT const row = itemRect(item, false);
    // The second value tells on which side of the item to insert. In a row from 0 to 16, y 1 is in
    // the upper half and gives false, before; y 15 is in the lower half and gives true, after.
    auto const upper = TreeControlImpl::getDropInsertNode(tree(), zuq::ui::Position{20, row.top + 1});
    auto const lower = TreeControlImpl::getDropInsertNode(tree(), zuq::ui::Position{20, row.bottom - 1});
    ASSERT_TRUE(upper.has_value() && lower.has_value());
    EXPECT_FALSE(upper->second);
    EXPECT_TRUE(lower->second);
    EXPECT_FALSE(TreeControlImpl::getDropInsertNode(tree(), zuq::ui::Position{20, 250}).has_value());
    // The control answers the items' nodes.
    auto const drop = control().getDropInsertNode(zuq::ui::Position{20, row.bottom - 1});
    ASSERT_TRUE(drop.has_value());
    EXPECT_EQ(drop->node, &root.child(0));
    EXPECT_TRUE(drop->after);
    EXPECT_EQ(control().getNodeFromPoint({20, row.top + 1}), &root.child(0));
    EXPECT_EQ(control().getNodeFromPoint({20, 250}), nullptr);
    // Finishes pending painting first, so that a later difference in a pixel comes from the
    // indicator line and not from a late repaint.
    UpdateWindow(tree());
    // The bottom of a RECT is exclusive, so this pixel already belongs to the row below.
    POINT const onLine{textPoint(item).x, row.bottom};
    COLORREF const before = pixelAt(tree(), onLine);
    TreeControlImpl::drawDropIndicatorLine(tree(), zuq::ui::Position{20, row.bottom - 1});
    EXPECT_NE(pixelAt(tree(), onLine), before);

    // The same half again draws nothing anew: a pixel of the line painted
    // over by hand stays as it was.
    HDC const dc = GetDC(tree());
    SetPixel(dc, onLine.x, onLine.y, before);
    ReleaseDC(tree(), dc);
    ASSERT_EQ(pixelAt(tree(), onLine), before);
    // One pixel higher is still the lower half of the same row, hence the same drop place.
    TreeControlImpl::drawDropIndicatorLine(tree(), zuq::ui::Position{20, row.bottom - 2});
    EXPECT_EQ(pixelAt(tree(), onLine), before);

    // Across the middle the line moves to the row's top.
    POINT const onTop{onLine.x, row.top};
    COLORREF const topBefore = pixelAt(tree(), onTop);
    TreeControlImpl::drawDropIndicatorLine(tree(), zuq::ui::Position{20, row.top + 1});
    EXPECT_NE(pixelAt(tree(), onTop), topBefore);
    // Over no item there is no drop place, so the line is taken away and both pixels must have
    // their old colours.
    TreeControlImpl::drawDropIndicatorLine(tree(), zuq::ui::Position{20, 250});
    EXPECT_EQ(pixelAt(tree(), onTop), topBefore);
    EXPECT_EQ(pixelAt(tree(), onLine), before);
}

TEST_F(TreeInputTest, F2WithoutACaretStartsNoEdit)
{
    TreeView_SelectItem(tree(), nullptr);
    pressKey(VK_F2);
    // A missing edit alone could also mean that the key was lost, which is why the test repeats it
    // with a caret.
    EXPECT_FALSE(editing());
    // The same key with a caret does start one.
    control().selectNode(root.child(0), false, false, false);
    pressKey(VK_F2);
    EXPECT_TRUE(waitFor([&] { return editing(); }));
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitFor([&] { return !editing(); }));
}

TEST_F(TreeInputTest, ThePlaceholderTakesNoEditAndNoContextMenu)
{
    // The items go before their nodes are freed, so that the tree does not hold items for freed
    // nodes.
    control().deleteAllNodes();
    root.clearChildren();
    root.addMany(40, "s");
    // The delay slows fetching while build() runs, so that it stops early and leaves a placeholder
    // as the last item. It is set back so that later fetches are not held up.
    root.fetchDelay = std::chrono::milliseconds(60);
    build();
    root.fetchDelay = std::chrono::milliseconds(0);
    auto last = TreeView_GetRoot(tree());
    while (auto next = TreeView_GetNextSibling(tree(), last))
        last = next;
    // The placeholder carries a marker where other items carry their node. Without it at the end,
    // the rest of the test would check an ordinary item.
    ASSERT_EQ(paramOf(last), TreeControlImpl::continueBuildMarker);
    TreeView_SelectItem(tree(), last);
    pressKey(VK_F2);
    EXPECT_FALSE(editing());
    // The caret is on an item, yet there is no node to return: a caller must expect null even when
    // the tree view has a selection.
    EXPECT_EQ(control().selectedNode().first, nullptr);

    // Neither the menu key on it nor a right click over it asks for a menu.
    auto& windows = dynamic_cast<zuq::ui::WindowInterface&>(control());
    std::unique_ptr<zuq::ui::ContextMenuInfo> info;
    zuq::ui::Position byKey{-1, -1};
    EXPECT_EQ(windows.onContextMenuPreProcess(byKey, info), (std::pair{false, false}));
    // A menu asked for by mouse comes with screen coordinates, so the client point is converted
    // first.
    POINT point = textPoint(last);
    ClientToScreen(tree(), &point);
    zuq::ui::Position byMouse{point.x, point.y};
    EXPECT_EQ(windows.onContextMenuPreProcess(byMouse, info), (std::pair{false, false}));
    EXPECT_EQ(info, nullptr);
}

} // namespace
} // namespace zuq::test
