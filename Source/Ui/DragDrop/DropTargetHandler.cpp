#include "Ui/DragDrop/DropTargetHandler.h"

#include "Ui/DragDrop/DropSourceHandler.h"
#include "Ui/DragDrop/TrackingToolTip.h"
#include "Ui/Window/Window.h"

namespace zuq::ui
{
namespace
{

// The drop-source handler of the window the data comes from, if any.
DropSourceHandler* findSourceHandler(TransferData const& data)
{
    std::shared_ptr<Window> const source = data.getSourceWindow();
    if (source == nullptr || !source->hasInterface())
        return nullptr;
    auto handler = source->getInterface().getDropSourceHandler();
    return handler ? &handler->get() : nullptr;
}

} // namespace

TrackingToolTip::~TrackingToolTip() = default;

DropTargetHandlerBase::DropTargetHandlerBase() = default;
DropTargetHandlerBase::~DropTargetHandlerBase() = default;

void DropTargetHandlerBase::setSource(std::unique_ptr<TransferSource> source)
{
    m_source = std::move(source);
}

TransferData const* DropTargetHandlerBase::getSourceData() const
{
    return m_source != nullptr ? m_source->getData() : nullptr;
}

void DropTargetHandlerBase::setInput(int keyFlags, Position const& position)
{
    m_keyFlags = keyFlags;
    m_position = position;
}

bool DropTargetHandlerBase::isSourceFormatSupported() const
{
    TransferData const* data = getSourceData();
    return data != nullptr && isSupportedData(*data);
}

void DropTargetHandlerBase::onBeginFeedback(TransferData const& data, DropAction action)
{
    if (DropSourceHandler* handler = findSourceHandler(data))
        handler->beginFeedback(data, action);
}

void DropTargetHandlerBase::onFeedback(TransferData const& data, DropAction action)
{
    if (DropSourceHandler* handler = findSourceHandler(data))
        handler->giveFeedback(data, action);
}

void DropTargetHandlerBase::onEndFeedback(TransferData const& data, DropAction action)
{
    if (DropSourceHandler* handler = findSourceHandler(data))
        handler->endFeedback(data, action);
}

DropAction DropTargetHandlerBase::getRequestedAction(std::set<DropAction> const& allowed) const
{
    DropAction const wanted = (m_keyFlags & dropControl) != 0 ? DropAction::copy : DropAction::move;
    return allowed.contains(wanted) ? wanted : DropAction::none;
}

} // namespace zuq::ui
