// A seeded random run of inserts, deletes, sorts and selections, checked
// against a plain model of the list after every step.
#include "ListFixture.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <ranges>
#include <set>

namespace zuq::test
{

namespace
{
// The plain model: unsorted rows hold keys; a sort orders rows by key
// (ties by row), and the empty record stays last.
struct Model
{
    std::vector<int> keys;
    std::set<std::size_t> selected;
    bool sorted = false;
    bool ascending = true;

    std::vector<std::size_t> order() const
    {
        std::vector<std::size_t> rows(keys.size());
        std::iota(rows.begin(), rows.end(), std::size_t{0});
        if (sorted)
            std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b)
                             { return ascending ? keys[a] < keys[b] : keys[a] > keys[b]; });
        return rows;
    }
    void insert(std::size_t row, int key)
    {
        row = std::min(row, keys.size());
        keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(row), key);
        std::set<std::size_t> moved;
        for (auto const s : selected)
            moved.insert(s >= row ? s + 1 : s);
        selected = moved;
    }
    void erase(std::vector<std::size_t> rows)
    {
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (auto const row : std::ranges::reverse_view(rows))
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(row));
    }
};

class ListModelTest : public ListTest
{
protected:
    void runSeeded(unsigned seed, bool emptyRecord);

private:
    // Distinct keys keep the sorted order unique, so that it can be compared.
    int freshKey()
    {
        m_nextKey += 1 + static_cast<int>(m_random() % 7);
        return static_cast<int>(m_random() % 2) == 0 ? m_nextKey : -m_nextKey;
    }
    // From 1 to `most` rows at random, repeats allowed; none of an empty list.
    std::vector<std::size_t> randomRows(unsigned most)
    {
        std::vector<std::size_t> rows;
        auto const n = m_model.keys.size();
        if (n == 0)
            return rows;
        for (auto count = 1 + m_random() % most; count > 0; --count)
            rows.push_back(m_random() % n);
        return rows;
    }
    void clearSelection()
    {
        m_model.selected.clear();
        ListView_SetItemState(listHwnd(), -1, 0, LVIS_SELECTED);
    }
    // One step of the run, chosen at random, on the list and on the model.
    void takeRandomStep();
    void insertRow();
    void deleteRows();
    void sortRows();
    void selectRows();
    void selectRange();
    void unsortNowAndThen();
    // Compares the list with the model; any difference is a fatal failure.
    void checkAgainstModel(bool emptyRecord);

    std::mt19937 m_random;
    Model m_model;
    int m_nextKey = 1000;
};

void ListModelTest::runSeeded(unsigned seed, bool emptyRecord)
{
    m_random.seed(seed);
    for (int i = 0; i < 12; ++i)
        m_model.keys.push_back(freshKey());
    makeList(2, 0, 0, emptyRecord);
    list().itemTextEvent.add(
        [this](auto&, zuq::ui::ListControl::ItemInfo const& info)
        {
            if (info.emptyRecord || info.row >= m_model.keys.size())
                return std::string();
            return info.column == 0 ? std::to_string(m_model.keys[info.row])
                                    : "row " + std::to_string(info.row);
        });
    control().setItemCount(m_model.keys.size(), 0);

    for (int step = 0; step < 160; ++step)
    {
        SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
        takeRandomStep();
        checkAgainstModel(emptyRecord);
        if (HasFatalFailure())
            return;
    }
}

void ListModelTest::takeRandomStep()
{
    switch (m_random() % 6)
    {
    case 0: insertRow(); break;
    case 1: deleteRows(); break;
    case 2: sortRows(); break;
    case 3: selectRows(); break;
    case 4: selectRange(); break;
    default: unsortNowAndThen(); break;
    }
}

void ListModelTest::insertRow()
{
    auto const n = m_model.keys.size();
    auto const row = n == 0 ? 0 : m_random() % (n + 1);
    m_model.insert(row, freshKey());
    control().insertItem(row, m_model.sorted);
    clearSelection();
}

void ListModelTest::deleteRows()
{
    auto const rows = randomRows(3);
    if (rows.empty())
        return;
    m_model.erase(rows);
    control().deleteItems(rows);
    clearSelection();
}

void ListModelTest::sortRows()
{
    m_model.ascending = m_random() % 2 == 0;
    m_model.sorted = true;
    control().setSortingByAscendingOrder(m_model.ascending);
    control().performSort(0);
}

void ListModelTest::selectRows()
{
    auto const rows = randomRows(4);
    if (rows.empty())
        return;
    control().selectItems(rows, true, false);
    m_model.selected = std::set<std::size_t>(rows.begin(), rows.end());
}

void ListModelTest::selectRange()
{
    auto const n = m_model.keys.size();
    if (n <= 1)
        return;
    auto const first = m_random() % n;
    auto const last = first + m_random() % (n - first);
    control().selectOrDeselectItemRange(first, last, true, true);
    m_model.selected.clear();
    for (auto row = first; row <= last; ++row)
        m_model.selected.insert(row);
}

void ListModelTest::unsortNowAndThen()
{
    if (m_model.sorted && m_random() % 3 == 0)
    {
        control().disableSorting();
        m_model.sorted = false;
    }
}

void ListModelTest::checkAgainstModel(bool emptyRecord)
{
    auto expected = m_model.order();
    if (emptyRecord)
        expected.push_back(m_model.keys.size());
    ASSERT_EQ(shownRows(), expected);
    ASSERT_EQ(control().getItemCount(), m_model.keys.size());
    for (std::size_t position = 0; position < m_model.keys.size(); ++position)
    {
        auto const row = expected[position];
        ASSERT_EQ(control().getSortedItemIndexFromUnsorted(row), position);
        ASSERT_EQ(textAt(static_cast<int>(position), 0), std::to_wstring(m_model.keys[row]));
    }
    if (emptyRecord)
    {
        ASSERT_EQ(textAt(static_cast<int>(m_model.keys.size()), 0), L"");
        ASSERT_FALSE(ListView_GetItemState(listHwnd(), static_cast<int>(m_model.keys.size()), LVIS_SELECTED));
    }
    std::vector<std::size_t> selected;
    control().getSelectedItems(selected);
    ASSERT_EQ(selected, std::vector<std::size_t>(m_model.selected.begin(), m_model.selected.end()));
}
} // namespace

TEST_F(ListModelTest, SeededRunAgreesWithModel)
{
    runSeeded(20261229, false);
}

TEST_F(ListModelTest, SeededRunWithEmptyRecordAgreesWithModel)
{
    runSeeded(4711, true);
}

} // namespace zuq::test
