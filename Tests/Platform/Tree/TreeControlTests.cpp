/*
 * Checks the tree control's plain state and its tie to the native window: default answers, flags,
 * image ids, the objects made by the factory, and attaching and detaching. The first four tests
 * use the control from makeTree, while the last two create a tree view of their own and attach to
 * it by hand. Where an assert is expected, it is announced before the calls that raise it.
 */
#include "TreeFixture.h"

using zuq::ui::TreeControlInterface;

namespace zuq::test
{
namespace
{

TEST_F(TreeTest, ANewControlAnswersItsDefaults)
{
    makeTree();
    auto& tree = control();
    EXPECT_FALSE(tree.hasIcons());
    EXPECT_FALSE(tree.hasEntireTreeBeenBuilt());
    EXPECT_FALSE(tree.isRootNodeShown());
    EXPECT_FALSE(tree.isSorted());
    EXPECT_FALSE(tree.isMultiSelectionEnabled());
    EXPECT_FALSE(tree.hasCheckboxes());
    EXPECT_EQ(tree.getMaxPreBuildDepth(), 0u);
    EXPECT_EQ(tree.getFlags(), 0u);
    // Types 0 to 2 are the known image types; 3 is the first unknown one.
    for (std::uint32_t type = 0; type < 3; ++type)
        EXPECT_TRUE(tree.getImageIdFromType(type).isNull());
    EXPECT_TRUE(tree.getShowIconOnDragDrop());
}

TEST_F(TreeTest, FlagsAreSetClearedAndBit3IsEight)
{
    makeTree();
    auto& tree = control();
    tree.setFlags(TreeControlInterface::iconsShown);
    EXPECT_TRUE(tree.hasIcons());
    tree.clearFlags(TreeControlInterface::iconsShown);
    EXPECT_EQ(tree.getFlags(), 0u);
    tree.setFlagBit3(true);
    // Bits count from zero, so bit 3 is 1 << 3 = 8; the flags were cleared just before, which
    // leaves this bit alone in the value.
    EXPECT_EQ(tree.getFlags(), 8u);
    EXPECT_TRUE(tree.getFlagBit3());
    EXPECT_FALSE(tree.getFlagBit4());
}

TEST_F(TreeTest, AnUnknownImageTypeAssertsAndAnswersTheDefaultIcon)
{
    makeTree();
    Guid icon;
    icon.data1 = 7;
    control().setImage(TreeControlInterface::defaultNodeIcon, icon);
    // Two asserts are expected, one from reading type 3 and one from setting it. The read falls
    // back to the default icon, and the refused null id must not overwrite that icon, which type 0
    // still answers.
    expectAssert("Unknown image type.", 2);
    EXPECT_EQ(control().getImageIdFromType(3), icon);
    control().setImage(3, Guid{});
    EXPECT_EQ(control().getImageIdFromType(0), icon);
}

TEST_F(TreeTest, TheFactoryMakesTheTreeControlAndItsLabelEditer)
{
    makeTree();
    EXPECT_NE(ui().treeInterface(), nullptr);
    EXPECT_NE(dynamic_cast<zuq::platform::windows::TreeControlWindowsInterface*>(ui().treeInterface()),
              nullptr);
    EXPECT_TRUE(zuq::ui::details::WindowInterfaceFactory::labelEditState_().hasLabelEditer(
        zuq::ui::WindowClass::treeControl));
}

TEST_F(TreeTest, AttachDestroysAnExistingNormalListAndDetachRestoresTheItemHeight)
{
    HWND const host = hostWindow();
    HWND const hwnd = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 200, host,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
    HIMAGELIST const list = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    // The list has to be in place before attach, as the test is about what attach does with a list
    // it finds.
    SendMessageW(hwnd, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(list));
    int const height = static_cast<int>(SendMessageW(hwnd, TVM_GETITEMHEIGHT, 0, 0));
    auto ui = std::make_shared<zuq::ui::TreeControl>();
    ui->attach(zuq::platform::windows::WindowHandle(hwnd), true);
    EXPECT_EQ(SendMessageW(hwnd, TVM_GETIMAGELIST, TVSIL_NORMAL, 0), 0);
    // Changes the height while attached, so that the old value read below can only come from
    // detach putting it back.
    SendMessageW(hwnd, TVM_SETITEMHEIGHT, static_cast<WPARAM>(height + 10), 0);
    ui->detach(false);
    EXPECT_EQ(SendMessageW(hwnd, TVM_GETITEMHEIGHT, 0, 0), height);
    DestroyWindow(hwnd);
}

TEST_F(TreeTest, AttachingAnotherWindowAssertsNotATreeControl)
{
    makeTree();
    HWND const hwnd = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD, 0, 0, 50, 50, hostWindow(), nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    auto plain = std::make_shared<zuq::ui::Window>();
    // A general ui::Window is given the tree's platform interface, so the mismatch comes to light
    // when the native tree view is attached.
    plain->setInterface(
        std::make_unique<zuq::platform::windows::TreeControl<zuq::platform::windows::Window,
                                                             zuq::platform::windows::DialogControl>>());
    expectAssert("Not a ui::TreeControl");
    plain->attach(zuq::platform::windows::WindowHandle(hwnd), true);
    plain->detach(true);
}

} // namespace
} // namespace zuq::test
