// Where the custom drawer puts the expand triangle and how it clips a row,
// at the screen's DPI: the gap kept beside item images grows with the DPI,
// and above a scale of 1.1 the clipping reaches two pixel rows below a row.
// The TreeHighDpiTest cases run on a 144-DPI screen (see CMakeLists.txt).
#include "TreeFixture.h"

#include "Platform/Windows/Window/CustomDrawData.h"

#include <cmath>
#include <optional>

namespace zuq::test
{
namespace
{

using zuq::ui::TreeControlInterface;

constexpr unsigned iconSide = 16;

// "parent" has a child and so a triangle, "leaf" none; every item shows an
// icon (the blank default) and a check box.
class TreeDpiTest : public TreeTest
{
protected:
    void SetUp() override
    {
        TreeTest::SetUp();
        root.add("parent").add("child");
        root.add("leaf");
        factory().icons = {iconSide, iconSide};
        makeTree(0, true);
        ui().customDrawEvent.add([this](auto&, zuq::ui::CustomDrawData& data) { return recordClip(data); });
        ASSERT_TRUE(build(TreeControlInterface::iconsShown));
    }

    // 3 pixels at 96 DPI, scaled with the DPI and truncated.
    static int expectedGap() { return static_cast<int>(screenDpi() / 96.0 * 3.0); }
    static int expectedExtension() { return screenDpi() / 96.0 > 1.1 ? 2 : 0; }

    // The left edge of the item's images: its text, less the icon and the
    // check box, each with the gap beside it.
    int imagesLeft(HTREEITEM item) const
    {
        int iconWidth = 0;
        int boxWidth = 0;
        int height = 0;
        ImageList_GetIconSize(TreeView_GetImageList(tree(), TVSIL_NORMAL), &iconWidth, &height);
        ImageList_GetIconSize(TreeView_GetImageList(tree(), TVSIL_STATE), &boxWidth, &height);
        return itemRect(item, true).left - (iconWidth + expectedGap()) - (boxWidth + expectedGap());
    }

    // What the item's pre-paint leaves to the tree view to paint: just left
    // of its images, at its images, and the pixel row below the extension.
    struct Clip
    {
        bool beforeImages = false;
        bool atImages = false;
        bool belowExtension = false;
        bool lastExtensionRow = false;
    };
    Clip clipOf(HTREEITEM item)
    {
        m_watched = item;
        m_clip.reset();
        RedrawWindow(tree(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_TRUE(waitFor([&] { return m_clip.has_value(); }));
        m_watched = nullptr;
        return m_clip.value_or(Clip{});
    }

    // Ink in the text rows of `item` between two x positions (right one excluded).
    int inkBetween(HTREEITEM item, int left, int right)
    {
        RECT const text = itemRect(item, true);
        return left < right ? countPixels({left, text.top, right, text.bottom}, GetSysColor(COLOR_WINDOWTEXT))
                            : 0;
    }

    // The triangle's box before it is shrunk ends where the images begin;
    // its ink lies within the box shrunk by a third of its height.
    void expectTriangleLeftOfTheImages()
    {
        HTREEITEM const parent = itemOf(root.child(0));
        HTREEITEM const leaf = itemOf(root.child(1));
        int const right = imagesLeft(parent);
        int const side = static_cast<int>(SendMessageW(tree(), TVM_GETITEMHEIGHT, 0, 0));
        int const shrink = static_cast<int>(std::lround(side / 3.0));
        RedrawWindow(tree(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_TRUE(
            waitFor([&] { return inkBetween(parent, right - side + shrink, right - shrink + 1) > 0; }));
        EXPECT_EQ(inkBetween(parent, 0, right - side + shrink), 0);
        EXPECT_EQ(inkBetween(parent, right - shrink + 1, right), 0);
        EXPECT_EQ(inkBetween(leaf, 0, imagesLeft(leaf)), 0);
    }

    void expectClipAtTheGapAndTheExtension()
    {
        Clip const clip = clipOf(itemOf(root.child(1)));
        EXPECT_FALSE(clip.beforeImages);
        EXPECT_TRUE(clip.atImages);
        EXPECT_TRUE(clip.belowExtension);
        EXPECT_EQ(clip.lastExtensionRow, expectedExtension() == 0);
    }

private:
    bool recordClip(zuq::ui::CustomDrawData& data)
    {
        auto const* draw = dynamic_cast<zuq::platform::windows::CustomDrawData&>(data).notification();
        if (draw == nullptr || draw->dwDrawStage != CDDS_ITEMPREPAINT ||
            reinterpret_cast<HTREEITEM>(draw->dwItemSpec) != m_watched)
            return false;
        RECT const row = itemRect(m_watched, false);
        int const x = imagesLeft(m_watched);
        int const lastRow = row.bottom - 1 + expectedExtension();
        m_clip =
            Clip{PtVisible(draw->hdc, x - 1, row.top) != FALSE, PtVisible(draw->hdc, x, row.top) != FALSE,
                 PtVisible(draw->hdc, row.left, lastRow + 1) != FALSE,
                 PtVisible(draw->hdc, row.left, row.bottom + 1) != FALSE};
        return false;
    }

    HTREEITEM m_watched = nullptr;
    std::optional<Clip> m_clip;
};

// On a 144-DPI screen only; a screen of another DPI skips the case.
class TreeHighDpiTest : public TreeDpiTest
{
protected:
    void SetUp() override
    {
        TreeDpiTest::SetUp();
        if (screenDpi() != 144)
            GTEST_SKIP() << "needs a screen of 144 DPI, this one has " << screenDpi();
    }
};

TEST_F(TreeDpiTest, AtTheStandardDpiTheGapIsThreeAndARowClipsAtItsBottom)
{
    ASSERT_EQ(expectedGap(), 3);
    expectClipAtTheGapAndTheExtension();
}

TEST_F(TreeDpiTest, TheTriangleStandsLeftOfTheIconAndTheBox)
{
    expectTriangleLeftOfTheImages();
}

TEST_F(TreeHighDpiTest, TheGapIsFourAndARowClipsTwoPixelRowsLower)
{
    ASSERT_EQ(expectedGap(), 4);
    ASSERT_EQ(expectedExtension(), 2);
    expectClipAtTheGapAndTheExtension();
}

TEST_F(TreeHighDpiTest, TheTriangleStandsLeftOfTheIconAndTheBox)
{
    expectTriangleLeftOfTheImages();
}

} // namespace
} // namespace zuq::test
