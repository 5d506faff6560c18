// The drop target's handlers, passes, effects and registration, through its
// OLE callbacks; and the drag starters' refusals and guards.
#include "DragDropFixture.h"

#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Window/DragDrop/DataObject.h"
#include "Platform/Windows/Window/DragDrop/DropTarget.h"

#include <string>
#include <vector>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::DataObject;
using zuq::platform::windows::DropTarget;

// Answers what the test sets; counts its questions.
class AnsweringTarget : public zuq::ui::DropTargetHandler<zuq::ui::ListViewTransferData>
{
public:
    explicit AnsweringTarget(DropAction answer, int pass = firstPass)
        : answer(answer)
        , m_pass(pass)
    {
    }
    DropAction onOver() override
    {
        ++asked;
        return answer;
    }
    // A drop counts as a question too, so asked covers both callbacks.
    DropAction onDrop() override { return onOver(); }
    void onLeave() override { ++left; }
    int getProcessingPass() const override { return m_pass; }

    // Public and changeable, so that a test can let a handler change its mind in the middle of a
    // drag.
    DropAction answer;
    int asked = 0;
    int left = 0;

private:
    int m_pass;
};

// Behaves like its base but has a typeid of its own, so both can be registered for the same kind.
class OtherTarget : public AnsweringTarget
{
public:
    using AnsweringTarget::AnsweringTarget;
};

// Notes each question about its tip, in the order asked.
class TipTarget : public AnsweringTarget
{
public:
    using AnsweringTarget::AnsweringTarget;
    std::string getToolTipText() override
    {
        questions.emplace_back("text");
        return "Drop here";
    }
    zuq::ui::Position getToolTipOffset() const override
    {
        questions.emplace_back("offset");
        return {5, 7};
    }

    // Mutable because getToolTipOffset is const and still has to note its question.
    mutable std::vector<std::string> questions;
};

// Calls the OLE callbacks of a real child window's drop target directly, with no mouse and no drag
// loop. The base fixture is set up first, as the child window needs its host, and is torn down
// last.
class DropTargetTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        m_hwnd = createChild(L"Edit", WS_BORDER, 300, {10, 10, 210, 110});
        m_ui = attachUi(m_hwnd);
        // Marks the drag as one of this program's own. The number must be the one that object was
        // built with below, which ties the data object to this data.
        DataObject::setDragUnderway(&data, 513);
    }
    void TearDown() override
    {
        // The mark is static and would outlast the test, while the data it points to is a member
        // of this fixture.
        DataObject::setDragUnderway(nullptr, 0);
        PlatformTest::TearDown();
    }
    void add(std::shared_ptr<zuq::ui::DropTargetHandlerBase> handler, int kind = 0)
    {
        m_ui->getInterface().addDropTargetHandler(std::move(handler), kind);
    }
    // Looked up anew on each call and dereferenced unchecked, so a test adds a handler before it
    // asks for the target.
    DropTarget& target() { return *zuq::platform::windows::Window::fromHandle(m_hwnd)->dropTarget(); }
    // OLE hands over screen positions; this one is (50, 50) in the window's client area, which is
    // what a handler should read back.
    POINTL centre() const
    {
        POINT const point = toScreen(m_hwnd, {50, 50});
        return {point.x, point.y};
    }
    DWORD enter(DWORD keys = MK_LBUTTON)
    {
        // The effect goes in as what the source allows and comes back as what the target chose.
        DWORD effect = DROPEFFECT_MOVE | DROPEFFECT_COPY | DROPEFFECT_LINK;
        target().DragEnter(&object, keys, centre(), &effect);
        return effect;
    }
    DWORD drop()
    {
        DWORD effect = DROPEFFECT_MOVE | DROPEFFECT_COPY | DROPEFFECT_LINK;
        target().Drop(&object, MK_LBUTTON, centre(), &effect);
        return effect;
    }

    zuq::ui::ListViewTransferData data;
    // Built from data, so it has to be declared after it.
    DataObject object{data, 513};
    HWND m_hwnd = nullptr;
    std::shared_ptr<zuq::ui::Window> m_ui;
};

} // namespace

TEST_F(DropTargetTest, HandlersAreKeptOncePerTypeAndKind)
{
    add(std::make_shared<AnsweringTarget>(DropAction::move));
    // An expected assertion is announced before the call that raises it.
    expectAssert("Cannot add duplicate handler.");
    add(std::make_shared<AnsweringTarget>(DropAction::move));
    // Type and kind together make the key: the same type is welcome under kind 1, and another type
    // under kind 0.
    add(std::make_shared<AnsweringTarget>(DropAction::move), 1);
    add(std::make_shared<OtherTarget>(DropAction::move));
    expectAssert("Cannot add null handler.");
    add(nullptr);
    EXPECT_TRUE(target().handlerExists(typeid(AnsweringTarget), 0));
    EXPECT_TRUE(target().handlerExists(typeid(AnsweringTarget), 1));
    m_ui->getInterface().removeDropTargetHandler(typeid(AnsweringTarget), 1);
    EXPECT_FALSE(target().handlerExists(typeid(AnsweringTarget), 1));
    // The first removal took the handler away, so the same call now finds nothing and asserts.
    expectAssert("Handler has not yet been added, or is already removed.");
    m_ui->getInterface().removeDropTargetHandler(typeid(AnsweringTarget), 1);
    EXPECT_TRUE(target().isValid());
}

TEST_F(DropTargetTest, TheSecondPassIsAskedOnlyWhenTheFirstRefuses)
{
    auto const first = std::make_shared<AnsweringTarget>(DropAction::copy);
    auto const second =
        std::make_shared<OtherTarget>(DropAction::link, zuq::ui::DropTargetHandlerBase::secondPass);
    // The second-pass handler is added first, to show that the pass decides who is asked and not
    // the order of adding.
    add(second);
    add(first);
    EXPECT_EQ(enter(MK_LBUTTON | MK_CONTROL | MK_ALT), static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_EQ(first->getKeyFlags(), zuq::ui::dropLeftButton | zuq::ui::dropControl | zuq::ui::dropAlt);
    EXPECT_EQ(first->getPosition().x, 50);
    EXPECT_EQ(second->asked, 0);
    // The answer changes between entering and dropping. The drop has to ask again instead of
    // reusing the copy from before, and only now does it reach the second pass.
    first->answer = DropAction::none;
    EXPECT_EQ(drop(), static_cast<DWORD>(DROPEFFECT_LINK));
    EXPECT_EQ(second->asked, 1);
    // The drag is over: no handler keeps its data.
    EXPECT_EQ(first->getSourceData(), nullptr);
    EXPECT_EQ(second->getSourceData(), nullptr);
}

TEST_F(DropTargetTest, LeavingEndsEveryHandlersDragAndHidesTheTip)
{
    auto const first = std::make_shared<AnsweringTarget>(DropAction::move);
    auto const second =
        std::make_shared<OtherTarget>(DropAction::move, zuq::ui::DropTargetHandlerBase::secondPass);
    add(first);
    add(second);
    enter();
    EXPECT_TRUE(target().toolTip().isVisible());
    // The second pass was not asked, yet has this drag's data, not an older one.
    EXPECT_EQ(second->getSourceData(), &data);
    target().DragLeave();
    EXPECT_EQ(first->left, 1);
    // Leaving reaches the second handler as well, although the first pass had accepted and it was
    // never asked for an action.
    EXPECT_EQ(second->left, 1);
    EXPECT_EQ(first->getSourceData(), nullptr);
    EXPECT_FALSE(target().toolTip().isVisible());
}

TEST_F(DropTargetTest, TheTipTakesTheTextOfTheAcceptingHandlerBeforeItsOffset)
{
    auto const tipped = std::make_shared<TipTarget>(DropAction::move);
    add(tipped);
    std::vector<std::string> const textThenOffset{"text", "offset"};
    enter();
    EXPECT_EQ(tipped->questions, textThenOffset);
    EXPECT_EQ(target().toolTip().getText(), "Drop here");
    EXPECT_EQ(target().toolTip().getOffset(), (zuq::ui::Position{5, 7}));
    tipped->questions.clear();
    DWORD effect = DROPEFFECT_MOVE;
    // Moving on within the window asks for both again, in the same order, so a handler can change
    // its tip during the drag.
    ASSERT_EQ(target().DragOver(MK_LBUTTON, centre(), &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE));
    EXPECT_EQ(tipped->questions, textThenOffset);
    target().DragLeave();
    // Once it refuses, the tip is the accepting handler's, and it is not asked.
    tipped->questions.clear();
    tipped->answer = DropAction::none;
    add(std::make_shared<OtherTarget>(DropAction::move));
    EXPECT_EQ(enter(), static_cast<DWORD>(DROPEFFECT_MOVE));
    EXPECT_TRUE(tipped->questions.empty());
    // The accepting handler has no tip of its own, so the text is empty and the offset is the
    // default. The earlier text and the offset of (5, 7) must not linger from the last drag.
    EXPECT_EQ(target().toolTip().getText(), "");
    EXPECT_EQ(target().toolTip().getOffset(), (zuq::ui::Position{32, 8}));
    target().DragLeave();
}

TEST_F(DropTargetTest, ConflictingHandlersOfOnePassAreReported)
{
    add(std::make_shared<AnsweringTarget>(DropAction::move));
    // Two types, so both are registered for kind 0, and both belong to the first pass. Their
    // answers differ; the conflict is asserted and the effect stays move, the answer of the
    // handler added first.
    add(std::make_shared<OtherTarget>(DropAction::copy));
    expectAssert("Conflicting drop target handlers.");
    EXPECT_EQ(enter(), static_cast<DWORD>(DROPEFFECT_MOVE));
}

TEST_F(DropTargetTest, ARegistrationOfSomebodyElseIsNeverRevoked)
{
    // Registered before the window has a target of its own. A window can have only one
    // registration, so the target made by the add below is refused.
    auto* const other = new DropTarget(m_hwnd);
    // Given back however the test ends.
    zuq::ScopeGuard const giveBack(
        [other]
        {
            other->revoke();
            other->Release();
        });
    ASSERT_TRUE(other->isValid());
    // Once for the window's own target, once for the probe below.
    expectAssert("Drag & drop for this window is already registered.", 2);
    add(std::make_shared<AnsweringTarget>(DropAction::move));
    EXPECT_FALSE(target().isValid());
    // Lets go of the window's own target, which never held the registration and so must not revoke
    // it.
    m_ui->detach(false);
    m_ui->setInterface(nullptr);
    // Still the other's: registering again is refused.
    auto* const probe = new DropTarget(m_hwnd);
    // The probe would be valid if the other's registration had been revoked along the way.
    EXPECT_FALSE(probe->isValid());
    probe->Release();
}

TEST_F(DragTreeTest, PlaceholdersAndForeignItemsStartNoDragAndAThrowingHandlerLeavesNothingChanged)
{
    makeDragTree();
    struct Throwing : RecordingSource
    {
        bool canBeginDrag(zuq::ui::TransferData const&) override
        {
            // Counted before the throw, so begun tells whether the handler was asked at all.
            ++begun;
            throw std::runtime_error("refused");
        }
    };
    auto handler = std::make_unique<Throwing>();
    Throwing& throwing = *handler;
    ui().getInterface().setDropSourceHandler(std::move(handler));
    // The scroll bar bit is set beforehand and the whole style kept, to be compared once the
    // failed start is over.
    LONG_PTR const style = GetWindowLongPtrW(tree(), GWL_STYLE) | WS_HSCROLL;
    SetWindowLongPtrW(tree(), GWL_STYLE, style);
    auto const control = std::dynamic_pointer_cast<zuq::ui::TreeControl>(
        zuq::platform::windows::getUiWindowFromHandle(tree()));
    NMTREEVIEWW info{};
    info.hdr.hwndFrom = tree();
    info.hdr.code = TVN_BEGINDRAGW;
    // The markers, and a parameter of an item that other code inserted.
    for (LPARAM const marker : {LPARAM{-1}, LPARAM{-2}, LPARAM{0x12345678}})
    {
        info.itemNew.lParam = marker;
        zuq::platform::windows::onTreeBeginDrag(control, &info, {5, 5}, tree());
    }
    // Still zero: such items are turned away before the handler is asked.
    EXPECT_EQ(throwing.begun, 0);
    info.itemNew.hItem = itemOf(root.child(0));
    // Cast to the interface first: an LPARAM carries a bare address, and that of a base class can
    // differ from that of the whole object.
    info.itemNew.lParam = reinterpret_cast<LPARAM>(static_cast<zuq::node::NodeInterface*>(&root.child(0)));
    // The handler's exception comes through to the caller, yet afterwards no drag may count as
    // under way and the style must be as before.
    EXPECT_THROW(zuq::platform::windows::onTreeBeginDrag(control, &info, {5, 5}, tree()), std::runtime_error);
    EXPECT_EQ(throwing.begun, 1);
    EXPECT_FALSE(zuq::platform::windows::Window::isDragAndDropOngoing());
    EXPECT_EQ(GetWindowLongPtrW(tree(), GWL_STYLE), style);
}

} // namespace zuq::test
