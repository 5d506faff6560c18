// Drag images of the rows or items being dragged, stacked one below the
// other and shown over the desktop.
#include "Platform/Windows/Window/DragDrop/BeginDragDrop.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <functional>

namespace zuq::platform::windows
{
namespace
{

// Merges `next` below the first image of `stack`; empty when it fails. Both
// lists given are destroyed in every case.
UniqueImageList stackBelow(UniqueImageList stack, UniqueImageList next)
{
    // The bottom edge of the first image is the vertical offset of the next one. With rows 17
    // pixels high, the second lands at y = 17 and the merged image is 34 high, so the third lands
    // at y = 34.
    IMAGEINFO info{};
    if (!stack || !next || !ImageList_GetImageInfo(stack.get(), 0, &info))
        return {};
    return UniqueImageList(ImageList_Merge(stack.get(), 0, next.get(), 0, 0, info.rcImage.bottom));
}

// The stacked images of each element that `nextElement` walks, from `first`.
template<typename Element>
UniqueImageList stackImages(Element first, std::function<HIMAGELIST(Element)> const& createImage,
                            std::function<Element(Element)> const& nextElement, Element none)
{
    // One failure anywhere discards the whole stack, so a caller gets either all elements or an
    // empty list.
    UniqueImageList stack(createImage(first));
    if (!stack)
        return {};
    for (Element element = nextElement(first); element != none; element = nextElement(element))
    {
        stack = stackBelow(std::move(stack), UniqueImageList(createImage(element)));
        if (!stack)
            return {};
    }
    return stack;
}

// Starts the drag image at a client position of the window. The caller receives the raw list and
// has to destroy it once the image is no longer dragged.
HIMAGELIST enterDrag(UniqueImageList list, HWND window, zuq::ui::Position position)
{
    POINT screen{position.x, position.y};
    // DragEnter counts from the corner of the window it is given. That is the desktop here, so the
    // client position must become a screen position first.
    ClientToScreen(window, &screen);
    ImageList_BeginDrag(list.get(), 0, 0, 0);
    ImageList_DragEnter(GetDesktopWindow(), screen.x, screen.y);
    return list.release();
}

} // namespace

HIMAGELIST createDragImageListForListView(HWND list, zuq::ui::Position position)
{
    // Starting at -1 makes the search include row 0. The same call returns -1 after the last
    // selected row, which is the end mark passed to stackImages.
    int const first = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    if (first < 0)
    {
        assert::fail("Failed to get selected item.");
        return nullptr;
    }
    auto const createImage = [list](int row)
    {
        POINT origin{};
        return ListView_CreateDragImage(list, row, &origin);
    };
    auto const nextRow = [list](int row) { return ListView_GetNextItem(list, row, LVNI_SELECTED); };
    UniqueImageList stack = stackImages<int>(first, createImage, nextRow, -1);
    if (!stack)
    {
        assert::fail("It's not possible to create a drag image for this list view.");
        return nullptr;
    }
    return enterDrag(std::move(stack), list, position);
}

HIMAGELIST createDragImageListForTreeView(HWND tree, HTREEITEM item, zuq::ui::Position position)
{
    auto const createImage = [tree](HTREEITEM current) { return TreeView_CreateDragImage(tree, current); };
    auto const nextItem = [tree](HTREEITEM current)
    { return TreeView_GetNextItem(tree, current, TVGN_NEXTSELECTED); };
    // The walk starts at the item given by the caller and follows the selected items after it.
    // Unlike the list view, a failure returns null without an assert.
    UniqueImageList stack = stackImages<HTREEITEM>(item, createImage, nextItem, nullptr);
    if (!stack)
        return nullptr;
    return enterDrag(std::move(stack), tree, position);
}

} // namespace zuq::platform::windows
