// Image views: a list in icon view showing one image per item in a grid
// of our own, its image borders, and the process's drop-list icon.
#include "ListDrawFixture.h"

#include "Core/Image/Image.h"
#include "Core/Image/ImageInterface.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include <filesystem>
#include <optional>
#include <set>

namespace zuq::test
{

namespace
{
using zuq::platform::windows::ListControlImageViewData;
using zuq::platform::windows::ListControlImpl;
using zuq::ui::ListControlImageElem;
using zuq::ui::ListControlImageFileNameElem;
using ItemInfo = zuq::ui::ListControl::ItemInfo;

constexpr COLORREF s_red = RGB(255, 0, 0);
constexpr COLORREF s_green = RGB(0, 160, 0);
constexpr zuq::ui::ListControlImageSize s_size{64, 48};

class ListImageViewTest : public ListDrawTest
{
protected:
    void makeImageView()
    {
        makeList(1, 0);
        control().setViewType(zuq::ui::ListControlInterface::ViewType::icon);
        for (int i = 0; i < 5; ++i)
            images.push_back(solidImage(i % 2 == 0 ? s_red : s_green, s_size.width, s_size.height));
    }
    std::vector<ListControlImageElem> elements() const
    {
        std::vector<ListControlImageElem> all;
        all.reserve(images.size());
        for (auto const& image : images)
            all.push_back({image.get()});
        return all;
    }
    // The top-left corner of an item's grid cell.
    std::pair<int, int> positionOf(int item) const
    {
        POINT at{};
        ListView_GetItemPosition(listHwnd(), item, &at);
        return {at.x, at.y};
    }
    int imageOf(int item) const
    {
        LVITEMW row{};
        row.mask = LVIF_IMAGE;
        row.iItem = item;
        ListView_GetItem(listHwnd(), &row);
        return row.iImage;
    }
    int itemCount() const { return ListView_GetItemCount(listHwnd()); }

    std::vector<std::shared_ptr<zuq::Image>> images;
};

} // namespace

TEST(ListImageViewGrid, TheColumnCountFitsTheClientWidth)
{
    struct Case
    {
        unsigned width = 0;
        unsigned imageWidth = 0;
        unsigned spacing = 0;
        unsigned columns = 0;
        std::optional<unsigned> expected;
    } const cases[] = {
        {500, 100, 20, 4, 3},            // 4 × 120 + 35 > 500: down to 3 × 120 + 20 + 35 ≤ 500
        {1000, 100, 20, 3, 7},           // up to 7 × 120 + 100 + 35 < 1000
        {700, 100, 20, 3, 4},            //
        {515, 100, 20, 4, std::nullopt}, // one more would not fit: nothing moves
        {100, 100, 20, 1, 1},            // a count of 1 stays 1
        {900, 0, 0, 3, std::nullopt},    // width plus spacing 0: no count fits better
    };
    for (auto const& c : cases)
    {
        ListControlImageViewData view;
        view.imageWidth = c.imageWidth;
        view.horizontalSpacing = c.spacing;
        view.columnCount = c.columns;
        EXPECT_EQ(ListControlImpl::imageViewColumnsForWidth(c.width, view), c.expected) << c.width;
    }
}

TEST_F(ListImageViewTest, ImagesFillTheGridCellByCellAndAreShown)
{
    makeImageView();
    control().setImageList(elements(), s_size);
    ASSERT_TRUE(control().isImageViewControl());
    ASSERT_EQ(itemCount(), 5);
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(ListView_GetImageList(listHwnd(), LVSIL_NORMAL), &width, &height);
    EXPECT_EQ(std::pair(width, height), std::pair(64, 48));
    EXPECT_EQ(positionOf(1), (std::pair{84, 0}));
    EXPECT_EQ(positionOf(4), (std::pair{0, 61})) << "the fifth of four columns starts the second row";
    repaint();
    RECT icon{};
    ListView_GetItemRect(listHwnd(), 1, &icon, LVIR_ICON);
    EXPECT_GT(countPixels(icon, [](COLORREF c) { return c == s_green; }), 64 * 48 / 2);
    EXPECT_EQ(countPixels(icon, [](COLORREF c) { return c == s_red; }), 0);
}

// An image file that does not load leaves its index unused and the next
// image takes its grid cell, on the item the list view made for it.
TEST_F(ListImageViewTest, AnUnloadableFileLeavesAGapInTheNumberingAndNoneInTheGrid)
{
    makeImageView();
    auto const folder = std::filesystem::temp_directory_path();
    auto const first = (folder / "zuq-list-view-a.bmp").u8string();
    auto const third = (folder / "zuq-list-view-c.bmp").u8string();
    ASSERT_TRUE(images[0]->pImageInterface()->boSave(std::string(first.begin(), first.end()),
                                                     zuq::ImageInterface::SaveFormat::bmp));
    ASSERT_TRUE(images[1]->pImageInterface()->boSave(std::string(third.begin(), third.end()),
                                                     zuq::ImageInterface::SaveFormat::bmp));
    control().setImageList(
        std::vector<ListControlImageFileNameElem>{{std::string(first.begin(), first.end())},
                                                  {"no such file.bmp"},
                                                  {std::string(third.begin(), third.end())}},
        s_size);
    ASSERT_EQ(itemCount(), 2);
    EXPECT_EQ(imageOf(1), 2);
    EXPECT_EQ(positionOf(1), (std::pair{84, 0}));
    std::filesystem::remove(folder / "zuq-list-view-a.bmp");
    std::filesystem::remove(folder / "zuq-list-view-c.bmp");
}

TEST_F(ListImageViewTest, ANullImageAssertsAndUsesUpNoIndex)
{
    makeImageView();
    expectAssert("nullptr image element.");
    control().setImageList({{images[0].get()}, {nullptr}, {images[1].get()}}, s_size);
    ASSERT_EQ(itemCount(), 2);
    EXPECT_EQ(imageOf(1), 1);
    EXPECT_EQ(positionOf(1), (std::pair{84, 0}));
}

// Positions are not packed into 16 bits: a cell 40,000 pixels down stays there.
TEST_F(ListImageViewTest, FarGridCellsKeepTheirPlace)
{
    makeImageView();
    control().setImageList(elements(), s_size);
    control().setImageViewSpacing({20, 40'000});
    // The vertical scroll bar narrows the client: 3 columns of 84 pixels.
    EXPECT_EQ(positionOf(4), (std::pair{84, 40'048}));
}

TEST_F(ListImageViewTest, AResizeRefitsTheColumnsAndADeletionClosesTheGrid)
{
    makeImageView();
    images.resize(3); // few enough for the list view never to scroll
    // A client 380 wide takes 2 columns of images 100 wide (2 × 120 + 20 + 35).
    control().setImageList(elements(), {100, 60});
    ASSERT_EQ(positionOf(2), (std::pair{0, 73}));
    // A client 500 wide: 3 × 120 + 100 + 35 < 500.
    RECT window{};
    RECT client{};
    GetWindowRect(listHwnd(), &window);
    GetClientRect(listHwnd(), &client);
    int const frame = (window.right - window.left) - client.right;
    SetWindowPos(listHwnd(), nullptr, 0, 0, 500 + frame, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    pumpMessages();
    GetClientRect(listHwnd(), &client);
    ASSERT_EQ(client.right, 500);
    EXPECT_EQ(positionOf(2), (std::pair{240, 0}));

    control().deleteItems({0});
    ASSERT_EQ(itemCount(), 2);
    EXPECT_EQ(positionOf(0), (std::pair{0, 0}));
    EXPECT_EQ(positionOf(1), (std::pair{120, 0}));
}

TEST_F(ListImageViewTest, TheBorderFramesEachImage)
{
    makeImageView();
    control().setImageList(elements(), s_size);
    control().setImageBorderColour(zuq::attr::Colour(0, 0, 255));
    repaint();
    RECT icon{};
    ListView_GetItemRect(listHwnd(), 0, &icon, LVIR_ICON);
    InflateRect(&icon, 2, 2);
    // The list view draws the image after the frame and may cover its inner half.
    EXPECT_GT(countPixels(icon, [](COLORREF c) { return c == RGB(0, 0, 255); }), 64 + 48 / 2);
    control().clearImageBorder();
    repaint();
    EXPECT_EQ(countPixels(icon, [](COLORREF c) { return c == RGB(0, 0, 255); }), 0);
}

// A host makes its image view in icon view from the start: the list view
// asks for each item's label, draws the frames and reports a click on an
// image, and each names the item's position as its row, with no assertion.
TEST_F(ListImageViewTest, AnImageViewMadeSoFromTheStartNamesItsPositionsAsRows)
{
    makeIconList();
    for (int i = 0; i < 5; ++i)
        images.push_back(solidImage(s_green, s_size.width, s_size.height));
    std::vector<std::size_t> labelled;
    list().itemTextEvent.add(
        [&labelled](auto&, ItemInfo const& info)
        {
            labelled.push_back(info.row);
            return "tile " + std::to_string(info.row);
        });
    std::optional<ItemInfo> selected;
    list().itemSelectedEvent.add([&selected](auto&, ItemInfo const& info) { selected = info; });
    ASSERT_FALSE(control().isUsingReportStyle());
    control().setImageList(elements(), s_size);
    control().setImageBorderColour(zuq::attr::Colour(0, 0, 255));
    repaint();
    EXPECT_EQ(std::set<std::size_t>(labelled.begin(), labelled.end()),
              (std::set<std::size_t>{0, 1, 2, 3, 4}));
    wchar_t label[16] = {};
    ListView_GetItemText(listHwnd(), 3, 0, label, 16);
    EXPECT_STREQ(label, L"tile 3");

    RECT icon{};
    ListView_GetItemRect(listHwnd(), 2, &icon, LVIR_ICON);
    click(listHwnd(), {(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2});
    ASSERT_TRUE(waitFor([&selected] { return selected.has_value(); }));
    EXPECT_EQ(selected->row, 2u);
    EXPECT_FALSE(selected->emptyRecord);
    list().itemTextEvent.clear();
    list().itemSelectedEvent.clear();
}

TEST_F(ListImageViewTest, InsertingOneImageIsNotBuilt)
{
    makeImageView();
    expectAssert("Not implemented yet.", 2);
    EXPECT_FALSE(control().insertImage(ListControlImageElem{images[0].get()}, std::nullopt));
    EXPECT_FALSE(control().insertImage(ListControlImageFileNameElem{"a.bmp"}, 0));
}

TEST_F(ListDrawTest, AReportListIsNoImageView)
{
    makeList(1, 1);
    EXPECT_FALSE(control().isImageViewControl());
}

// The drop-list icon is the host's: it is loaded once through the loader
// the host sets and freed when the factory stops.
TEST_F(PlatformTest, TheDropListIconIsLoadedOnceAndFreedWhenTheFactoryStops)
{
    EXPECT_FALSE(ListControlImpl::boDropListIconLoaded());
    EXPECT_FALSE(ListControlImpl::boDropListIconLoad()) << "no loader";
    EXPECT_TRUE(ListControlImpl::boDropListIconLoaded());
    EXPECT_EQ(ListControlImpl::dropListIcon(), nullptr);

    ListControlImpl::vFuncDropListIconLoadSet([] { return std::make_unique<zuq::Image>(); });
    expectAssert("Already called before.");
    EXPECT_TRUE(ListControlImpl::boDropListIconLoad());
    EXPECT_NE(ListControlImpl::dropListIcon(), nullptr);
    factory().vSystemStop();
    EXPECT_EQ(ListControlImpl::dropListIcon(), nullptr);
    EXPECT_TRUE(ListControlImpl::boDropListIconLoaded()) << "the attempt is remembered";
    factory().vSystemStart();
    ListControlImpl::vFuncDropListIconLoadSet({});
}

} // namespace zuq::test
