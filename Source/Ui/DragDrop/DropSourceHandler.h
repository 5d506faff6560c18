#pragma once

#include "Ui/DragDrop/DragDropFeedback.h"
#include "Ui/DragDrop/DropAction.h"
#include "Ui/Export.h"
#include "Ui/Geometry.h"

#include <memory>
#include <set>
#include <vector>

namespace zuq::ui
{

class TransferData;

// What a window that starts drags decides: which actions a drop may take,
// whether a drag begins, and what happens when it ends. It owns the feedback
// objects that the platform makes for the kinds it asks for, and calls them
// while the drag is over a drop target of this library and when it ends.
class ZUQ_UI_API DropSourceHandler
{
public:
    DropSourceHandler();
    DropSourceHandler(DropSourceHandler const&) = delete;
    DropSourceHandler& operator=(DropSourceHandler const&) = delete;
    virtual ~DropSourceHandler();

    // Move unless overridden.
    virtual std::set<DropAction> getAllowedActions() const;
    virtual bool canBeginDrag(TransferData const& data) { return (void)data, true; }
    // Before the drag loop starts (action none).
    virtual void onBeginDrag(TransferData const& data, DropAction action) { (void)data, (void)action; }
    // After it ended: the action the drop took, none when refused or cancelled.
    virtual void onEndDrag(TransferData const& data, DropAction action) { (void)data, (void)action; }
    // True when the handler has set the cursor itself.
    virtual bool onGiveFeedback(TransferData const& data, DropAction action);
    // Empty unless overridden.
    virtual std::set<FeedbackKind> getFeedbackKinds() const;

    // Where the drag image stands from the cursor, in pixels.
    Position getImageOffset() const { return m_imageOffset; }
    void setImageOffset(Position offset) { m_imageOffset = offset; }

    void addFeedback(std::unique_ptr<DragDropFeedbackBase> feedback);
    // Each feedback object in the order added; those of another kind pass.
    void beginFeedback(TransferData const& data, DropAction action);
    void giveFeedback(TransferData const& data, DropAction action);
    void endFeedback(TransferData const& data, DropAction action);

private:
    std::vector<std::unique_ptr<DragDropFeedbackBase>> m_feedbacks;
    Position m_imageOffset{};
};

} // namespace zuq::ui
