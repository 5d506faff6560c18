// The drop source's answers to OLE, the tracking tip's messages and the
// feedback objects' choice of data, without a drag loop.
#include "DragDropFixture.h"

#include "Platform/Windows/Window/DragDrop/DragDropFeedback.h"
#include "Platform/Windows/Window/DragDrop/DropSource.h"
#include "Platform/Windows/Window/TrackingToolTip.h"

#include <memory>
#include <vector>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::DropSource;
using zuq::platform::windows::TrackingToolTip;

// The messages a tooltip window is sent, as the test subclasses it.
struct ToolTipSpy
{
    // The callback is static and finds the spy through s_current, so that pointer must be set
    // before the window gets this procedure and stay set until the old one is back.
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == TTM_TRACKPOSITION)
            s_current->positions.push_back(lParam);
        else if (message == TTM_UPDATETIPTEXTW)
            ++s_current->textUpdates;
        // Every message goes on to the tooltip's own procedure, so the tip works as usual while it
        // is watched.
        return CallWindowProcW(s_current->original, hwnd, message, wParam, lParam);
    }

    // The lParam of each tracking message as sent: x in the low word, y in the high word.
    std::vector<LPARAM> positions;
    int textUpdates = 0;
    WNDPROC original = nullptr;
    static inline ToolTipSpy* s_current = nullptr;
};

} // namespace

TEST_F(PlatformTest, TheDragGoesOnOnlyWhileTheLeftButtonIsDownAndEffectsMapToActions)
{
    // Its reference count owns it: Release deletes it.
    auto* const source = new DropSource(hostWindow());
    struct Case
    {
        BOOL escape;
        DWORD keys;
        HRESULT answer;
    };
    // Escape wins over a button still held. Without it only the left button counts: with Control
    // added the drag goes on, while the right button alone ends it in a drop, just as no button
    // does.
    for (Case const c : {Case{TRUE, MK_LBUTTON, DRAGDROP_S_CANCEL}, Case{FALSE, MK_LBUTTON, S_OK},
                         Case{FALSE, MK_RBUTTON, DRAGDROP_S_DROP}, Case{FALSE, MK_LBUTTON | MK_CONTROL, S_OK},
                         Case{FALSE, 0, DRAGDROP_S_DROP}})
        EXPECT_EQ(source->QueryContinueDrag(c.escape, c.keys), c.answer) << c.escape << " " << c.keys;
    // No drag under way: the system's cursors.
    EXPECT_EQ(source->GiveFeedback(DROPEFFECT_MOVE), DRAGDROP_S_USEDEFAULTCURSORS);
    struct Effect
    {
        DWORD effect;
        DropAction action;
    };
    // Only a single known effect has an action: move and copy together (2 | 1 = 3) give none, as
    // does the value 8.
    for (Effect const e :
         {Effect{DROPEFFECT_MOVE, DropAction::move}, Effect{DROPEFFECT_COPY, DropAction::copy},
          Effect{DROPEFFECT_LINK, DropAction::link}, Effect{DROPEFFECT_NONE, DropAction::none},
          Effect{8, DropAction::none}, Effect{DROPEFFECT_MOVE | DROPEFFECT_COPY, DropAction::none}})
        EXPECT_EQ(DropSource::actionFromEffect(e.effect), e.action) << e.effect;
    void* unknown = nullptr;
    EXPECT_EQ(source->QueryInterface(IID_IDropTarget, &unknown), E_NOINTERFACE);
    EXPECT_EQ(unknown, nullptr);
    EXPECT_EQ(source->QueryInterface(IID_IDropSource, nullptr), E_INVALIDARG);
    source->Release();
}

TEST_F(PlatformTest, TheTipMovesOnlyToNewPlacesAndTakesOnlyNewTexts)
{
    TrackingToolTip tip(hostWindow());
    ASSERT_NE(tip.hwnd(), nullptr);
    ToolTipSpy spy;
    ToolTipSpy::s_current = &spy;
    spy.original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(tip.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ToolTipSpy::procedure)));
    tip.move({100, 50});
    tip.move({100, 50});
    tip.move({101, 50});
    // The tip stands beside the given place by its default offset of 32 and 8: (100, 50) becomes
    // (132, 58). The repeated move sends nothing, so three calls leave two messages; one pixel
    // further right gives (133, 58).
    EXPECT_EQ(spy.positions, (std::vector<LPARAM>{MAKELPARAM(132, 58), MAKELPARAM(133, 58)}));
    tip.setText("Move here");
    tip.setText("Move here");
    EXPECT_EQ(spy.textUpdates, 1);
    EXPECT_EQ(tip.getText(), "Move here");
    tip.setVisibility(true);
    EXPECT_TRUE(tip.isVisible());
    tip.setVisibility(false);
    // The tip is declared before the spy and so outlives it. The old procedure must be back by
    // then, or the messages of the tip's destruction would reach a procedure whose s_current is
    // null.
    SetWindowLongPtrW(tip.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(spy.original));
    ToolTipSpy::s_current = nullptr;
}

TEST_F(PlatformTest, EachFeedbackTakesOnlyDataOfItsOwnKind)
{
    using namespace zuq::platform::windows;
    zuq::ui::ListViewTransferData const rows;
    zuq::ui::ListBoxTransferData const items;
    zuq::ui::TreeViewTransferData const nodes;
    struct Case
    {
        std::shared_ptr<zuq::ui::DragDropFeedbackBase> feedback;
        zuq::ui::TransferData const* own;
    };
    // Six feedbacks meet three kinds of data, 18 checks in all. The expected answer compares
    // addresses: own points at one of the three objects above, so each feedback must accept
    // exactly one and refuse the other two.
    for (Case const& c : {Case{std::make_shared<ListBoxDropIndicatorDragDropFeedback>(), &items},
                          Case{std::make_shared<ListViewDropIndicatorDragDropFeedback>(), &rows},
                          Case{std::make_shared<TreeViewDropIndicatorDragDropFeedback>(), &nodes},
                          Case{std::make_shared<ListViewAutoScrollDragDropFeedback>(), &rows},
                          Case{std::make_shared<TreeViewAutoScrollDragDropFeedback>(), &nodes},
                          Case{std::make_shared<TreeViewAutoSelectDragDropFeedback>(), &nodes}})
        for (zuq::ui::TransferData const* data : {static_cast<zuq::ui::TransferData const*>(&rows),
                                                  static_cast<zuq::ui::TransferData const*>(&items),
                                                  static_cast<zuq::ui::TransferData const*>(&nodes)})
            EXPECT_EQ(c.feedback->isForTransferData(*data), data == c.own);
}

} // namespace zuq::test
