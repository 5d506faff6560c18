// A seeded random run of inserts, deletes, sorts and selections, checked
// against a plain model of the list after every step.
#include "ListFixture.h"

#include <algorithm>
#include <numeric>
#include <random>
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
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(*it));
    }
};

class ListModelTest : public ListTest
{
protected:
    void runSeeded(unsigned seed, bool emptyRecord);
};

void ListModelTest::runSeeded(unsigned seed, bool emptyRecord)
{
    std::mt19937 random(seed);
    Model model;
    // Distinct keys keep the sorted order unique, so that it can be compared.
    int nextKey = 1000;
    auto const freshKey = [&]
    {
        nextKey += 1 + static_cast<int>(random() % 7);
        return static_cast<int>(random() % 2) == 0 ? nextKey : -nextKey;
    };
    for (int i = 0; i < 12; ++i)
        model.keys.push_back(freshKey());
    makeList(2, 0, 0, emptyRecord);
    list().itemTextEvent.add(
        [&](auto&, zuq::ui::ListControl::ItemInfo const& info)
        {
            if (info.emptyRecord || info.row >= model.keys.size())
                return std::string();
            return info.column == 0 ? std::to_string(model.keys[info.row])
                                    : "row " + std::to_string(info.row);
        });
    control().setItemCount(model.keys.size(), 0);

    for (int step = 0; step < 160; ++step)
    {
        SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
        auto const n = model.keys.size();
        switch (random() % 6)
        {
        case 0:
        {
            auto const row = n == 0 ? 0 : random() % (n + 1);
            model.insert(row, freshKey());
            control().insertItem(row, model.sorted);
            model.selected.clear();
            ListView_SetItemState(listHwnd(), -1, 0, LVIS_SELECTED);
            break;
        }
        case 1:
        {
            if (n == 0)
                break;
            std::vector<std::size_t> rows;
            for (auto count = 1 + random() % 3; count > 0; --count)
                rows.push_back(random() % n);
            model.erase(rows);
            control().deleteItems(rows);
            model.selected.clear();
            ListView_SetItemState(listHwnd(), -1, 0, LVIS_SELECTED);
            break;
        }
        case 2:
            model.ascending = random() % 2 == 0;
            model.sorted = true;
            control().setSortingByAscendingOrder(model.ascending);
            control().performSort(0);
            break;
        case 3:
        {
            if (n == 0)
                break;
            std::vector<std::size_t> rows;
            for (auto count = 1 + random() % 4; count > 0; --count)
                rows.push_back(random() % n);
            control().selectItems(rows, true, false);
            model.selected = std::set<std::size_t>(rows.begin(), rows.end());
            break;
        }
        case 4:
            if (n > 1)
            {
                auto const first = random() % n;
                auto const last = first + random() % (n - first);
                control().selectOrDeselectItemRange(first, last, true, true);
                model.selected.clear();
                for (auto row = first; row <= last; ++row)
                    model.selected.insert(row);
            }
            break;
        default:
            if (model.sorted && random() % 3 == 0)
            {
                control().disableSorting();
                model.sorted = false;
            }
            break;
        }

        auto expected = model.order();
        if (emptyRecord)
            expected.push_back(model.keys.size());
        ASSERT_EQ(shownRows(), expected);
        ASSERT_EQ(control().getItemCount(), model.keys.size());
        for (std::size_t position = 0; position < model.keys.size(); ++position)
        {
            auto const row = expected[position];
            ASSERT_EQ(control().getSortedItemIndexFromUnsorted(row), position);
            ASSERT_EQ(textAt(static_cast<int>(position), 0), std::to_wstring(model.keys[row]));
        }
        if (emptyRecord)
        {
            ASSERT_EQ(textAt(static_cast<int>(model.keys.size()), 0), L"");
            ASSERT_FALSE(
                ListView_GetItemState(listHwnd(), static_cast<int>(model.keys.size()), LVIS_SELECTED));
        }
        std::vector<std::size_t> selected;
        control().getSelectedItems(selected);
        ASSERT_EQ(selected, std::vector<std::size_t>(model.selected.begin(), model.selected.end()));
    }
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
