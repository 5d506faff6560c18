// The list control's image view: its grid's geometry and layout, its images
// and the border drawn round them.
#include "Platform/Windows/Window/Controls/ListControl/ListControl.h"

#include <algorithm>

namespace zuq::platform::windows
{

// Keeps the image size, spacing, column count and border colour as members, and hands the grid
// values to the static ListControlImpl functions as a snapshot built by imageViewData. A new size
// or spacing is stored first, then layOutImageViewColumns fits the column count to the client
// width, and the items are placed by the result. The border setters just change their members and
// ask for a repaint.
template<typename W, template<typename> class C>
void ListControl<W, C>::setImageBorderColour(zuq::attr::Colour const& colour)
{
    m_imageBorder = true;
    m_imageBorderColour = colour;
    this->invalidate(true, false, false);
}

template<typename W, template<typename> class C> void ListControl<W, C>::clearImageBorder()
{
    m_imageBorder = false;
    this->invalidate(true, false, false);
}

// A new width can change how many columns fit. Without a window, or in another view, there is no
// image grid to lay out.
template<typename W, template<typename> class C> void ListControl<W, C>::onSizeChanged(zuq::ui::Size)
{
    if (this->isAttached() && isImageViewControl())
        layOutImageViewColumns();
}

template<typename W, template<typename> class C>
void ListControl<W, C>::deleteItems(std::vector<std::size_t> const& rows)
{
    // Image-view items carry no item data, so they cannot go through the deletion by unsorted row;
    // their own route also gets the grid values. An unattached control takes the second branch.
    if (this->isAttached() && isImageViewControl())
        ListControlImpl::deleteImages(rows, record(), imageViewData());
    else
        ListControlImpl::vItemsDelete(rows, record());
}

// The values are copied, so a result taken before a member changes keeps the old grid; call it
// again after each change.
template<typename W, template<typename> class C>
ListControlImageViewData ListControl<W, C>::imageViewData() const
{
    return ListControlImageViewData{m_imageSize.width, m_imageSize.height, m_imageSpacing.horizontal,
                                    m_imageSpacing.vertical, m_imageColumnCount};
}

// Returns without moving an item when the client area cannot be read or the column count stays. A
// caller that changed something else about the grid has to redraw by itself.
template<typename W, template<typename> class C> void ListControl<W, C>::layOutImageViewColumns()
{
    RECT client{};
    if (!GetClientRect(this->hwnd(), &client))
        return;
    auto const width = static_cast<unsigned>(std::max<LONG>(0, client.right - client.left));
    auto const columns = ListControlImpl::imageViewColumnsForWidth(width, imageViewData());
    if (!columns)
        return;
    // Stored before the redraw, because imageViewData copies this member into the grid that the
    // redraw places items by.
    m_imageColumnCount = *columns;
    ListControlImpl::vImageViewRedraw(record(), imageViewData());
}

template<typename W, template<typename> class C>
template<typename Sources>
void ListControl<W, C>::fillImageView(Sources const& sources, zuq::ui::ListControlImageSize const& size)
{
    // The column count depends on the image size, so the size is stored first, and the columns are
    // settled before the images go in with the finished grid.
    m_imageSize = size;
    layOutImageViewColumns();
    ListControlImpl::setImageList(sources, record(), imageViewData());
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setImageList(std::vector<zuq::ui::ListControlImageElem> const& images,
                                     zuq::ui::ListControlImageSize const& size)
{
    fillImageView(images, size);
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setImageList(std::vector<zuq::ui::ListControlImageFileNameElem> const& files,
                                     zuq::ui::ListControlImageSize const& size)
{
    fillImageView(files, size);
}

template<typename W, template<typename> class C>
void ListControl<W, C>::setImageViewSpacing(zuq::ui::ListControlImageSpacing const& spacing)
{
    m_imageSpacing = spacing;
    layOutImageViewColumns();
    // Still needed after the layout: a spacing raised from 10 to 12 pixels may leave the column
    // count as it was, and then the layout returns before its own redraw.
    ListControlImpl::vImageViewRedraw(record(), imageViewData());
}

// The member templates are defined in this source file, so each one used from another translation
// unit needs an explicit instantiation here, or the link fails. fillImageView needs none, as
// setImageList instantiates it.
template void ListControl<Window, DialogControl>::setImageBorderColour(zuq::attr::Colour const&);
template void ListControl<Window, DialogControl>::clearImageBorder();
template void ListControl<Window, DialogControl>::onSizeChanged(zuq::ui::Size);
template void ListControl<Window, DialogControl>::deleteItems(std::vector<std::size_t> const&);
template ListControlImageViewData ListControl<Window, DialogControl>::imageViewData() const;
template void ListControl<Window, DialogControl>::layOutImageViewColumns();
template void
ListControl<Window, DialogControl>::setImageList(std::vector<zuq::ui::ListControlImageElem> const&,
                                                 zuq::ui::ListControlImageSize const&);
template void
ListControl<Window, DialogControl>::setImageList(std::vector<zuq::ui::ListControlImageFileNameElem> const&,
                                                 zuq::ui::ListControlImageSize const&);
template void
ListControl<Window, DialogControl>::setImageViewSpacing(zuq::ui::ListControlImageSpacing const&);

} // namespace zuq::platform::windows
