#include "Ui/DragDrop/DropSourceHandler.h"

#include "Core/Assert/Assert.h"

namespace zuq::ui
{

DragDropFeedbackBase::~DragDropFeedbackBase() = default;

DropSourceHandler::DropSourceHandler() = default;
DropSourceHandler::~DropSourceHandler() = default;

std::set<DropAction> DropSourceHandler::getAllowedActions() const
{
    return {DropAction::move};
}

bool DropSourceHandler::onGiveFeedback(TransferData const& data, DropAction action)
{
    (void)data, (void)action;
    return false;
}

std::set<FeedbackKind> DropSourceHandler::getFeedbackKinds() const
{
    return {};
}

void DropSourceHandler::addFeedback(std::unique_ptr<DragDropFeedbackBase> feedback)
{
    if (!assert::check(feedback != nullptr, "Cannot add null feedback."))
        return;
    m_feedbacks.push_back(std::move(feedback));
}

void DropSourceHandler::beginFeedback(TransferData const& data, DropAction action)
{
    for (auto const& feedback : m_feedbacks)
        feedback->beginDrag(data, action);
}

void DropSourceHandler::giveFeedback(TransferData const& data, DropAction action)
{
    for (auto const& feedback : m_feedbacks)
        feedback->feedback(data, action);
}

void DropSourceHandler::endFeedback(TransferData const& data, DropAction action)
{
    for (auto const& feedback : m_feedbacks)
        feedback->endDrag(data, action);
}

} // namespace zuq::ui
