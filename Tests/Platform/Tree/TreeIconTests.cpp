#include "TreeFixture.h"

#include "Core/Image/Image.h"
#include "Platform/Windows/Image/Image.h"

#include <gtest/gtest.h>

namespace zuq::test
{
namespace
{

using zuq::ui::TreeControlInterface;

constexpr COLORREF iconRed = RGB(0xFF, 0, 0);
constexpr unsigned iconSide = 16;

std::shared_ptr<zuq::Image> makeRedIcon()
{
    auto platform = std::make_unique<zuq::platform::windows::Image>();
    EXPECT_TRUE(platform->boCreateBitmap(iconSide, iconSide));
    for (unsigned y = 0; y < iconSide; ++y)
        for (unsigned x = 0; x < iconSide; ++x)
            EXPECT_TRUE(platform->boPixelSet(x, y, attr::Colour(0xFF, 0, 0)));
    return std::make_shared<zuq::Image>(std::move(platform));
}

Guid iconId()
{
    Guid id;
    id.data1 = 0x1C0;
    return id;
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

} // namespace
} // namespace zuq::test
