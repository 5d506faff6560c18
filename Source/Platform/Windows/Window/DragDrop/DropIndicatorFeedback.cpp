// Insert lines in the control a drag came from.
#include "Platform/Windows/Window/DragDrop/DragDropFeedback.h"

#include "Platform/Windows/Window/Controls/ListBox/ListBoxImpl.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Window/Window.h"

namespace zuq::platform::windows
{

// Draws and removes the insert line in the control that the dragged data came from. Each feedback
// class finds that control's window through sourceWindowOf and passes it to the static drawing
// functions of the matching control implementation. The classes hold no state of their own:
// onFeedback draws, and onEndDrag clears whatever the action was, so a cancelled drag leaves no
// line either. Data without a source window is skipped silently.
HWND sourceWindowOf(zuq::ui::TransferData const& data)
{
    std::shared_ptr<zuq::ui::Window> const source = data.getSourceWindow();
    if (source == nullptr)
        return nullptr;
    // Throws "Window interface not set" for a control without interface.
    auto const& handle = dynamic_cast<WindowHandle const&>(source->getInterface().getWindowHandle());
    // Only the handle value leaves this function. The shared pointer ends here, so the result does
    // not keep the control alive and should be used at once, as the callers below do.
    return handle.get();
}

void ListBoxDropIndicatorDragDropFeedback::onFeedback(zuq::ui::ListBoxTransferData const& data,
                                                      zuq::ui::DropAction)
{
    if (HWND const hwnd = sourceWindowOf(data))
        ListBoxImpl::drawDropIndicatorLine(hwnd);
}

void ListBoxDropIndicatorDragDropFeedback::onEndDrag(zuq::ui::ListBoxTransferData const& data,
                                                     zuq::ui::DropAction)
{
    if (HWND const hwnd = sourceWindowOf(data))
        ListBoxImpl::clearLine(hwnd);
}

void ListViewDropIndicatorDragDropFeedback::onFeedback(zuq::ui::ListViewTransferData const& data,
                                                       zuq::ui::DropAction)
{
    // No position is passed, here or for the tree, so where the line goes is left to the control
    // implementation.
    if (HWND const hwnd = sourceWindowOf(data))
        ListControlImpl::drawDropIndicatorLine(hwnd, std::nullopt);
}

void ListViewDropIndicatorDragDropFeedback::onEndDrag(zuq::ui::ListViewTransferData const& data,
                                                      zuq::ui::DropAction)
{
    if (HWND const hwnd = sourceWindowOf(data))
        ListControlImpl::clearLine(hwnd);
}

void TreeViewDropIndicatorDragDropFeedback::onFeedback(zuq::ui::TreeViewTransferData const& data,
                                                       zuq::ui::DropAction)
{
    if (HWND const hwnd = sourceWindowOf(data))
        TreeControlImpl::drawDropIndicatorLine(hwnd, std::nullopt);
}

void TreeViewDropIndicatorDragDropFeedback::onEndDrag(zuq::ui::TreeViewTransferData const& data,
                                                      zuq::ui::DropAction)
{
    if (HWND const hwnd = sourceWindowOf(data))
        TreeControlImpl::clearLine(hwnd);
}

} // namespace zuq::platform::windows
