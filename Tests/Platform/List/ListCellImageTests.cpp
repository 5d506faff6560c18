// What the list draws on top of its rows and the clicks on it, with the real
// mouse: cell check boxes, images the host draws in cells and the
// local-value indicator.
#include "ListDrawFixture.h"

#include "Core/Image/Image.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/LocalValueIndicator.h"
#include "Ui/DrawRecords.h"

#include <tuple>

namespace zuq::test
{

namespace
{
using ItemInfo = zuq::ui::ListControl::ItemInfo;
using zuq::ui::CheckBoxAlignment;
using zuq::ui::CheckState;

// An image drawn at its own size covers 8 * 8 = 64 pixels, the number the tests count.
constexpr unsigned s_imageSide = 8;
// Pixels are counted by exact equality, so scaling or blending an image would show up as a wrong
// count.
constexpr COLORREF s_red = RGB(255, 0, 0);
constexpr COLORREF s_blue = RGB(0, 0, 255);

// One report of a click on a check box. Whole vectors of these are compared, so the number and
// order of the reports are checked too.
struct Toggle
{
    std::size_t row;
    CheckState state;
    bool emptyRecord;
    bool operator==(Toggle const&) const = default;
};

// Rows 0 to 4 (and the empty record when asked for) with a check box in
// column 1 whose states the test keeps.
class ListCheckBoxTest : public ListDrawTest
{
protected:
    // Plays the host of the list: the control asks the first handler for a cell's state and
    // reports the state a click wants to the second. Without images a themed box is drawn; either
    // both images are given or neither.
    void makeCheckList(bool emptyRecord = false, std::shared_ptr<zuq::Image> const& checked = nullptr,
                       std::shared_ptr<zuq::Image> const& unchecked = nullptr)
    {
        makeList(3, 5, emptyRecord);
        // Six entries: rows 0 to 4, and index 5 for the empty record, which follows them when it
        // is shown.
        states.assign(6, CheckState::unchecked);
        list().cellCheckStateEvent.add(
            [this](auto&, ItemInfo const& info) -> std::optional<CheckState>
            {
                if (info.emptyRecord)
                    emptyRecordSeen = true;
                // No value means no state for this cell. The test of the row also keeps the index
                // below within the vector.
                if (info.column != 1 || info.row >= states.size())
                    return std::nullopt;
                return states[info.row];
            });
        list().checkBoxClickedEvent.add(
            [this](auto&, ItemInfo const& info, CheckState state)
            {
                toggles.push_back({info.row, state, info.emptyRecord});
                // The state passed in is the wanted one, not the old one. Storing it is what flips
                // the box, since the next drawing asks for it again.
                states[info.row] = state;
            });
        control().setCheckBoxColumn(1, true, CheckBoxAlignment::left, checked, unchecked);
        repaint();
    }

    // Takes the box from the same alignment and cell rectangle the column is set up with, so a
    // click follows the layout. It holds for left-aligned boxes, as makeCheckList sets them.
    POINT boxCentre(std::size_t row)
    {
        auto const box = zuq::ui::DeviceContext::getCheckBoxRectangleFromAlignmentAndItemRectangle(
            CheckBoxAlignment::left, control().getItemRectangle(row, 1));
        return POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }

    std::vector<CheckState> states;
    // In the order reported; tests that click more than once clear it in between.
    std::vector<Toggle> toggles;
    bool emptyRecordSeen = false;
};

std::vector<std::size_t> selectedRows(zuq::ui::ListControlInterface& control)
{
    std::vector<std::size_t> rows;
    control.getSelectedItems(rows);
    return rows;
}
} // namespace

TEST_F(ListCheckBoxTest, ACheckBoxClickTogglesEverySelectedRowOrItsOwnRowAlone)
{
    makeCheckList();
    RECT const cell = cellRect(2, 1);
    auto const background = ListView_GetBkColor(listHwnd());
    // The look of a themed box depends on the visual style, so a rough lower bound stands in for
    // an exact count.
    EXPECT_GT(countPixels(cell, [&](COLORREF c) { return c != background; }), 20) << "a themed box is drawn";

    control().selectItems({0, 2, 3}, true, false);
    // Row 2 is part of the selection, so rows 0 and 3 are toggled along with it.
    clickAtOnce(listHwnd(), boxCentre(2));
    EXPECT_EQ(toggles, (std::vector<Toggle>{{0, CheckState::checked, false},
                                            {2, CheckState::checked, false},
                                            {3, CheckState::checked, false}}));
    // A list view would normally reduce the selection to the clicked row; it stays whole because
    // the click goes to the box alone.
    EXPECT_EQ(selectedRows(control()), (std::vector<std::size_t>{0, 2, 3})) << "the click is consumed";

    toggles.clear();
    // Row 4 lies outside the selection, so it toggles alone although rows 0, 2 and 3 are still
    // selected.
    clickAtOnce(listHwnd(), boxCentre(4));
    EXPECT_EQ(toggles, (std::vector<Toggle>{{4, CheckState::checked, false}}));
}

TEST_F(ListCheckBoxTest, ACheckedBoxUnchecksAndAnyOtherChecks)
{
    makeCheckList();
    // A themed box has no indeterminate look.
    expectAssert("indeterminate state not yet supported.", -1);
    // A row each: two clicks on one box in a row would make a double click.
    struct Case
    {
        std::size_t row;
        CheckState before;
        CheckState after;
    };
    // Indeterminate turns into checked, so a click unchecks a box only if it was fully checked.
    // Nothing is selected, so each click reports just its own row.
    for (auto const& c : {Case{1, CheckState::checked, CheckState::unchecked},
                          Case{2, CheckState::unchecked, CheckState::checked},
                          Case{3, CheckState::indeterminate, CheckState::checked}})
    {
        states[c.row] = c.before;
        toggles.clear();
        repaint();
        clickAtOnce(listHwnd(), boxCentre(c.row));
        EXPECT_EQ(toggles, (std::vector<Toggle>{{c.row, c.after, false}})) << c.row;
    }
}

TEST_F(ListCheckBoxTest, TheEmptyRecordIsReportedAsTheEmptyRecord)
{
    makeCheckList(true);
    // Tested before the click, so the click cannot be what set the flag.
    EXPECT_TRUE(emptyRecordSeen) << "drawing asks for its state as the empty record";
    // With five rows the empty record has index 5; the flag in the report is what tells the host
    // it is not an ordinary row.
    clickAtOnce(listHwnd(), boxCentre(5));
    EXPECT_EQ(toggles, (std::vector<Toggle>{{5, CheckState::checked, true}}));
}

TEST_F(ListCheckBoxTest, ACheckedCellDrawsTheCheckedImageAtItsOwnSize)
{
    auto const checked = solidImage(s_red, s_imageSide, s_imageSide);
    auto const unchecked = solidImage(s_blue, s_imageSide, s_imageSide);
    makeCheckList(false, checked, unchecked);
    states[0] = CheckState::checked;
    repaint();
    auto const count = [&](int row, COLORREF colour)
    { return countPixels(cellRect(row, 1), [colour](COLORREF c) { return c == colour; }); };
    int const whole = static_cast<int>(s_imageSide * s_imageSide);
    // 64 exact matches mean the image is neither scaled nor clipped. Row 1 is still unchecked and
    // shows the other image, which rules out a mix-up of the two.
    EXPECT_EQ(count(0, s_red), whole);
    EXPECT_EQ(count(0, s_blue), 0);
    EXPECT_EQ(count(1, s_blue), whole);
    EXPECT_EQ(count(1, s_red), 0);
}

// A column's check box is set, replaced and removed; the rows show each
// change without being asked to repaint.
TEST_F(ListCheckBoxTest, ACheckBoxColumnIsReplacedAndRemovedAndTheRowsFollow)
{
    auto const red = solidImage(s_red, s_imageSide, s_imageSide);
    auto const blue = solidImage(s_blue, s_imageSide, s_imageSide);
    makeCheckList(false, red, blue);
    // Counts at once, without a repaint, so a change that failed to refresh the rows would be seen
    // here.
    auto const shown = [&](COLORREF colour)
    { return countPixels(cellRect(0, 1), [colour](COLORREF c) { return c == colour; }); };
    int const whole = static_cast<int>(s_imageSide * s_imageSide);
    ASSERT_EQ(shown(s_blue), whole);

    // The images swap roles: row 0 is still unchecked, so it turns from blue to red.
    control().setCheckBoxColumn(1, true, CheckBoxAlignment::right, blue, red);
    EXPECT_EQ(shown(s_red), whole) << "the entry is replaced";
    auto const entry = control().getCheckBoxColumn(1);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->alignment, CheckBoxAlignment::right);
    // Compares pointers: the entry holds the very image that was passed in.
    EXPECT_EQ(entry->uncheckedImage, red);

    expectAssert("Both checked and unchecked images must be set.");
    control().setCheckBoxColumn(2, true, CheckBoxAlignment::left, red, nullptr);
    // A single image asserts, yet the column still gets its entry.
    EXPECT_TRUE(control().getCheckBoxColumn(2));
    control().setCheckBoxColumn(2, false, CheckBoxAlignment::left, nullptr, nullptr);
    // Removing a column that no longer has an entry must do no harm.
    control().setCheckBoxColumn(2, false, CheckBoxAlignment::left, nullptr, nullptr);
    EXPECT_FALSE(control().getCheckBoxColumn(2));

    control().setCheckBoxColumn(1, false, CheckBoxAlignment::left, nullptr, nullptr);
    // Column 2 is already gone, so removing column 1 leaves no check box column at all.
    EXPECT_FALSE(control().hasCheckBoxColumns());
    EXPECT_EQ(shown(s_red), 0) << "the rows are drawn without the box";
}

// An image drawn by the host in a cell is found by the click: its strip runs
// from the image's left edge to the cell's right edge, both included.
TEST_F(ListDrawTest, ACellImageIsHitOnItsEdgeAndMissedOnePixelBeyond)
{
    auto const icon = solidImage(s_red, s_imageSide, s_imageSide);
    makeList(3, 3);
    list().ownerDrawEvent.add(
        [&icon](auto&, zuq::ui::OwnerDrawData& data)
        {
            // The handler answers true whether or not there is a rectangle to draw in.
            auto const cell = data.getListControlColumnDrawRectangle(2);
            if (!cell)
                return true;
            zuq::ui::DrawImageParams params;
            params.image = icon.get();
            params.rectangle = *cell;
            // Right alignment puts the image against the cell's right edge, which the click
            // positions below rely on.
            params.horizontalAlignment = zuq::ui::DrawImageParams::alignRight;
            params.alignmentOn = true;
            params.keepAspectRatio = true;
            params.verticalAlignment = zuq::ui::DrawImageParams::alignMiddle;
            params.attributes.boInterfaceCreate();
            // The handler only draws and announces no click area; the control has to find the
            // image from this call.
            data.getDeviceContext().drawImage(params);
            return true;
        });
    std::vector<std::tuple<std::size_t, std::size_t, zuq::Image const*>> clicks;
    list().itemImageClickedEvent.add(
        [&clicks](auto&, ItemInfo const& info, zuq::Image const* image)
        {
            clicks.emplace_back(info.row, info.column, image);
            return true;
        });
    repaint();
    auto const cell = control().getItemRectangle(1, 2);
    EXPECT_EQ(countPixels(cellRect(1, 2), [](COLORREF c) { return c == s_red; }), 64) << "the image is drawn";
    int const middle = (cell.top + cell.bottom) / 2;
    // If the cell ends at 200, the image starts at 192: a click at 192 hits and one at 191 misses.
    int const imageLeft = cell.right - static_cast<int>(s_imageSide);
    clickAtOnce(listHwnd(), {imageLeft, middle});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0],
              std::make_tuple(std::size_t{1}, std::size_t{2}, static_cast<zuq::Image const*>(icon.get())));
    clickAtOnce(listHwnd(), {imageLeft - 1, middle});
    EXPECT_EQ(clicks.size(), 1u);
    // The handlers refer to local variables of this test, so they are removed before those go out
    // of scope.
    list().ownerDrawEvent.clear();
    list().itemImageClickedEvent.clear();
}

// A cell holding a local value shows the indicator at its right; a click on
// it puts the selected rows back to their global values.
TEST_F(ListDrawTest, TheLocalValueIndicatorResetsTheSelectedRows)
{
    // The indicator is one shared instance, so its image is reset at the end or later tests would
    // draw it too.
    auto& indicator = zuq::ui::LocalValueIndicator::getInstance();
    indicator.image = solidImage(s_red, s_imageSide, s_imageSide);
    makeList(2, 4);
    control().setColumnLocalValueBehaviour(1, true);
    // Row 3 has no local value, which makes it the counterexample that must show no red.
    list().localValueEvent.add([](auto&, ItemInfo const& info) { return info.column == 1 && info.row != 3; });
    std::vector<std::pair<std::vector<std::size_t>, std::size_t>> resets;
    list().resetToGlobalValuesEvent.add([&resets](auto&, std::vector<std::size_t> const& rows,
                                                  std::size_t column) { resets.emplace_back(rows, column); });
    repaint();
    EXPECT_EQ(countPixels(cellRect(1, 1), [](COLORREF c) { return c == s_red; }), 64);
    EXPECT_EQ(countPixels(cellRect(3, 1), [](COLORREF c) { return c == s_red; }), 0);

    control().selectItems({0, 1}, true, false);
    auto const cell = control().getItemRectangle(1, 1);
    // Two pixels in from the right edge lies within the 8-pixel indicator.
    clickAtOnce(listHwnd(), {cell.right - 2, (cell.top + cell.bottom) / 2});
    // One report for the click, naming both selected rows and column 1, not one report per row.
    EXPECT_EQ(resets, (std::vector<std::pair<std::vector<std::size_t>, std::size_t>>{{{0, 1}, 1}}));
    list().resetToGlobalValuesEvent.clear();
    indicator.image.reset();
}

// In a combo-box column the indicator stands left of the drop button, which
// is as wide as the cell is high less 2 pixels at 96 dpi.
TEST_F(ListDrawTest, TheLocalValueIndicatorLeavesRoomForTheDropButton)
{
    // Checked before the shared image is set, so skipping leaves nothing to undo. The margin above
    // 1 allows for rounding of the factor.
    if (zuq::platform::windows::Window::getDPIScaleFactor() > 1.05)
        GTEST_SKIP() << "the room is measured for 96 dpi";
    auto& indicator = zuq::ui::LocalValueIndicator::getInstance();
    indicator.image = solidImage(s_red, s_imageSide, s_imageSide);
    makeList(2, 2);
    control().setColumnLocalValueBehaviour(1, true);
    list().localValueEvent.add([](auto&, ItemInfo const& info) { return info.column == 1; });
    auto const isRed = [](COLORREF c) { return c == s_red; };
    repaint();
    RECT const cell = cellRect(0, 1);
    // The rightmost red column without a button is the reference for the shift measured below.
    int const plainRight = horizontalExtent(cell, isRed).second;
    control().setColumnEditableViaComboBox(1);
    repaint();
    int const height = cell.bottom - cell.top;
    // The indicator moves by the full cell height: in a cell 20 high the button is 18 wide and the
    // indicator ends 20 further left, 2 more than the button takes.
    EXPECT_EQ(horizontalExtent(cell, isRed).second, plainRight - height);
    indicator.image.reset();
}

} // namespace zuq::test
