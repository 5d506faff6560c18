// Image views: an icon view whose items show one image each, all scaled to
// one size and placed by us in a grid.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/Image/Image.h"
#include "Core/String/String.h"
#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace zuq::platform::windows
{

namespace
{
// The grid keeps this much room beside its columns (T(k) = k × (w + s) + 35).
constexpr std::int64_t s_gridAllowance = 35;
constexpr UINT s_imageListFlags = ILC_COLOR24;
constexpr int s_imageListGrowth = 1;

// The view's image list, emptied; a new one when the size differs.
HIMAGELIST prepareImageList(HWND list, ListControlImageViewData const& view)
{
    auto const existing = reinterpret_cast<HIMAGELIST>(SendMessageW(list, LVM_GETIMAGELIST, LVSIL_NORMAL, 0));
    if (existing != nullptr)
    {
        ImageList_Remove(existing, -1);
        int width = 0;
        int height = 0;
        if (ImageList_GetIconSize(existing, &width, &height) && width == static_cast<int>(view.imageWidth) &&
            height == static_cast<int>(view.imageHeight))
            return existing;
    }
    HIMAGELIST const made =
        ImageList_Create(static_cast<int>(view.imageWidth), static_cast<int>(view.imageHeight),
                         s_imageListFlags, 0, s_imageListGrowth);
    UniqueImageList const old(reinterpret_cast<HIMAGELIST>(
        SendMessageW(list, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(made))));
    return made;
}

void setItemPosition(HWND list, int item, POINT const& at)
{
    // The 32-bit form: LVM_SETITEMPOSITION packs x and y into 16 bits each,
    // which wraps past 32,767 pixels.
    POINT position = at;
    SendMessageW(list, LVM_SETITEMPOSITION32, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&position));
}

// Fills an image view item by item. Each added image takes the next grid
// cell; an image that cannot be added leaves its cell to the next one.
class ImageViewFiller
{
public:
    ImageViewFiller(HWND list, HIMAGELIST images, ListControlImageViewData const& view)
        : m_list(list)
        , m_images(images)
        , m_view(view)
    {
    }

    // `image` at index `index` of the image list; its failures are recorded
    // by `record`.
    template<typename Record> void add(Gdiplus::GpImage* image, int index, Record const& record)
    {
        UINT width = 0;
        UINT height = 0;
        record(gdip::GdipGetImageWidth(image, &width));
        record(gdip::GdipGetImageHeight(image, &height));
        GdiplusImage thumbnail;
        Gdiplus::GpImage* source = image;
        if (width != m_view.imageWidth || height != m_view.imageHeight)
        {
            Gdiplus::GpImage* made = nullptr;
            if (record(gdip::GdipGetImageThumbnail(image, m_view.imageWidth, m_view.imageHeight, &made,
                                                   nullptr, nullptr)) != Gdiplus::Ok ||
                made == nullptr)
                return;
            thumbnail.reset(made);
            source = made;
        }
        HBITMAP bitmap = nullptr;
        if (record(gdip::GdipCreateHBITMAPFromBitmap(static_cast<Gdiplus::GpBitmap*>(source), &bitmap, 0)) !=
                Gdiplus::Ok ||
            bitmap == nullptr)
            return;
        UniqueBitmap const owned(bitmap); // the image list keeps a copy
        ImageList_Replace(m_images, index, owned.get(), nullptr);
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = index;
        item.iImage = index;
        item.pszText = LPSTR_TEXTCALLBACKW;
        auto const inserted =
            static_cast<int>(SendMessageW(m_list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        if (inserted < 0)
            return;
        // After a left-out image the list has fewer items than images: the
        // item is placed where the list view put it, not at `index`.
        setItemPosition(m_list, inserted, ListControlImpl::imageViewCellPosition(m_cell, m_view));
        ++m_cell;
    }

private:
    HWND m_list;
    HIMAGELIST m_images;
    ListControlImageViewData const& m_view;
    std::size_t m_cell = 0;
};

// Redrawing off, and the user-interface control's update open, while the
// view is filled.
class ImageViewFill
{
public:
    explicit ImageViewFill(ListControlData const& data)
        : m_list(data.hwnd())
        , m_uiList(data.uiList)
    {
        SendMessageW(m_list, WM_SETREDRAW, FALSE, 0);
        if (m_uiList != nullptr && !m_uiList->isInUpdate())
        {
            m_uiList->onUpdateStart();
            m_openedUpdate = true;
        }
    }
    ImageViewFill(ImageViewFill const&) = delete;
    ImageViewFill& operator=(ImageViewFill const&) = delete;
    ~ImageViewFill() { finish(); }

    // Redrawing back on, then the items placed again after a first paint:
    // Wine arranges an icon view at its first paint after its view or items
    // changed (Windows leaves them where they were put). The paint goes to a
    // memory DC, so that it happens also while the list is hidden.
    void end(ListControlData const& data, ListControlImageViewData const& view)
    {
        finish();
        {
            WindowDc const screen(m_list);
            UniqueMemoryDc const memory(CreateCompatibleDC(screen.get()));
            UniqueBitmap const bitmap(CreateCompatibleBitmap(screen.get(), 1, 1));
            DcSelection const selection(memory.get(), bitmap.get());
            SendMessageW(m_list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT);
        }
        ListControlImpl::vImageViewRedraw(data, view);
    }

    // Empties the view, with room for `count` images, and answers the filler
    // that adds them.
    ImageViewFiller begin(ListControlData const& data, ListControlImageViewData const& view,
                          std::size_t count)
    {
        HIMAGELIST const images = prepareImageList(m_list, view);
        if (SendMessageW(m_list, LVM_GETITEMCOUNT, 0, 0) > 0)
            SendMessageW(m_list, LVM_DELETEALLITEMS, 0, 0);
        if (data.rows != nullptr)
            data.rows->markStale();
        if (count != 0)
            ImageList_SetImageCount(images, static_cast<UINT>(count));
        return ImageViewFiller(m_list, images, view);
    }

private:
    void finish()
    {
        if (std::exchange(m_finished, true))
            return;
        if (m_openedUpdate)
            m_uiList->onUpdateEnd();
        SendMessageW(m_list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_list, nullptr, TRUE);
    }

    HWND m_list;
    std::shared_ptr<zuq::ui::ListControl> m_uiList;
    bool m_openedUpdate = false;
    bool m_finished = false;
};
} // namespace

bool ListControlImpl::isImageViewControl(WindowHandle const& handle)
{
    assert::check(handle.isValid(), "Not attached to a list control");
    auto const style = GetWindowLongPtrW(handle.get(), GWL_STYLE);
    return (style & LVS_TYPEMASK) == LVS_ICON;
}

POINT ListControlImpl::imageViewCellPosition(std::size_t index, ListControlImageViewData const& view)
{
    std::size_t const columns = std::max(1u, view.columnCount);
    auto const column = static_cast<std::int64_t>(index % columns);
    auto const row = static_cast<std::int64_t>(index / columns);
    auto const clamp = [](std::int64_t value)
    { return static_cast<LONG>(std::min<std::int64_t>(value, INT_MAX)); };
    return POINT{clamp((std::int64_t{view.imageWidth} + view.horizontalSpacing) * column),
                 clamp((std::int64_t{view.imageHeight} + view.verticalSpacing) * row)};
}

std::optional<unsigned> ListControlImpl::imageViewColumnsForWidth(unsigned clientWidth,
                                                                  ListControlImageViewData const& view)
{
    std::int64_t const width = clientWidth;
    std::int64_t const image = view.imageWidth;
    std::int64_t const spacing = view.horizontalSpacing;
    std::int64_t const step = image + spacing;
    std::int64_t const count = view.columnCount;
    if (step == 0)
        return std::nullopt;
    auto const total = [&](std::int64_t columns) { return columns * step + s_gridAllowance; };
    if (total(count) > width)
    {
        if (count <= 1)
            return view.columnCount;
        // The largest count below the old one with k × (w + s) + s + 35 ≤ W.
        std::int64_t const fits = (width - spacing - s_gridAllowance) / step;
        return static_cast<unsigned>(std::clamp<std::int64_t>(fits, 1, count - 1));
    }
    if (total(count) >= width - spacing - image)
        return std::nullopt;
    // The largest count with k × (w + s) + w + 35 < W, at least one more.
    std::int64_t const fits = (width - image - s_gridAllowance - 1) / step;
    return static_cast<unsigned>(std::min<std::int64_t>(std::max(fits, count + 1), UINT_MAX));
}

void ListControlImpl::setImageList(std::vector<zuq::ui::ListControlImageFileNameElem> const& files,
                                   ListControlData const& data, ListControlImageViewData const& view)
{
    if (!isAttached(data))
        return;
    ImageViewFill fill(data);
    ImageViewFiller filler = fill.begin(data, view, files.size());
    for (std::size_t k = 0; k < files.size(); ++k)
    {
        Gdiplus::GpBitmap* loaded = nullptr;
        auto const path = str::toUtf16(files[k].fileName);
        if (gdip::GdipCreateBitmapFromFile(path.c_str(), &loaded) != Gdiplus::Ok || loaded == nullptr)
            continue;
        GdiplusImage const bitmap(loaded);
        filler.add(loaded, static_cast<int>(k), [&](GpStatus status) { return bitmap.record(status); });
    }
    fill.end(data, view);
}

void ListControlImpl::setImageList(std::vector<zuq::ui::ListControlImageElem> const& images,
                                   ListControlData const& data, ListControlImageViewData const& view)
{
    if (!isAttached(data))
        return;
    ImageViewFill fill(data);
    ImageViewFiller filler = fill.begin(data, view, images.size());
    int index = 0;
    for (auto const& element : images)
    {
        if (!assert::check(element.image != nullptr, "nullptr image element."))
            continue;
        auto const* platformImage = Image::fromImage(*element.image);
        if (platformImage == nullptr || platformImage->gpImage() == nullptr)
            continue;
        Gdiplus::ImageType type = Gdiplus::ImageTypeUnknown;
        if (platformImage->recordStatus(gdip::GdipGetImageType(platformImage->gpImage(), &type)) !=
                Gdiplus::Ok ||
            type != Gdiplus::ImageTypeBitmap)
            continue;
        filler.add(platformImage->gpImage(), index,
                   [&](GpStatus status) { return platformImage->recordStatus(status); });
        ++index;
    }
    fill.end(data, view);
}

bool ListControlImpl::insertImage(zuq::ui::ListControlImageElem const&, std::optional<std::size_t>,
                                  ListControlData const&, ListControlImageViewData const&)
{
    assert::fail("Not implemented yet.");
    return false;
}

bool ListControlImpl::insertImage(zuq::ui::ListControlImageFileNameElem const&, std::optional<std::size_t>,
                                  ListControlData const&, ListControlImageViewData const&)
{
    assert::fail("Not implemented yet.");
    return false;
}

void ListControlImpl::vImageViewRedraw(ListControlData const& data, ListControlImageViewData const& view)
{
    if (!isAttached(data))
        return;
    HWND const list = data.hwnd();
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    auto const count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int item = 0; item < count; ++item)
        setItemPosition(list, item, imageViewCellPosition(static_cast<std::size_t>(item), view));
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    // Moved with redrawing off, the items are shown at their new places only
    // after a repaint.
    InvalidateRect(list, nullptr, TRUE);
}

void ListControlImpl::deleteImages(std::vector<std::size_t> const& rows, ListControlData const& data,
                                   ListControlImageViewData const& view)
{
    vItemsDelete(rows, data);
    vImageViewRedraw(data, view);
}

void ListControlImpl::onDrawImageBorder(ListControlData const& data, HDC dc, std::size_t item)
{
    if (!isAttached(data))
        return;
    auto& control = *data.control;
    assert::check(control.isImageBorderDrawn(), "Should only be called if border is to be drawn.");
    RECT rect{};
    rect.left = LVIR_ICON;
    if (!SendMessageW(data.hwnd(), LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rect)))
        return;
    auto const& size = control.getImageSize();
    int const width = rect.right - rect.left;
    int const height = rect.bottom - rect.top;
    InflateRect(&rect, -((width - static_cast<int>(size.width)) / 2),
                -((height - static_cast<int>(size.height)) / 2));
    auto const colour = control.getImageBorderColour();
    constexpr int penWidth = 2;
    UniquePen const pen(CreatePen(PS_SOLID, penWidth, RGB(colour.red(), colour.green(), colour.blue())));
    DcSelection const selection(dc, pen.get());
    MoveToEx(dc, rect.left, rect.top, nullptr);
    LineTo(dc, rect.right, rect.top);
    LineTo(dc, rect.right, rect.bottom);
    LineTo(dc, rect.left, rect.bottom);
    LineTo(dc, rect.left, rect.top);
}

} // namespace zuq::platform::windows
