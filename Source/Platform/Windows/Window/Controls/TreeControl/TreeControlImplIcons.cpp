// The normal and state image lists that the control makes itself, and the
// icon cache: each image is converted once per list and list lifetime.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Platform/Windows/Window/Controls/TreeControl/TreeControlIconBitmap.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeWalk.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

namespace zuq::platform::windows
{

using namespace tree;
using ImageType = zuq::ui::TreeControlInterface::ImageType;

namespace
{

constexpr UINT normalListFlags = ILC_COLORDDB | ILC_MASK;
constexpr UINT stateListFlags = ILC_COLOR8 | ILC_MASK;
constexpr COLORREF blankMaskColour = RGB(0xFF, 0xFF, 0xFF);

// Any type other than state maps to the normal list, which is why hImageList rejects unknown types
// before calling this.
WPARAM listTypeOf(TreeControlImpl::ImageListType type)
{
    return type == TreeControlImpl::ImageListType::state ? TVSIL_STATE : TVSIL_NORMAL;
}

} // namespace

// Asks the tree view for the list it uses now, whoever made it. Null stands for an invalid handle,
// an unknown type or no list, and callers have to test for it.
HIMAGELIST TreeControlImpl::hImageList(ImageListType type, WindowHandle const& handle) const
{
    if (!checkHandle(handle))
        return nullptr;
    if (type != ImageListType::normal && type != ImageListType::state)
    {
        assert::fail("Unknown image list type.");
        return nullptr;
    }
    return reinterpret_cast<HIMAGELIST>(SendMessageW(handle.get(), TVM_GETIMAGELIST, listTypeOf(type), 0));
}

// Makes the normal list if the control has icons, and the state list if there are custom images
// for both the checked and the unchecked box. The flags set here tell vImageListsDestroyIfCreated
// which lists to free.
void TreeControlImpl::createImageLists(TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    auto const [width, height] = zuq::ui::details::WindowInterfaceFactory::iconSize_();
    bool const checkBoxes = hasCheckboxes(*data.handle);
    Guid const checked = data.control->getImageIdFromType(ImageType::checkedBox);
    Guid const unchecked = data.control->getImageIdFromType(ImageType::uncheckedBox);
    bool const customBoxes = !checked.isNull() && !unchecked.isNull();

    if (data.control->hasIcons())
    {
        int listHeight = static_cast<int>(height);
        HIMAGELIST const ownBoxes = hImageList(ImageListType::state, *data.handle);
        // With the tree view's own boxes the icon list is made at least as tall as they are: icons
        // of 16 and boxes of 20 pixels give a list height of 20.
        if (checkBoxes && checked.isNull() && unchecked.isNull() && ownBoxes != nullptr)
        {
            int boxWidth = 0;
            int boxHeight = 0;
            if (ImageList_GetIconSize(ownBoxes, &boxWidth, &boxHeight))
                listHeight = std::max(listHeight, boxHeight);
        }
        HIMAGELIST const list = ImageList_Create(static_cast<int>(width), listHeight, normalListFlags, 0, 0);
        if (list != nullptr)
        {
            SendMessageW(hwnd, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(list));
            *data.normalImageListCreated = true;
            // The default icon goes in while the list is empty and so becomes image 0, the number
            // that the update methods fall back on when a node's icon cannot be had.
            addIconOrBlank(data.control->getImageIdFromType(ImageType::defaultNodeIcon),
                           ImageListType::normal, data);
        }
    }
    if (checkBoxes && customBoxes)
    {
        HIMAGELIST const list =
            ImageList_Create(static_cast<int>(width), static_cast<int>(height), stateListFlags, 0, 0);
        // If no list can be made, the tree view keeps the one it has.
        if (list == nullptr)
            return;
        // The tree view's own box list, if any, is ours to free now.
        UniqueImageList replaced(reinterpret_cast<HIMAGELIST>(
            SendMessageW(hwnd, TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(list))));
        *data.stateImageListCreated = true;
        // The order gives the numbers: blank 0, unchecked 1, checked 2. These match the state
        // image numbers, where 0 means that no box is drawn.
        iImageListBlankAdd(ImageListType::state, *data.handle);
        addIconOrBlank(unchecked, ImageListType::state, data);
        addIconOrBlank(checked, ImageListType::state, data);
    }
}

void TreeControlImpl::addIconOrBlank(Guid const& id, ImageListType type, TreeControlData const& data)
{
    // The list's first images have fixed meanings (the default icon; no box,
    // unchecked, checked): one that cannot be added leaves a blank in its
    // place rather than shift the others.
    if (id.isNull() || !iImageListIconAdd(id, type, data).has_value())
        iImageListBlankAdd(type, *data.handle);
}

// Returns the image's number in the list, converting and adding it on first use. The cache keeps
// one image per id and one number per list type, so the same icon can have different numbers in
// the two lists. Empty means that no image was found or that it could not be added.
std::optional<std::size_t> TreeControlImpl::iImageListIconAdd(Guid const& id, ImageListType type,
                                                              TreeControlData const& data)
{
    auto found = m_iconCache.find(id);
    if (found != m_iconCache.end())
        if (auto const index = found->second.indexes[type]; index.has_value())
            return static_cast<std::size_t>(*index);
    // An entry can hold an image without a number for this list, because the other list used it
    // first or the lists were destroyed since. The image is then reused and not fetched again.
    std::shared_ptr<zuq::Image> image = found != m_iconCache.end() ? found->second.image : nullptr;
    if (image == nullptr)
    {
        image = data.control->getImageFromId(id);
        // Nothing is cached for an id without an image, so the next call asks for it again.
        if (image == nullptr)
            return std::nullopt;
        found = m_iconCache.try_emplace(id).first;
        found->second.image = image;
    }
    HIMAGELIST const list = hImageList(type, *data.handle);
    if (list == nullptr)
        return std::nullopt;
    HBITMAP const bitmap = makeIconBitmap(*image);
    if (bitmap == nullptr)
        return std::nullopt;
    // Pixels in the window colour become transparent. The list copies the bitmap, so ours can be
    // deleted straight away, whether or not the add succeeded.
    int const index = ImageList_AddMasked(list, bitmap, GetSysColor(COLOR_WINDOW));
    vBitmapDelete(bitmap);
    if (index < 0)
        return std::nullopt;
    // The number is stored only after a successful add; after a failure the next call tries again
    // with the cached image.
    found->second.indexes[type] = index;
    return static_cast<std::size_t>(index);
}

std::optional<std::size_t> TreeControlImpl::iImageListIconAdd(Node const& node, ImageListType type,
                                                              TreeControlData const& data)
{
    Guid id;
    if (auto const* tree = data.tree())
        id = tree->getNodeImageId(node);
    assert::check(!id.isNull(), "Node doesn't have an icon.");
    return iImageListIconAdd(id, type, data);
}

// Gives -1 when the node has no icon or it cannot be added. The null id is tested first, because
// iImageListIconAdd treats a node without an icon as an error and asserts.
int TreeControlImpl::nodeImageIndex(Node const& node, TreeControlData const& data)
{
    auto const* tree = data.tree();
    if (tree == nullptr || tree->getNodeImageId(node).isNull())
        return -1;
    auto const index = iImageListIconAdd(node, ImageListType::normal, data);
    return index.has_value() ? static_cast<int>(*index) : -1;
}

std::optional<std::size_t> TreeControlImpl::iImageListBlankAdd(ImageListType type, WindowHandle const& handle)
{
    HIMAGELIST const list = hImageList(type, handle);
    if (list == nullptr)
        return std::nullopt;
    // A bitmap of one pixel that is compatible with the screen shows the screen's colour depth,
    // and the blank is then made with the same number of bits per pixel.
    WindowDc screen(nullptr);
    UniqueBitmap probe(CreateCompatibleBitmap(screen.get(), 1, 1));
    BITMAP probeInfo{};
    if (!probe || GetObjectW(probe.get(), sizeof probeInfo, &probeInfo) == 0)
        return std::nullopt;
    int width = 0;
    int height = 0;
    if (!ImageList_GetIconSize(list, &width, &height) || width <= 0 || height <= 0)
        return std::nullopt;
    // Under a white mask the blank is fully transparent.
    UniqueBitmap const blank(makeBlankIconBitmap(width, height, probeInfo.bmBitsPixel));
    if (!blank)
        return std::nullopt;
    int const index = ImageList_AddMasked(list, blank.get(), blankMaskColour);
    if (index < 0)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

void TreeControlImpl::vBitmapDelete(HBITMAP bitmap)
{
    DeleteObject(bitmap);
}

// Frees the lists that createImageLists made and resets the flags, so a second call frees nothing.
// The items have to be gone first, since they refer to the images by number.
void TreeControlImpl::vImageListsDestroyIfCreated(TreeControlData const& data)
{
    if (!checkHandle(*data.handle))
        return;
    HWND const hwnd = data.hwnd();
    // The item count is asked for only when assertions are on.
    if (assert::Assert::isEnabled() && SendMessageW(hwnd, TVM_GETCOUNT, 0, 0) != 0)
        assert::fail("All items must be deleted before destroying image lists.");
    vImageListDestroyIfCreated(*data.handle, *data.normalImageListCreated, TVSIL_NORMAL);
    vImageListDestroyIfCreated(*data.handle, *data.stateImageListCreated, TVSIL_STATE);
    *data.normalImageListCreated = false;
    *data.stateImageListCreated = false;
    // The numbers die with the lists, but the images stay cached. New lists therefore convert them
    // again without fetching them.
    for (auto& [id, entry] : m_iconCache)
        entry.indexes.clear();
}

void TreeControlImpl::vImageListDestroyIfCreated(WindowHandle const& handle, bool created,
                                                 std::uint64_t listType)
{
    if (!created)
        return;
    HWND const hwnd = handle.get();
    // The owner frees the list at the end of the method, after the tree view has been told to let
    // go of it, so the control is never left with a list that no longer exists.
    UniqueImageList list(reinterpret_cast<HIMAGELIST>(SendMessageW(hwnd, TVM_GETIMAGELIST, listType, 0)));
    if (list)
        SendMessageW(hwnd, TVM_SETIMAGELIST, listType, 0);
}

// Unlike vImageListDestroyIfCreated, this takes whatever normal list the tree view holds, without
// looking at a flag. The caller has to be sure that nobody else owns or uses it.
void TreeControlImpl::destroyNormalImageListFound(WindowHandle const& handle)
{
    UniqueImageList list(
        reinterpret_cast<HIMAGELIST>(SendMessageW(handle.get(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0)));
    if (list)
        SendMessageW(handle.get(), TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
}

// Setting a null list returns the one that was in use, and the temporary owner frees it at once. A
// tree view does not free its own check box list when it is destroyed.
void TreeControlImpl::destroyTreeViewCheckBoxList(WindowHandle const& handle)
{
    if (handle.isValid())
        UniqueImageList(
            reinterpret_cast<HIMAGELIST>(SendMessageW(handle.get(), TVM_SETIMAGELIST, TVSIL_STATE, 0)));
}

// Searches the cache backwards from a number to an image. The type is needed because the same
// number can occur in both lists. Blanks are not in the cache, so their numbers give null.
std::shared_ptr<zuq::Image> TreeControlImpl::getImageFromTypeAndImageListIndex(ImageListType type,
                                                                               int index) const
{
    for (auto const& [id, entry] : m_iconCache)
        if (auto const found = entry.indexes.find(type);
            found != entry.indexes.end() && found->second == index)
            return entry.image;
    return nullptr;
}

void TreeControlImpl::onSelectedNodeIconChanged(TreeControlData const& data)
{
    if (!assert::check(data.handle != nullptr && data.handle->isValid(), "Not attached to a tree control."))
        return;
    HWND const hwnd = data.hwnd();
    HTREEITEM const caret = caretItem(hwnd);
    Node* const node = getNodeFromTreeItem(hwnd, caret);
    if (node == nullptr)
        return;
    // An icon that cannot be had falls back to image 0, the place of the default icon.
    auto const index = static_cast<int>(iImageListIconAdd(*node, ImageListType::normal, data).value_or(0));
    TVITEMW record{};
    record.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    record.hItem = caret;
    // The text is not stored in the item; the tree view asks for it through a notification when it
    // needs it, so a changed label is picked up along with the icon.
    record.pszText = LPSTR_TEXTCALLBACKW;
    record.iImage = index;
    // The tree view keeps a separate image for the selected state; both get the same number, so
    // the icon stays the same when the selection moves.
    record.iSelectedImage = index;
    SendMessageW(hwnd, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&record));
}

// Gives the items of the listed nodes their current icons. Nodes are matched by address, so the
// set must hold the same objects that the items refer to; nodes without an item have no effect.
void TreeControlImpl::onNodeIconsChanged(std::set<Node const*> const& nodes, TreeControlData const& data)
{
    HWND const hwnd = data.hwnd();
    auto const* tree = data.tree();
    if (tree == nullptr || !data.handle->isValid())
        return;
    // Every item, the top level included.
    auto const refresh = [&](HTREEITEM item)
    {
        Node const* node = getNodeFromTreeItem(hwnd, item);
        if (node == nullptr || !nodes.contains(node))
            return false;
        Guid const id = tree->getNodeImageId(*node);
        // A node without an icon, or one whose icon cannot be added, shows image 0.
        int index = 0;
        if (!id.isNull())
            index = static_cast<int>(iImageListIconAdd(id, ImageListType::normal, data).value_or(0));
        setItemImage(hwnd, item, index);
        return false;
    };
    // The first walk takes the top-level items and the second goes through the levels below. The
    // callback returns false throughout, so that neither walk ends early.
    walkTree(hwnd, WalkMode::directChildren, refresh);
    walkTree(hwnd, WalkMode::childrenFirst, refresh);
}

} // namespace zuq::platform::windows
