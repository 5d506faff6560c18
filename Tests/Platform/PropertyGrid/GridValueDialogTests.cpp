// Values edited in a real modal dialog: a quantity in its unit, a colour
// from the palette, a text of limited length.
#include "GridDialogFixture.h"

#include "Core/Unit/QppSettings.h"
#include "Core/Unit/SiUnit.h"
#include "Mfc/PropertyGrid/ColourPalettePopup.h"
#include "Mfc/PropertyGrid/PropertyGridColorProperty.h"
#include "Ui/Controls/PropertyGrid/PropertyGridPropertyKinds.h"

#include <vector>

namespace zuq::test
{

TEST_F(GridDialogTest, AnUntouchedQuantityKeepsAllItsDigits)
{
    zuq::unit::QppSettings const settings;
    int changes = 0;
    m_addRows = [&](zuq::ui::PropertyGridControl& grid)
    {
        auto length = makeRow("Length", 0.00123456);
        length.setQuantity(
            std::make_unique<zuq::ui::PropertyGridQuantity>(0.00123456, millimetres(), &settings));
        m_rows.push_back(addRow(grid, std::move(length)));
        m_rows.push_back(addRow(grid, makeRow("Count", 1)));
        // A handler that ends the edit again takes nothing over twice.
        grid.propertyChangedEvent.add(
            [&](auto&, auto&)
            {
                ++changes;
                m_grid->propertyGridInterface()->endPropertyEditing(true);
            });
    };
    double untouched = 0.0, typed = 0.0, afterText = 0.0;
    auto value = [&]
    {
        return askDialog<double>(
            [&]
            {
                double v = 0.0;
                m_rows[0].getDoubleValue(v);
                return v;
            });
    };
    runDialog(
        [&]
        {
            clickValue(0);
            waitFor([&] { return editing(0); });
            pressKey(VK_TAB);
            waitFor([&] { return editing(1); });
            untouched = value();
            pressKey(VK_TAB, VK_SHIFT);
            waitFor([&] { return editing(0); });
            replaceText(L"2 in");
            pressKey(VK_RETURN);
            waitFor([&] { return noneEditing(); });
            typed = value();
            pressKey(VK_F2);
            waitFor([&] { return editing(0); });
            replaceText(L"long");
            pressKey(VK_RETURN);
            waitFor([&] { return noneEditing(); });
            afterText = value();
        });
    EXPECT_EQ(untouched, 0.00123456);
    EXPECT_DOUBLE_EQ(typed, 0.0508) << "typed in inches, kept in metres";
    EXPECT_DOUBLE_EQ(afterText, 0.0508);
    EXPECT_EQ(changes, 1);
}

TEST_F(GridDialogTest, APaletteColourIsChosenByMouseAndReportedOnceAsAColourRow)
{
    constexpr COLORREF s_red = RGB(255, 0, 0);
    std::vector<zuq::attr::Colour> reported;
    m_addRows = [&](zuq::ui::PropertyGridControl& grid)
    {
        m_rows.push_back(addRow(grid, zuq::ui::PropertyGridColourProperty::create("Paint", {0, 0, 255}, "")));
        m_rows.push_back(addRow(grid, makeRow("Count", 1)));
        // The grid hands a colour row over as one.
        grid.propertyChangedEvent.add(
            [&](auto&, zuq::ui::PropertyGridProperty& row)
            {
                if (auto* colour = dynamic_cast<zuq::ui::PropertyGridColourProperty*>(&row))
                    reported.push_back(colour->getColour());
            });
    };
    bool dropped = false, closed = false, ended = false;
    auto palette = [&]
    {
        return askDialog<ColourPalettePopup*>(
            [&] { return static_cast<CMFCPropertyGridColorProperty*>(mfcRow(m_rows[0]))->getPalette(); });
    };
    INT_PTR const result = runDialog(
        [&]
        {
            onDialog(
                [&]
                {
                    m_grid->propertyGridInterface()->selectProperty(m_rows[0], true);
                    SetFocus(m_gridWindow);
                });
            pressKey(VK_F4);
            dropped = waitFor([&] { return palette() != nullptr; });
            if (!dropped)
                return;
            auto centre = askDialog<POINT>([&] { return palette()->getCellRect(s_red).CenterPoint(); });
            ScreenToClient(m_gridWindow, &centre);
            click(m_gridWindow, centre);
            closed = waitFor([&] { return palette() == nullptr; });
            pressKey(VK_RETURN);
            ended = waitFor([&] { return noneEditing(); });
        });
    EXPECT_EQ(result, s_closedByTest);
    EXPECT_FALSE(m_closedByDialog) << "Enter after the choice stayed in the grid";
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(ended);
    EXPECT_EQ(reported, std::vector<zuq::attr::Colour>{zuq::attr::Colour(255, 0, 0)});
}

TEST_F(GridDialogTest, AMaximumLengthLimitsTyping)
{
    m_addRows = [&](zuq::ui::PropertyGridControl& grid)
    {
        auto text = makeRow("Code", std::string());
        text.setMaxTextLength(5);
        m_rows.push_back(addRow(grid, std::move(text)));
        m_rows.push_back(addRow(grid, makeRow("Free", std::string())));
    };
    std::wstring limited, free;
    // Types seven digits into a row's editor and reads back what it kept.
    auto const typeSevenDigits = [&](int row, std::wstring const& expected)
    {
        clickValue(row);
        waitFor([&] { return editing(row); });
        typeText(L"1234567");
        waitFor([&] { return focusText() == expected; });
        std::wstring const kept = focusText();
        pressKey(VK_ESCAPE);
        return kept;
    };
    runDialog(
        [&]
        {
            limited = typeSevenDigits(0, L"12345");
            free = typeSevenDigits(1, L"1234567");
        });
    EXPECT_EQ(limited, L"12345");
    EXPECT_EQ(free, L"1234567");
}

} // namespace zuq::test
