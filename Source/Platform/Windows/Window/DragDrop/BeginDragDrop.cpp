// Starting drags from list views, list boxes and tree views.
#include "Platform/Windows/Window/DragDrop/BeginDragDrop.h"

#include "Core/Assert/Assert.h"
#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"
#include "Ui/DragDrop/TransferData.h"

#include <vector>

namespace zuq::platform::windows
{
namespace
{

// Ends a drag image entered over the desktop and destroys its list. It
// leaves the window it entered: leaving another one keeps the DC and the
// background bitmap of the desktop's drag image.
class DragImage
{
public:
    explicit DragImage(HIMAGELIST list)
        : m_list(list)
    {
    }
    DragImage(DragImage const&) = delete;
    DragImage& operator=(DragImage const&) = delete;
    ~DragImage()
    {
        if (!m_list)
            return;
        ImageList_DragLeave(GetDesktopWindow());
        ImageList_EndDrag();
    }

private:
    UniqueImageList m_list;
};

void runDrag(zuq::ui::Window& window, zuq::ui::TransferData& data, zuq::ui::Position position)
{
    if (window.hasInterface())
        window.getInterface().beginDragFromSource(data, position);
}

} // namespace

void onListViewBeginDrag(std::shared_ptr<zuq::ui::ListControl> const& list, NMLISTVIEW const* info,
                         zuq::ui::Position position)
{
    zuq::ui::ListControlInterface* const control = list != nullptr ? list->listInterface() : nullptr;
    if (control == nullptr || info == nullptr || !control->isUsingReportStyle() || info->iItem < 0)
        return;
    zuq::ui::ListViewTransferData data;
    data.list = list;
    // The notification names a list position; the data carries unsorted rows.
    data.rows.insert(control->getUnsortedItemIndexFromSorted(static_cast<std::size_t>(info->iItem)));
    std::vector<std::size_t> selected;
    control->getSelectedItems(selected);
    data.rows.insert(selected.begin(), selected.end());
    if (control->getItemSelectionMode() != zuq::ui::listcontrolenums::ItemSelectionMode{} &&
        info->iSubItem >= 0)
        data.column = static_cast<std::size_t>(info->iSubItem);
    HWND const hwnd = info->hdr.hwndFrom;
    DragImage const image(control->getShowIconOnDragDrop() ? createDragImageListForListView(hwnd, position)
                                                           : nullptr);
    runDrag(*list, data, position);
}

void onListBoxBeginDrag(std::shared_ptr<zuq::ui::ListBox> const& listBox, std::size_t item,
                        zuq::ui::Position position)
{
    zuq::ui::ListBoxInterface* const box = listBox != nullptr ? listBox->listBoxInterface() : nullptr;
    if (!assert::check(box != nullptr, "Listbox interface not set"))
        return;
    zuq::ui::ListBoxTransferData data;
    data.listBox = listBox;
    data.items.insert(item);
    if (box->isMultipleSelectionAllowed())
    {
        std::set<std::size_t> const selected = box->getSelectedItems();
        data.items.insert(selected.begin(), selected.end());
    }
    else
        box->selectItem(item);
    runDrag(*listBox, data, position);
}

void onTreeBeginDrag(std::shared_ptr<zuq::ui::TreeControl> const& tree, NMTREEVIEWW const* info,
                     zuq::ui::Position position, HWND hwnd)
{
    if (tree == nullptr || info == nullptr)
        return;
    // Only an item of the tree's own with a node is dragged: placeholders
    // and items other code inserted carry no node.
    auto* const windows = dynamic_cast<TreeControlWindowsInterface*>(tree->treeInterface());
    auto* const node = windows != nullptr
                           ? windows->impl().nodeFromParam(info->itemNew.lParam, info->itemNew.hItem)
                           : nullptr;
    if (node == nullptr)
        return;
    zuq::ui::TreeViewTransferData data;
    data.tree = tree;
    data.nodes.push_back(node);

    SendMessageW(hwnd, WM_HSCROLL, SB_LEFT, 0);
    LONG_PTR const style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    // The style from before the drag comes back however the drag ends.
    zuq::ScopeGuard const restoreStyle([hwnd, style] { SetWindowLongPtrW(hwnd, GWL_STYLE, style); });
    if ((style & WS_HSCROLL) != 0)
        SetWindowLongPtrW(hwnd, GWL_STYLE, (style & ~static_cast<LONG_PTR>(WS_HSCROLL)) | TVS_NOHSCROLL);
    zuq::ui::TreeControlInterface const* const control = tree->treeInterface();
    bool const showIcon = assert::check(control != nullptr, "Tree control interface not set.")
                              ? control->getShowIconOnDragDrop()
                              : true;
    {
        DragImage const image(showIcon ? createDragImageListForTreeView(hwnd, info->itemNew.hItem, position)
                                       : nullptr);
        runDrag(*tree, data, position);
    }
    // Wine's tree view marks the dragged item as the drop target once
    // TVN_BEGINDRAG returns: the mark is taken off after that.
    PostMessageW(hwnd, TVM_SELECTITEM, TVGN_DROPHILITE, 0);
}

} // namespace zuq::platform::windows
