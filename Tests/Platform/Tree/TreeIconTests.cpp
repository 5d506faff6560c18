#include "TreeFixture.h"

#include "Core/Image/Image.h"
#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlIconBitmap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zuq::test
{
namespace
{

using zuq::ui::TreeControlInterface;

constexpr COLORREF iconRed = RGB(0xFF, 0, 0);
constexpr COLORREF iconBlue = RGB(0, 0, 0xFF);
constexpr unsigned iconSide = 16;

std::shared_ptr<zuq::Image> makeIcon(COLORREF colour)
{
    auto platform = std::make_unique<zuq::platform::windows::Image>();
    EXPECT_TRUE(platform->boCreateBitmap(iconSide, iconSide));
    for (unsigned y = 0; y < iconSide; ++y)
        for (unsigned x = 0; x < iconSide; ++x)
            EXPECT_TRUE(platform->boPixelSet(
                x, y, attr::Colour(GetRValue(colour), GetGValue(colour), GetBValue(colour))));
    return std::make_shared<zuq::Image>(std::move(platform));
}

std::shared_ptr<zuq::Image> makeRedIcon()
{
    return makeIcon(iconRed);
}

Guid idOf(std::uint32_t value)
{
    Guid id;
    id.data1 = value;
    return id;
}

Guid iconId()
{
    return idOf(0x1C0);
}

// Nodes named "icon..." show the red icon; the others the default (blank) one.
class TreeIconTest : public TreeTest
{
protected:
    void SetUp() override
    {
        TreeTest::SetUp();
        // The factory has started GDI+ by now.
        m_icon = makeRedIcon();
        factory().icons = {iconSide, iconSide};
        factory().images = [this](Guid const& id) { return id == iconId() ? m_icon : nullptr; };
        makeTree();
        ui().setNodeImageFunction([](zuq::node::NodeInterface const& node)
                                  { return nameOf(node).starts_with("icon") ? iconId() : Guid{}; });
        root.add("icon one");
        root.add("plain");
        root.add("icon two");
    }
    void TearDown() override
    {
        // Freed while GDI+ still runs.
        factory().icons = {iconSide, iconSide};
        factory().images = nullptr;
        m_icon.reset();
        TreeTest::TearDown();
    }

    // Whether the row of `item` shows the icon's red left of its text.
    bool rowShowsRed(HTREEITEM item)
    {
        RECT const text = itemRect(item, true);
        int const y = (text.top + text.bottom) / 2;
        for (int x = 0; x < text.left; ++x)
            if (pixelAt(tree(), {x, y}) == iconRed)
                return true;
        return false;
    }

    std::shared_ptr<zuq::Image> m_icon;
};

TEST_F(TreeIconTest, ANodeIconIsDrawnFromTheImageList)
{
    ASSERT_TRUE(build(TreeControlInterface::iconsShown));
    HTREEITEM const withIcon = itemOf(root.child(0));
    HTREEITEM const plain = itemOf(root.child(1));
    UpdateWindow(tree());
    EXPECT_TRUE(waitFor([&] { return rowShowsRed(withIcon); }));
    EXPECT_TRUE(rowShowsRed(itemOf(root.child(2))));
    EXPECT_FALSE(rowShowsRed(plain));
    // Both icon nodes share one image, converted once.
    EXPECT_EQ(factory().imagesAsked, 1);
    EXPECT_EQ(ImageList_GetImageCount(TreeView_GetImageList(tree(), TVSIL_NORMAL)), 2);
    // The cache answers the image behind an index of a list, and none for an index it holds no image for.
    using ListType = zuq::platform::windows::TreeControlImpl::ImageListType;
    EXPECT_EQ(engine().getImageFromTypeAndImageListIndex(ListType::normal, 1), m_icon);
    EXPECT_EQ(engine().getImageFromTypeAndImageListIndex(ListType::normal, 0), nullptr);
    EXPECT_EQ(engine().getImageFromTypeAndImageListIndex(ListType::normal, 2), nullptr);
    EXPECT_EQ(engine().getImageFromTypeAndImageListIndex(ListType::state, 1), nullptr);
}

TEST_F(TreeIconTest, TheBlankDefaultIconLeavesWhatLiesBelowIt)
{
    ASSERT_TRUE(build(TreeControlInterface::iconsShown));
    auto const list = TreeView_GetImageList(tree(), TVSIL_NORMAL);
    ASSERT_NE(list, nullptr);
    int const side = static_cast<int>(iconSide);
    HDC const screen = GetDC(nullptr);
    HDC const dc = CreateCompatibleDC(screen);
    HBITMAP const bitmap = CreateCompatibleBitmap(screen, side, side);
    ReleaseDC(nullptr, screen);
    HGDIOBJ const previous = SelectObject(dc, bitmap);
    COLORREF const green = RGB(0, 0x80, 0);
    // Pixels of `colour` once image `index` is drawn over green.
    auto const countAfterDrawing = [&](int index, COLORREF colour)
    {
        HBRUSH const brush = CreateSolidBrush(green);
        RECT const all{0, 0, side, side};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        ImageList_Draw(list, index, dc, 0, 0, ILD_NORMAL);
        int count = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                count += GetPixel(dc, x, y) == colour ? 1 : 0;
        return count;
    };
    int const greenAfterBlank = countAfterDrawing(0, green);
    int const redAfterIcon = countAfterDrawing(1, iconRed);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EXPECT_EQ(greenAfterBlank, side * side);
    EXPECT_EQ(redAfterIcon, side * side);
}

// The blank at each depth a screen may have, with an odd width: rows of 8
// and 24 bits are then padded. Every pixel of every row is white, and at
// 32 bits its alpha 0.
TEST(TreeBlankIconTest, EveryPixelOfEveryRowIsWhiteAndAtThirtyTwoBitsWithoutAlpha)
{
    struct Case
    {
        int bits;
        int width;
    };
    constexpr int height = 5;
    constexpr auto rows = static_cast<std::size_t>(height);
    std::string skipped;
    for (auto const [bits, width] : {Case{8, 15}, Case{16, 15}, Case{24, 15}, Case{24, 16}, Case{32, 15}})
    {
        SCOPED_TRACE(testing::Message() << bits << " bits, " << width << " pixels wide");
        // Whether this system makes bitmaps of that depth at all.
        if (!zuq::platform::windows::UniqueBitmap(CreateBitmap(1, 1, 1, static_cast<UINT>(bits), nullptr)))
        {
            skipped += " " + std::to_string(bits);
            continue;
        }
        zuq::platform::windows::UniqueBitmap const blank(
            zuq::platform::windows::makeBlankIconBitmap(width, height, bits));
        ASSERT_TRUE(blank);
        BITMAP info{};
        ASSERT_NE(GetObjectW(blank.get(), sizeof info, &info), 0);
        ASSERT_EQ(info.bmBitsPixel, bits);
        auto const stride = static_cast<std::size_t>(info.bmWidthBytes);
        auto const pixelBytes = static_cast<std::size_t>(bits / 8);
        ASSERT_GE(stride, pixelBytes * static_cast<std::size_t>(width));
        std::vector<std::uint8_t> read(stride * rows, 0x55);
        ASSERT_EQ(GetBitmapBits(blank.get(), static_cast<LONG>(read.size()), read.data()),
                  static_cast<LONG>(read.size()));
        int wrong = 0;
        for (std::size_t row = 0; row < rows; ++row)
            for (std::size_t byte = 0; byte < pixelBytes * static_cast<std::size_t>(width); ++byte)
            {
                bool const alpha = bits == 32 && byte % pixelBytes == 3;
                wrong += read[row * stride + byte] != (alpha ? 0 : 0xFF) ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0);
    }
    if (!skipped.empty())
        GTEST_SKIP() << "this system makes no bitmaps of" << skipped << " bits";
}

TEST_F(TreeIconTest, NextToTheTreeViewsOwnBoxesTheIconListIsAsTallAsTheBoxes)
{
    unsigned const small = 10;
    factory().icons = {small, small};
    SetWindowLongPtrW(tree(), GWL_STYLE, GetWindowLongPtrW(tree(), GWL_STYLE) | TVS_CHECKBOXES);
    auto const boxes = TreeView_GetImageList(tree(), TVSIL_STATE);
    ASSERT_NE(boxes, nullptr);
    int boxWidth = 0;
    int boxHeight = 0;
    ASSERT_TRUE(ImageList_GetIconSize(boxes, &boxWidth, &boxHeight));
    ASSERT_GT(boxHeight, static_cast<int>(small));
    auto const iconListSize = [&]
    {
        int width = 0;
        int height = 0;
        ImageList_GetIconSize(TreeView_GetImageList(tree(), TVSIL_NORMAL), &width, &height);
        return std::pair{width, height};
    };
    ASSERT_TRUE(build(TreeControlInterface::iconsShown));
    EXPECT_EQ(iconListSize(), (std::pair{static_cast<int>(small), boxHeight}));
    // With box images of the host's the list keeps the icon size.
    control().setImage(TreeControlInterface::checkedBox, iconId());
    control().setImage(TreeControlInterface::uncheckedBox, iconId());
    ASSERT_TRUE(build(TreeControlInterface::iconsShown));
    EXPECT_EQ(iconListSize(), (std::pair{static_cast<int>(small), static_cast<int>(small)}));
}

TEST_F(TreeIconTest, RebuildingWithIconsLeaksNoGdiObject)
{
    for (int round = 0; round < 100; ++round)
        ASSERT_TRUE(build(TreeControlInterface::iconsShown));
    UpdateWindow(tree());
    EXPECT_TRUE(waitFor([&] { return rowShowsRed(itemOf(root.child(2))); }));
    // The image is kept across rebuilds; only the list entry is made again.
    EXPECT_EQ(factory().imagesAsked, 1);
}

TEST_F(TreeIconTest, TheExpandTriangleStandsLeftOfTheIcon)
{
    root.child(1).add("child");
    ASSERT_TRUE(build(TreeControlInterface::iconsShown));
    HTREEITEM const plain = itemOf(root.child(1));
    RECT const text = itemRect(plain, true);
    // The icon's width and the gap kept beside it, at 96 DPI.
    int const iconEdge = text.left - static_cast<int>(iconSide) - 3;
    COLORREF const ink = GetSysColor(COLOR_WINDOWTEXT);
    auto const inkBetween = [&](int left, int right)
    { return countPixels({left, text.top, right, text.bottom}, ink) > 0; };
    UpdateWindow(tree());
    EXPECT_TRUE(waitFor([&] { return inkBetween(iconEdge - text.bottom + text.top, iconEdge); }));
    EXPECT_FALSE(inkBetween(iconEdge, text.left));
}

TEST_F(TreeIconTest, TheRootItemWithoutAnIconOfItsOwnShowsTheDefaultIcon)
{
    control().setImage(TreeControlInterface::defaultNodeIcon, iconId());
    ASSERT_TRUE(build(TreeControlInterface::iconsShown | TreeControlInterface::rootNodeShown));
    auto const imageOf = [&](HTREEITEM item)
    {
        TVITEMW record{};
        record.mask = TVIF_IMAGE | TVIF_HANDLE;
        record.hItem = item;
        SendMessageW(tree(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record));
        return record.iImage;
    };
    EXPECT_EQ(imageOf(itemOf(root)), 0);
    // Another node without an icon leaves its image to the dialog, which answers none.
    EXPECT_EQ(imageOf(itemOf(root.child(1))), -1);
    UpdateWindow(tree());
    EXPECT_TRUE(waitFor([&] { return rowShowsRed(itemOf(root)); }));
}

TEST_F(TreeIconTest, ChangedIconsReachTopLevelItemsAndTheCaret)
{
    ASSERT_TRUE(build(TreeControlInterface::iconsShown));
    auto& plain = root.child(1);
    HTREEITEM const item = itemOf(plain);
    UpdateWindow(tree());
    ASSERT_FALSE(rowShowsRed(item));
    ui().setNodeImageFunction([](zuq::node::NodeInterface const&) { return iconId(); });
    control().onNodeIconsChanged({&plain});
    UpdateWindow(tree());
    EXPECT_TRUE(waitFor([&] { return rowShowsRed(item); }));

    // Back to no icon of its own: the caret shows the default (blank) one.
    ui().setNodeImageFunction([](zuq::node::NodeInterface const&) { return Guid{}; });
    control().selectNode(plain, false, false, false);
    expectAssert("Node doesn't have an icon.");
    control().onSelectedNodeIconChanged();
    UpdateWindow(tree());
    EXPECT_TRUE(waitFor([&] { return !rowShowsRed(item); }));
}

// Check boxes drawn from images of the host: red when checked, blue when
// unchecked; "a" starts checked. The tree shows no icons.
class TreeCheckImageTest : public TreeTest
{
protected:
    void SetUp() override
    {
        TreeTest::SetUp();
        m_images = {{checkedId, makeIcon(iconRed)}, {uncheckedId, makeIcon(iconBlue)}};
        factory().icons = {iconSide, iconSide};
        factory().images = [this](Guid const& id)
        {
            auto const found = m_images.find(id);
            return found != m_images.end() ? found->second : nullptr;
        };
        root.add("a");
        root.add("b");
        makeTree(0, true);
        control().setImage(TreeControlInterface::checkedBox, checkedId);
        control().setImage(TreeControlInterface::uncheckedBox, uncheckedId);
        control().setNodeCheckStateFunction([](zuq::node::NodeInterface const& node)
                                            { return nameOf(node) == "a"; });
    }
    void TearDown() override
    {
        factory().images = nullptr;
        m_images.clear();
        TreeTest::TearDown();
    }
    COLORREF boxPixel(std::size_t index)
    {
        HTREEITEM const item = itemOf(root.child(index));
        UpdateWindow(tree());
        return pixelAt(tree(), boxPoint(item));
    }

    Guid const checkedId = idOf(0xC1);
    Guid const uncheckedId = idOf(0xC2);
    std::map<Guid, std::shared_ptr<zuq::Image>> m_images;
};

TEST_F(TreeCheckImageTest, TheHostsBoxImagesShowTheStatesAndFollowAClick)
{
    ASSERT_TRUE(build());
    EXPECT_EQ(ImageList_GetImageCount(TreeView_GetImageList(tree(), TVSIL_STATE)), 3);
    EXPECT_EQ(boxPixel(0), iconRed);
    EXPECT_EQ(boxPixel(1), iconBlue);
    focusWindow(tree());
    recordReports();
    clickAtOnce(tree(), boxPoint(itemOf(root.child(1))));
    EXPECT_EQ(boxPixel(1), iconRed);
    EXPECT_EQ(reports, (std::vector<std::string>{"b=1"}));
}

TEST_F(TreeCheckImageTest, ABoxImageThatCannotBeAddedLeavesABlankInItsPlace)
{
    m_images.erase(uncheckedId);
    ASSERT_TRUE(build());
    EXPECT_EQ(ImageList_GetImageCount(TreeView_GetImageList(tree(), TVSIL_STATE)), 3);
    EXPECT_EQ(boxPixel(0), iconRed);
    EXPECT_NE(boxPixel(1), iconRed);
}

} // namespace
} // namespace zuq::test
