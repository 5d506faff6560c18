// Rows on their own and in a grid: values, setters before a grid, parsing,
// deletion, hit tests past the viewport.
#include "GridFixture.h"

#include <algorithm>
#include <chrono>

namespace zuq::test
{

TEST(GridRows, SettersWorkBeforeTheRowHasAGrid)
{
    CMFCPropertyGridProperty row(L"Name", COleVariant(3));
    row.SetValue(COleVariant(4));
    row.SetName(L"Other");
    row.Enable(FALSE);
    row.Show(FALSE);
    row.Expand(FALSE);
    row.Redraw();
    EXPECT_EQ(row.GetValue().lVal, 4);
    EXPECT_TRUE(row.IsModified());
    EXPECT_EQ(row.GetName(), L"Other");
    row.ResetOriginalValue();
    EXPECT_EQ(row.GetValue().lVal, 3);
    EXPECT_FALSE(row.IsModified());
}

TEST(GridRows, FormatsEachValueType)
{
    struct Case
    {
        COleVariant value;
        wchar_t const* text;
    };
    Case const cases[] = {{COleVariant(L"abc"), L"abc"},
                          {COleVariant(-12), L"-12"},
                          {COleVariant(1.5), L"1.5"},
                          {COleVariant(1.23456789), L"1.23456789"}};
    for (Case const& c : cases)
    {
        CMFCPropertyGridProperty row(L"Row", c.value);
        EXPECT_EQ(row.FormatProperty(), c.text);
    }
}

TEST_F(GridTest, SetValueNeverNotifies)
{
    addSampleRows();
    m_number->SetValue(COleVariant(9));
    m_text->SetValue(COleVariant(L"x"));
    pumpMessages();
    EXPECT_EQ(m_listener->count, 0);
}

TEST_F(GridTest, DeletingTheEditedRowClosesItsEditorAndClearsTheSelection)
{
    addSampleRows();
    ASSERT_TRUE(m_grid->EditItem(m_number));
    HWND const editor = GetFocus();
    ASSERT_NE(editor, gridWindow());
    CMFCPropertyGridProperty* row = m_number;
    EXPECT_TRUE(m_grid->DeleteProperty(row));
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(m_grid->GetCurSel(), nullptr);
    EXPECT_TRUE(waitFor([&] { return IsWindow(editor) == FALSE; }));
}

TEST_F(GridTest, HitTestsReachRowsScrolledOutOfView)
{
    for (int i = 0; i < 200; ++i)
        m_grid->AddProperty(makeRow((L"Row " + std::to_wstring(i)).c_str(), COleVariant(i)));
    CMFCPropertyGridProperty* const last = m_grid->GetProperty(199);
    m_grid->EnsureVisible(last);
    CMFCPropertyGridProperty* const first = m_grid->GetProperty(0);
    CRect const rect = first->GetRect();
    EXPECT_LT(rect.bottom, 0) << "the first row lies above the list";
    EXPECT_EQ(m_grid->HitTest(CPoint(rect.right - 1, rect.top + 2), nullptr, TRUE), first);
    EXPECT_EQ(m_grid->HitTest(CPoint(rect.right - 1, rect.bottom + 2), nullptr, TRUE),
              m_grid->GetProperty(1));
}

TEST_F(GridTest, AddingManyRowsLaysOutOnceAndPaintsOnlyWhatIsVisible)
{
    auto const timeAddAndPaint = [&](int count)
    {
        m_grid->RemoveAll();
        auto const start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i)
            m_grid->AddProperty(makeRow(L"Row", COleVariant(i)));
        RedrawWindow(gridWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    timeAddAndPaint(2000);
    double const small = timeAddAndPaint(2000);
    double const large = timeAddAndPaint(20000);
    std::printf("add and paint: 2,000 rows %.1f ms, 20,000 rows %.1f ms\n", small * 1000, large * 1000);
    EXPECT_LT(large, small * 12) << "cost grows about linearly";
}

// A row that counts how often the grid draws it.
class CountedRow : public CMFCPropertyGridProperty
{
public:
    CountedRow(int value, int& drawn)
        : CMFCPropertyGridProperty(L"Row", COleVariant(value), L"")
        , m_drawn(drawn)
    {
    }
    void OnDrawName(CDC* dc, CRect rect) override
    {
        ++m_drawn;
        CMFCPropertyGridProperty::OnDrawName(dc, rect);
    }

private:
    int& m_drawn;
};

TEST_F(GridTest, ARepaintDrawsWhatIsVisibleNotWhatIsThere)
{
    // What a repaint costs is timed by the benchmark; here, what it draws.
    auto const rowsDrawnByARepaint = [&](int count)
    {
        int drawn = 0;
        m_grid->RemoveAll();
        for (int i = 0; i < count; ++i)
            m_grid->AddProperty(new CountedRow(i, drawn));
        UpdateWindow(gridWindow());
        drawn = 0;
        RedrawWindow(gridWindow(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        int const result = drawn;
        m_grid->RemoveAll();
        return result;
    };
    int const few = rowsDrawnByARepaint(200);
    EXPECT_GT(few, 0);
    EXPECT_LT(few, 200) << "200 rows do not all fit in the grid";
    EXPECT_EQ(rowsDrawnByARepaint(20000), few);
}

} // namespace zuq::test
