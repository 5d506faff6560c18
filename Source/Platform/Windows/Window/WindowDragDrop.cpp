// The drag-and-drop operations of platform windows.
#include "Platform/Windows/Window/DragDrop/DropSource.h"
#include "Platform/Windows/Window/DragDrop/DropTarget.h"
#include "Platform/Windows/Window/Window.h"

namespace zuq::platform::windows
{

void Window::beginDragFromSource(zuq::ui::TransferData& data, zuq::ui::Position position)
{
    if (m_dropSource == nullptr)
        return;
    // Cleared however the drag ends, a throwing handler included.
    zuq::ScopeGuard const ongoing = markDragAndDropOngoing();
    DropSource* const source = m_dropSource;
    source->AddRef();
    zuq::ScopeGuard const release([source] { source->Release(); });
    source->onBeginDrag(data, position);
}

std::optional<std::reference_wrapper<zuq::ui::DropSourceHandler>> Window::getDropSourceHandler()
{
    if (m_dropSource == nullptr)
        return std::nullopt;
    return m_dropSource->getHandler();
}

void Window::setDropSourceHandler(std::unique_ptr<zuq::ui::DropSourceHandler> handler)
{
    if (m_dropSource == nullptr)
        m_dropSource = new DropSource(m_handle.get());
    m_dropSource->setHandler(std::move(handler));
}

void Window::addDropTargetHandler(std::shared_ptr<zuq::ui::DropTargetHandlerBase> handler, int kind)
{
    if (m_dropTarget == nullptr)
        m_dropTarget = new DropTarget(m_handle.get());
    m_dropTarget->addHandler(std::move(handler), kind);
}

void Window::removeDropTargetHandler(std::type_info const& type, int kind)
{
    if (m_dropTarget != nullptr)
        m_dropTarget->removeHandler(type, kind);
}

void Window::revokeDropTarget()
{
    // OLE may hold the target a little longer during a drag: it answers
    // "no drop" until then.
    if (DropTarget* const target = std::exchange(m_dropTarget, nullptr))
    {
        target->revoke();
        target->Release();
    }
}

void Window::releaseDragDrop()
{
    revokeDropTarget();
    if (DropSource* const source = std::exchange(m_dropSource, nullptr))
        source->Release();
}

} // namespace zuq::platform::windows
