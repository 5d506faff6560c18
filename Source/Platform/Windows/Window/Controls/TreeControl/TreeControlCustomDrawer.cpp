#include "Platform/Windows/Window/Controls/TreeControl/TreeControlCustomDrawer.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlData.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"
#include "Platform/Windows/Window/Controls/Utils/DrawExpandBox.h"
#include "Platform/Windows/Window/CustomDrawData.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <cmath>
#include <memory>

namespace zuq::platform::windows
{
namespace
{

constexpr double standardDpi = 96.0;
constexpr double gapAtStandardDpi = 3.0;
constexpr int defaultGap = 3;
// Above this scale the tree view paints a pixel row or two below the row
// rectangle it reports; clipping keeps room for them.
constexpr double scaleNeedingExtension = 1.1;
constexpr LONG dpiRowExtension = 2;

int computeGap()
{
    WindowDc const screen(nullptr);
    if (!screen)
        return defaultGap;
    int const dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return static_cast<int>(dpi / standardDpi * gapAtStandardDpi);
}

int gap()
{
    static int const value = computeGap();
    return value;
}

// The width an image list takes left of the text, gap included.
int imageWidth(HWND hwnd, WPARAM listType)
{
    auto const list = reinterpret_cast<HIMAGELIST>(SendMessageW(hwnd, TVM_GETIMAGELIST, listType, 0));
    int width = 0;
    int height = 0;
    if (list != nullptr && ImageList_GetIconSize(list, &width, &height))
        return width + gap();
    return static_cast<int>(SendMessageW(hwnd, TVM_GETITEMHEIGHT, 0, 0)) + gap();
}

// The width of the node icon and the check box left of the text.
int imagesWidth(zuq::ui::TreeControl const& tree, HWND hwnd)
{
    int width = 0;
    if (tree.hasIcons())
        width += imageWidth(hwnd, TVSIL_NORMAL);
    if (tree.hasCheckboxes())
        width += imageWidth(hwnd, TVSIL_STATE);
    return width;
}

std::optional<RECT> rowRect(HWND hwnd, HTREEITEM item)
{
    auto rect = tree::itemRect(hwnd, item, false);
    if (rect && zuq::ui::details::WindowInterfaceFactory::getDPIScaleFactor_() > scaleNeedingExtension)
        rect->bottom += dpiRowExtension;
    return rect;
}

// The user-interface tree control of a tree view that draws custom now.
std::shared_ptr<zuq::ui::TreeControl> drawingTree(HWND hwnd)
{
    auto tree = std::dynamic_pointer_cast<zuq::ui::TreeControl>(
        zuq::ui::details::WindowInterfaceFactory::pWindowFromHandle_(WindowHandle(hwnd)));
    if (tree == nullptr || tree->isUpdateStarted())
        return nullptr;
    return tree;
}

COLORREF toColorRef(attr::Colour const& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

} // namespace

std::optional<LRESULT> TreeControlCustomDrawer::onCustomDraw(NMTVCUSTOMDRAW& draw)
{
    switch (draw.nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        if (auto const answer = onItemPrePaintAdditionallySelectedItem(draw))
            return *answer | CDRF_NOTIFYPOSTPAINT;
        return CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPOSTPAINT:
        if (auto const tree = drawingTree(draw.nmcd.hdr.hwndFrom))
            drawExpandBox(*tree, draw.nmcd.hdr.hwndFrom, draw.nmcd.hdc,
                          reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec));
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<LRESULT> TreeControlCustomDrawer::onItemPrePaintAdditionallySelectedItem(NMTVCUSTOMDRAW& draw)
{
    HWND const hwnd = draw.nmcd.hdr.hwndFrom;
    auto const tree = drawingTree(hwnd);
    if (tree == nullptr)
        return std::nullopt;
    auto const item = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
    auto const row = rowRect(hwnd, item);
    auto const text = tree::itemRect(hwnd, item, true);
    if (row && text)
    {
        // Nothing left of the item's images is the tree view's to paint:
        // the triangle goes there after the item.
        int const x = text->left - imagesWidth(*tree, hwnd);
        ExcludeClipRect(draw.nmcd.hdc, row->left, row->top, x, row->bottom);
    }
    CustomDrawData data(&draw.nmcd);
    tree->onCustomDraw(data);

    auto* windows = dynamic_cast<TreeControlWindowsInterface*>(tree->interfacePointer());
    if (assert::Assert::isEnabled())
        assert::check(windows != nullptr, "Unable to obtain TreeControlWindowsInterface.");
    bool const selected = (draw.nmcd.uItemState & CDIS_SELECTED) != 0;
    bool const focused = (draw.nmcd.uItemState & CDIS_FOCUS) != 0;
    bool const hasFocus = GetFocus() == hwnd;
    bool drawnSelected = (hasFocus && focused) || (!hasFocus && selected);
    if (!drawnSelected && !selected && windows != nullptr)
        drawnSelected = windows->isNodePartOfAdditionalSelection(item);
    if (windows != nullptr && drawnSelected)
    {
        if (hasFocus)
        {
            draw.clrTextBk = GetSysColor(COLOR_HIGHLIGHT);
            draw.clrText = GetSysColor(COLOR_HIGHLIGHTTEXT);
        }
        else
        {
            draw.clrTextBk = Window::getSelectionColourForNonFocusedControls();
        }
        return CDRF_NEWFONT;
    }
    auto const* node = windows != nullptr ? windows->impl().getNodeFromTreeItem(hwnd, item) : nullptr;
    if (node == nullptr)
        return std::nullopt;
    auto const colour = tree->getNodeTextColour(*node);
    if (!colour)
        return std::nullopt;
    draw.clrText = toColorRef(*colour);
    return CDRF_NEWFONT;
}

void TreeControlCustomDrawer::drawExpandBox(zuq::ui::TreeControl& tree, HWND hwnd, HDC dc, HTREEITEM item)
{
    if (dc == nullptr || !tree::hasStyle(hwnd, TVS_HASBUTTONS))
        return;
    TVITEMW tv{};
    tv.mask = TVIF_CHILDREN | TVIF_STATE | TVIF_HANDLE;
    tv.hItem = item;
    tv.stateMask = TVIS_EXPANDED;
    if (!SendMessageW(hwnd, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv)) || tv.cChildren <= 0)
        return;
    auto const row = rowRect(hwnd, item);
    auto const text = tree::itemRect(hwnd, item, true);
    if (!row || !text)
        return;
    // Give back the part excluded before the item was painted.
    UniqueRegion const region(CreateRectRgn(row->left, row->top, row->right, row->bottom));
    ExtSelectClipRgn(dc, region.get(), RGN_OR);

    auto const height = static_cast<int>(SendMessageW(hwnd, TVM_GETITEMHEIGHT, 0, 0));
    RECT box{text->left - height, text->top, text->left, text->bottom};
    OffsetRect(&box, -imagesWidth(tree, hwnd), 0);
    auto const shrink = static_cast<int>(std::lround((box.bottom - box.top) / 3.0));
    InflateRect(&box, -shrink, -shrink);
    utils::DrawExpandBox drawer(GetSysColor(COLOR_WINDOWTEXT));
    CRect const rect(box);
    if ((tv.state & TVIS_EXPANDED) != 0)
        drawer.drawExpanded(*CDC::FromHandle(dc), rect);
    else
        drawer.drawCollapsed(*CDC::FromHandle(dc), rect);
}

} // namespace zuq::platform::windows
