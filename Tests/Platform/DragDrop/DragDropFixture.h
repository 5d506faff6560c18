#pragma once

#include "../List/ListFixture.h"
#include "../Tree/TreeFixture.h"
#include "DragScript.h"

#include "Platform/Windows/Window/DragDrop/BeginDragDrop.h"
#include "Ui/Controls/ListBox.h"
#include "Ui/DragDrop/DropSourceHandler.h"
#include "Ui/DragDrop/DropTargetHandler.h"

#include <atomic>
#include <optional>
#include <set>
#include <string>

namespace zuq::test
{

using zuq::ui::DropAction;
using zuq::ui::FeedbackKind;

// A host's drop-source handler that counts what it is told.
class RecordingSource : public zuq::ui::DropSourceHandler
{
public:
    explicit RecordingSource(std::set<FeedbackKind> kinds = {FeedbackKind::dropIndicator})
        : m_kinds(std::move(kinds))
    {
    }
    std::set<DropAction> getAllowedActions() const override { return {DropAction::move, DropAction::copy}; }
    std::set<FeedbackKind> getFeedbackKinds() const override { return m_kinds; }
    void onBeginDrag(zuq::ui::TransferData const&, DropAction) override { ++begun; }
    void onEndDrag(zuq::ui::TransferData const&, DropAction action) override
    {
        lastAction = action;
        ++ended;
    }
    // The drag loop shows its own cursor for the action (false).
    bool onGiveFeedback(zuq::ui::TransferData const&, DropAction action) override
    {
        fedBack |= 1U << static_cast<unsigned>(action);
        return false;
    }
    bool wasFedBack(DropAction action) const
    {
        return (fedBack & (1U << static_cast<unsigned>(action))) != 0;
    }

    std::atomic<int> begun{0};
    std::atomic<int> ended{0};
    std::atomic<DropAction> lastAction{DropAction::none};
    // A bit for each action the drag loop gave feedback for.
    std::atomic<unsigned> fedBack{0};

private:
    std::set<FeedbackKind> m_kinds;
};

// A host's drop-target handler for data of type T: takes the drop as a
// person asks (Ctrl copies) and keeps a copy of what was dropped.
template<typename T> class RecordingTarget : public zuq::ui::DropTargetHandler<T>
{
public:
    explicit RecordingTarget(int pass = zuq::ui::DropTargetHandlerBase::firstPass, bool wants = true)
        : m_pass(pass)
        , m_wants(wants)
    {
    }
    DropAction onOver() override
    {
        ++overs;
        x = this->getPosition().x;
        y = this->getPosition().y;
        return m_wants ? this->getRequestedAction({DropAction::move, DropAction::copy}) : DropAction::none;
    }
    DropAction onDrop() override
    {
        DropAction const action = onOver();
        if (action != DropAction::none && this->getTypedData() != nullptr)
            dropped = *this->getTypedData();
        droppedAction = action;
        ++drops;
        return action;
    }
    void onLeave() override { ++leaves; }
    int getProcessingPass() const override { return m_pass; }
    std::string getToolTipText() override { return toolTip; }

    std::atomic<int> overs{0};
    std::atomic<int> drops{0};
    std::atomic<int> leaves{0};
    std::atomic<int> x{-1};
    std::atomic<int> y{-1};
    std::optional<T> dropped;
    DropAction droppedAction = DropAction::none;
    std::string toolTip = "Drop here";

private:
    int m_pass;
    bool m_wants;
};

// A sorted list whose parent starts a drag of its rows from LVN_BEGINDRAG,
// as a host does.
class DragListTest : public ListTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Rows "f".."a" (unsorted 0..5) shown sorted, so position p shows row 5 - p.
    void makeSortedList(std::size_t rows = 6);
    RECT rowRect(int position) const;
    POINT rowPoint(int position, bool lowerHalf) const; // screen
    RecordingSource& source() { return *m_source; }

private:
    static LRESULT CALLBACK parentProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    WNDPROC m_parentProcedure = nullptr;
    RecordingSource* m_source = nullptr;
    static inline DragListTest* s_current = nullptr;
};

// A tree whose parent starts node drags from TVN_BEGINDRAG.
class DragTreeTest : public TreeTest
{
protected:
    void TearDown() override;
    // root > a, b, c, d and `more` nodes after them, built and hooked.
    void makeDragTree(std::size_t more = 0);
    RecordingSource* source = nullptr;

private:
    static LRESULT CALLBACK parentProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_parent = nullptr;
    WNDPROC m_parentProcedure = nullptr;
    static inline DragTreeTest* s_current = nullptr;
};

// Puts the cursor at height `screenY`, 40 pixels into `hwnd`, and hands
// `feedback` the data there, as a drag over the window does.
void giveFeedbackWithCursorAt(HWND hwnd, int screenY, zuq::ui::DragDropFeedbackBase& feedback,
                              zuq::ui::TransferData const& data);

// The colour of the drop line: the DC's default pen.
constexpr COLORREF s_lineColour = RGB(0, 0, 0);

} // namespace zuq::test
