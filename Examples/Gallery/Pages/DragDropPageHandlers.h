#pragma once

#include "Ui/DragDrop/DropSourceHandler.h"
#include "Ui/DragDrop/DropTargetHandler.h"
#include "Ui/Geometry.h"

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace zuq::gallery
{

using zuq::ui::DropAction;

// Every drag of the page may move, or copy with Ctrl, and shows lines,
// scrolls and selects where it goes.
class DragDropPageSource : public zuq::ui::DropSourceHandler
{
public:
    explicit DragDropPageSource(std::set<DropAction> actions)
        : m_actions(std::move(actions))
    {
    }
    std::set<DropAction> getAllowedActions() const override { return m_actions; }
    std::set<zuq::ui::FeedbackKind> getFeedbackKinds() const override
    {
        return {zuq::ui::FeedbackKind::dropIndicator, zuq::ui::FeedbackKind::autoScroll,
                zuq::ui::FeedbackKind::autoSelect};
    }

private:
    std::set<DropAction> m_actions;
};

// Takes data of type T and hands the drop to the page.
template<typename T> class DragDropPageTarget : public zuq::ui::DropTargetHandler<T>
{
public:
    using Drop = std::function<bool(T const&, zuq::ui::Position, DropAction)>;
    DragDropPageTarget(std::set<DropAction> actions, Drop drop)
        : m_actions(std::move(actions))
        , m_drop(std::move(drop))
    {
    }
    DropAction onOver() override
    {
        return this->getTypedData() != nullptr ? this->getRequestedAction(m_actions) : DropAction::none;
    }
    DropAction onDrop() override
    {
        DropAction const action = onOver();
        if (action == DropAction::none || !m_drop(*this->getTypedData(), this->getPosition(), action))
            return DropAction::none;
        return action;
    }
    std::string getToolTipText() override
    {
        return this->getRequestedAction(m_actions) == DropAction::copy ? "Copy here" : "Move here";
    }

private:
    std::set<DropAction> m_actions;
    Drop m_drop;
};

} // namespace zuq::gallery
