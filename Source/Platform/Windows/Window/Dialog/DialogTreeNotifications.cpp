// WM_NOTIFY of a dialog's tree views: texts on demand, expansion, the caret,
// box clicks and label edits reach the tree control's engine.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControl.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Window/LabelEditState.h"

namespace zuq::platform::windows
{
namespace
{

using Factory = zuq::ui::details::WindowInterfaceFactory;

std::shared_ptr<zuq::ui::TreeControl> uiTreeOf(HWND hwnd)
{
    return std::dynamic_pointer_cast<zuq::ui::TreeControl>(getUiWindowFromHandle(hwnd));
}

TreeControlWindowsInterface* windowsInterfaceOf(zuq::ui::TreeControl const& tree)
{
    auto* windows = dynamic_cast<TreeControlWindowsInterface*>(tree.interfacePointer());
    assert::check(windows != nullptr, "Unable to obtain TreeControlWindowsInterface.");
    return windows;
}

// The engine that tells the control's own items from any other.
TreeControlImpl* engineOf(zuq::ui::TreeControl const& tree)
{
    auto* windows = windowsInterfaceOf(tree);
    return windows != nullptr ? &windows->impl() : nullptr;
}

void copyText(NMTVDISPINFOW& info, std::string const& text)
{
    if (info.item.pszText == nullptr || info.item.cchTextMax <= 0)
        return;
    wcsncpy_s(info.item.pszText, static_cast<std::size_t>(info.item.cchTextMax),
              zuq::str::toUtf16(text).c_str(), _TRUNCATE);
}

// The text and boldness the host gives the item of `shown` (none: nothing).
void fillNodeText(NMTVDISPINFOW& info, zuq::ui::TreeControl& tree, TreeControlImpl::Node const* shown)
{
    if (tree.isUpdateStarted() || shown == nullptr || !tree.eventHandlersEnabled())
        return;
    std::string const text = tree.nodeTextEvent.fireOr(std::string(), *shown);
    if (text.empty())
    {
        if (info.item.pszText != nullptr && info.item.cchTextMax > 0)
            info.item.pszText[0] = L'\0';
    }
    else
        copyText(info, text);
    if (tree.nodeBoldEvent.fireOr(false, *shown))
    {
        info.item.mask |= TVIF_STATE;
        info.item.state |= TVIS_BOLD;
        info.item.stateMask |= TVIS_BOLD;
    }
}

} // namespace

void DialogCallback::vOnNotifyClick(NMHDR& header)
{
    if (WindowHandle(header.hwndFrom).getWindowClass() != zuq::ui::WindowClass::treeControl)
        return;
    auto const tree = uiTreeOf(header.hwndFrom);
    if (tree == nullptr)
        return;
    if (auto* windows = windowsInterfaceOf(*tree))
        windows->impl().onCheckBoxClicked(windows->treeControlData());
}

void DialogCallback::vOnTreeControlSelectionChanged(NMTREEVIEWW& notification)
{
    if (Window::isDragAndDropOngoing() ||
        (notification.itemOld.hItem == nullptr && notification.itemNew.hItem == nullptr))
        return;
    auto const tree = uiTreeOf(notification.hdr.hwndFrom);
    if (!assert::check(tree != nullptr, "TreeControl object doesn't exist"))
        return;
    if (auto* windows = dynamic_cast<TreeControlWindowsInterface*>(tree->interfacePointer()))
        windows->onSelectionChanged(notification);
}

void DialogCallback::vOnTreeControlGetDispInfo(NMTVDISPINFOW& info)
{
    if (info.item.lParam == TreeControlImpl::continueBuildMarker)
    {
        copyText(info, TreeControlImpl::sNodeContinueBuildDescription());
        return;
    }
    // The item shows no image through this path. Its state image (the check
    // box) is left alone: answering it would wipe the box.
    if ((info.item.mask & TVIF_IMAGE) != 0)
    {
        info.item.iImage = -1;
        info.item.iSelectedImage = -1;
    }
    if ((info.item.mask & TVIF_TEXT) == 0)
        return;
    auto const tree = uiTreeOf(info.hdr.hwndFrom);
    if (!assert::check(tree != nullptr, "TreeControl object doesn't exist"))
        return;
    auto const* engine = engineOf(*tree);
    if (engine == nullptr)
        return;
    // The notification may come without the parameter; the item has it then.
    auto const* shown = engine->nodeFromParam(info.item.lParam, info.item.hItem);
    if (shown == nullptr)
        shown = engine->getNodeFromTreeItem(info.hdr.hwndFrom, info.item.hItem);
    fillNodeText(info, *tree, shown);
}

void DialogCallback::vOnTreeControlGetDispInfoProcess(NMTVDISPINFOW& info, LPARAM node)
{
    auto const tree = uiTreeOf(info.hdr.hwndFrom);
    if (!assert::check(tree != nullptr, "TreeControl object doesn't exist"))
        return;
    auto const* engine = engineOf(*tree);
    fillNodeText(info, *tree, engine != nullptr ? engine->nodeFromParam(node, info.item.hItem) : nullptr);
}

void DialogCallback::vOnTreeControlItemExpanding(NMTREEVIEWW& notification)
{
    auto const tree = uiTreeOf(notification.hdr.hwndFrom);
    if (tree == nullptr)
        return;
    auto* windows = windowsInterfaceOf(*tree);
    if (windows == nullptr)
        return;
    if (notification.action == TVE_EXPAND && !tree->hasEntireTreeBeenBuilt())
        windows->impl().vOnTreeItemExpand(notification.itemNew.hItem, windows->treeControlData());
    auto* node = windows->impl().nodeFromParam(notification.itemNew.lParam, notification.itemNew.hItem);
    if (node == nullptr || !tree->eventHandlersEnabled())
        return;
    if (notification.action == TVE_EXPAND)
        tree->nodeExpandingEvent.fire(*node);
    else if (notification.action == TVE_COLLAPSE)
        tree->nodeCollapsingEvent.fire(*node);
}

LRESULT DialogCallback::iOnTreeControlBeginLabelEdit(HWND dialog, NMTVDISPINFOW& info)
{
    HWND const hwnd = info.hdr.hwndFrom;
    // Marker items (the placeholder) are no node and cannot be edited.
    auto const tree = uiTreeOf(hwnd);
    auto const* engine = tree != nullptr ? engineOf(*tree) : nullptr;
    auto* node = engine != nullptr ? engine->getNodeFromTreeItem(hwnd, info.item.hItem) : nullptr;
    LRESULT answer = TRUE;
    if (node != nullptr && tree != nullptr)
    {
        auto const [allowed, text] = tree->onBeginLabelEdit(*node);
        if (allowed)
        {
            HWND const edit = reinterpret_cast<HWND>(SendMessageW(hwnd, TVM_GETEDITCONTROL, 0, 0));
            if (text.has_value() && edit != nullptr)
                SetWindowTextW(edit, zuq::str::toUtf16(*text).c_str());
            answer = FALSE;
        }
    }
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, answer);
    if (answer == FALSE)
        Factory::labelEditState_().vOnStarted(WindowHandle(hwnd));
    return answer;
}

void DialogCallback::vOnTreeControlEndLabelEdit(HWND dialog, NMTVDISPINFOW* info)
{
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, FALSE);
    auto& state = Factory::labelEditState_();
    // The end of one edit can be notified twice; only the first counts.
    bool const wasActive = state.isActive();
    state.vOnStopped();
    if (info == nullptr || !wasActive)
        return;
    auto const tree = uiTreeOf(info->hdr.hwndFrom);
    auto const* engine = tree != nullptr ? engineOf(*tree) : nullptr;
    auto* node = engine != nullptr ? engine->nodeFromParam(info->item.lParam, info->item.hItem) : nullptr;
    if (tree == nullptr || node == nullptr)
        return;
    if ((info->item.mask & TVIF_TEXT) == 0 || info->item.pszText == nullptr)
    {
        if (tree->eventHandlersEnabled())
            tree->labelEditCancelledEvent.fire(*node);
    }
    else
        tree->onEndLabelEdit(*node, zuq::str::toUtf8(info->item.pszText));
}

} // namespace zuq::platform::windows
