// The draw records over DRAWITEMSTRUCT, NMCUSTOMDRAW and MEASUREITEMSTRUCT,
// and the sorting form of the owner-draw record.
#include "DialogFixture.h"

#include "Core/Id/Guid.h"
#include "Core/Image/Image.h"
#include "DialogResources.h"
#include "Platform/Windows/Window/CustomDrawData.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Platform/Windows/Window/OwnerDrawMeasureItem.h"
#include "Ui/DrawImageParams.h"

namespace zuq::test
{
namespace
{

using zuq::platform::windows::CustomDrawData;
using zuq::platform::windows::OwnerDrawData;
using zuq::platform::windows::OwnerDrawMeasureItem;
using ItemState = zuq::ui::OwnerDrawData::ItemState;
using ControlType = zuq::ui::OwnerDrawData::ControlType;

class DrawRecordTest : public HostTest
{
};

// A Win32 RECT leaves out its right and bottom edges, while the expected Rectangle, given as left,
// right, top, bottom, includes them. So 10 by 20 pixels from the origin become 0 to 9 and 0 to 19.
TEST_F(DrawRecordTest, RectanglesHaveInclusiveEdgesAndReversedItemRectanglesAreTurned)
{
    NMCUSTOMDRAW notification{};
    notification.rc = {0, 0, 10, 20};
    EXPECT_EQ(CustomDrawData(&notification).getDrawRectangle(), (zuq::ui::Rectangle{0, 9, 0, 19}));

    DRAWITEMSTRUCT item{};
    // The edges are put in order before the last pixel is taken off: 30 and 10 become 10 and 30,
    // then 10 to 29. Subtracting first would give 30 to 9 and a wrong right edge after the swap.
    item.rcItem = {30, 5, 10, 25}; // right lies left of left
    EXPECT_EQ(OwnerDrawData(&item).getDrawRectangle(), (zuq::ui::Rectangle{10, 29, 5, 24}));
}

TEST_F(DrawRecordTest, ControlTypesAndItemStatesMapOneFlagEach)
{
    struct Case
    {
        UINT windowsType;
        ControlType type;
    };
    // The last case, 99, is none of the ODT_ values, so it shows that a foreign control type
    // answers unknown instead of being passed through.
    for (auto const& c : {Case{ODT_BUTTON, ControlType::button}, Case{ODT_COMBOBOX, ControlType::comboBox},
                          Case{ODT_LISTBOX, ControlType::listBox}, Case{ODT_LISTVIEW, ControlType::listView},
                          Case{ODT_MENU, ControlType::menu}, Case{ODT_STATIC, ControlType::staticControl},
                          Case{ODT_TAB, ControlType::tab}, Case{99, ControlType::unknown}})
    {
        DRAWITEMSTRUCT item{};
        item.CtlType = c.windowsType;
        EXPECT_EQ(OwnerDrawData(&item).getControlType(), c.type) << c.windowsType;
    }

    DRAWITEMSTRUCT item{};
    item.itemState = ODS_SELECTED | ODS_FOCUS;
    OwnerDrawData const record(&item);
    EXPECT_TRUE(record.isStateOn(ItemState::selected));
    EXPECT_TRUE(record.isStateOn(ItemState::focus));
    EXPECT_FALSE(record.isStateOn(ItemState::checked));
    EXPECT_FALSE(record.isStateOn(static_cast<ItemState>(3))); // not one flag
}

TEST_F(DrawRecordTest, MissingRequestAnswersNeutralValuesWithAnAssertion)
{
    // The expected count of 1 belongs to the custom draw record alone. The sorting record built
    // further down must not add a second one.
    expectAssert("Draw item not set", 1);
    EXPECT_FALSE(CustomDrawData(nullptr).getDrawRectangle());

    // Without a DRAWITEMSTRUCT the record is the sorting form, which answers
    // its own values and never asserts for them.
    OwnerDrawData sorting(7, 3, 1);
    // The constructor takes control id, item index and sort column in that order, here 7, 3 and 1.
    EXPECT_EQ(sorting.getControlId(), 7);
    EXPECT_EQ(sorting.getItemIndex(), 3u);
    EXPECT_TRUE(sorting.isItemIndexValid());
    EXPECT_TRUE(sorting.isUsedForSortingListControlColumns());
}

TEST_F(DrawRecordTest, SortingFormKeepsTheImageIdentityOfTheSortColumnOnly)
{
    zuq::Image const image;
    // Asking for a column's rectangle is what makes that column the current one, so it has to come
    // before the drawing. The rectangle itself is not needed here.
    auto drawFirstImageIn = [&image](OwnerDrawData& record, std::size_t column, zuq::Guid const& identity)
    {
        record.getListControlColumnDrawRectangle(column);
        zuq::ui::DrawImageParams params;
        params.image = &image;
        params.imageId = identity;
        record.getDeviceContext().drawImage(params);
    };
    zuq::Guid const identity{0x1234, 5, 6, {1, 2, 3, 4, 5, 6, 7, 8}};

    // The sort column and the drawn column are both 2, so the drawn image supplies the key, which
    // is the hash of its identity.
    OwnerDrawData sortColumnTwo(1, 0, 2);
    drawFirstImageIn(sortColumnTwo, 2, identity);
    EXPECT_EQ(sortColumnTwo.getListControlColumnSortKey(), identity.hash());

    // The same image is drawn in column 2 while the sort runs over column 1, so the key keeps its
    // starting value of 0.
    OwnerDrawData sortColumnOne(1, 0, 1);
    drawFirstImageIn(sortColumnOne, 2, identity);
    EXPECT_EQ(sortColumnOne.getListControlColumnSortKey(), 0u);

    // An image without identity is known by its address.
    OwnerDrawData anonymous(1, 0, 0);
    drawFirstImageIn(anonymous, 0, zuq::Guid{});
    EXPECT_EQ(anonymous.getListControlColumnSortKey(), reinterpret_cast<std::uintptr_t>(&image));

    // No rectangle was asked for, so the record has no current column. The drawing is then
    // reported and leaves the key at 0, although the image has an identity.
    expectAssert("Draw column not set.");
    OwnerDrawData noColumn(1, 0, 1);
    zuq::ui::DrawImageParams params;
    params.image = &image;
    params.imageId = identity;
    noColumn.getDeviceContext().drawImage(params);
    EXPECT_EQ(noColumn.getListControlColumnSortKey(), 0u);
}

TEST_F(DrawRecordTest, SortKeyIsStoredOnlyBySortingFormForItsColumn)
{
    // A record over a real DRAWITEMSTRUCT is there for painting. It refuses the key with false and
    // goes on answering 0.
    DRAWITEMSTRUCT item{};
    OwnerDrawData drawing(&item);
    EXPECT_FALSE(drawing.setListControlColumnSortKey(42, 0));
    EXPECT_EQ(drawing.getListControlColumnSortKey(), 0u);

    // True only means that the record is the sorting form, not that the key was kept. With sort
    // column 2, the 42 offered for column 1 is accepted but dropped, and the 42 for column 2 is
    // stored.
    OwnerDrawData sorting(1, 0, 2);
    EXPECT_TRUE(sorting.setListControlColumnSortKey(42, 1));
    EXPECT_EQ(sorting.getListControlColumnSortKey(), 0u);
    EXPECT_TRUE(sorting.setListControlColumnSortKey(42, 2));
    EXPECT_EQ(sorting.getListControlColumnSortKey(), 42u);
}

TEST_F(DrawRecordTest, MeasuringZeroByZeroTakesTheControlSizeLessItsBorder)
{
    HWND const parent = hostWindow();
    // For a child window the menu argument is its control id. The 77 given here is the same number
    // as CtlID below, which is how the measuring record can find this window under its parent.
    HWND const control =
        CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 30, 3, parent,
                        reinterpret_cast<HMENU>(INT_PTR{77}), GetModuleHandleW(nullptr), nullptr);
    MEASUREITEMSTRUCT item{};
    item.CtlID = 77;
    // The width of 30 loses 4 and becomes 26. Taking as much from the height of 3 would fall below
    // zero, and itemHeight is unsigned, so the answer must stop at 0 instead of wrapping. A height
    // of 0 is what the assertion reports.
    expectAssert("Height must be > 0.");
    OwnerDrawMeasureItem(parent, &item).setOwnerDrawSizeInPixels(0, 0);
    EXPECT_EQ(item.itemWidth, 26u);
    EXPECT_EQ(item.itemHeight, 0u);

    // Sizes other than zero by zero are written as they are, without looking at the control or its
    // border.
    OwnerDrawMeasureItem(parent, &item).setOwnerDrawSizeInPixels(40, 12);
    EXPECT_EQ(item.itemWidth, 40u);
    EXPECT_EQ(item.itemHeight, 12u);
    DestroyWindow(control);
}

} // namespace
} // namespace zuq::test

namespace zuq::test
{
namespace
{

// Calls the dialog callback directly with the parameters Windows would send, the control id in
// WPARAM and the structure in LPARAM. The answer is 1 if a handler took the request and 0 if the
// callback filled in its own height.
INT_PTR measure(HWND dialog, MEASUREITEMSTRUCT& item)
{
    return zuq::platform::windows::DialogCallback::iDialogCb(dialog, WM_MEASUREITEM, item.CtlID,
                                                             reinterpret_cast<LPARAM>(&item));
}

TEST_F(DialogTest, MeasuringGoesToTheDialogsHandlerOrTakesTheControlsTextHeight)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    HWND const box = GetDlgItem(dialog, IDC_OWNERLIST);
    // No font is selected into this DC, so the expected height is that of the font a DC from GetDC
    // starts with.
    HDC const dc = GetDC(box);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ReleaseDC(box, dc);

    MEASUREITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = IDC_OWNERLIST;
    // A height no default would give, so that the check below fails if the callback leaves the
    // field alone.
    item.itemHeight = 99;
    EXPECT_EQ(measure(dialog, item), 0);
    EXPECT_EQ(item.itemHeight, static_cast<UINT>(metrics.tmHeight));

    // Returning true marks the request as answered. The handler's 40 by 12 must then stand and not
    // be replaced by the text height.
    uiDialog(dialog).measureItemEvent.add(
        [](auto&, zuq::ui::OwnerDrawMeasureItem& request)
        {
            request.setOwnerDrawSizeInPixels(40, 12);
            return true;
        });
    EXPECT_EQ(measure(dialog, item), 1);
    EXPECT_EQ(item.itemWidth, 40u);
    EXPECT_EQ(item.itemHeight, 12u);
}

} // namespace
} // namespace zuq::test
