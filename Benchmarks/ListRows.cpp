// The list control against a bare list view doing the same work: 50,000
// rows of 4 columns whose texts come from the same table by callback.
#include "BareList.h"
#include "BenchFactory.h"
#include "Rows.h"
#include "Timing.h"

#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlNotificationProcessor.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/ListControl.h"

#include <commctrl.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zuq::bench
{
namespace
{

using platform::windows::ListControlImpl;
using Processor = platform::windows::ListControlNotificationProcessor;

constexpr std::size_t s_rows = 50'000;
constexpr std::size_t s_columns = 4;
constexpr std::size_t s_picked = 5'000;
constexpr wchar_t s_parentClass[] = L"ZuqBenchListParent";

// Built on the first call and kept until the program ends. The fixed seed yields the same numbers
// on each run, so both lists and repeated measurements work on identical texts.
std::vector<std::array<std::string, s_columns>> const& table()
{
    static auto const cells = []
    {
        std::mt19937 random(50'000);
        std::vector<std::array<std::string, s_columns>> made(s_rows);
        for (auto& row : made)
            for (std::size_t column = 0; column < s_columns; ++column)
                row[column] = (column % 2 == 0 ? "item " : "") + std::to_string(random() % 1'000'000);
        return made;
    }();
    return cells;
}

// Set and cleared by Stage, and read by parentProcedure to tell the two lists apart. Only one
// Stage may therefore exist at a time.
HWND s_bareList = nullptr;

std::string columnName(std::uint64_t column)
{
    return "C" + std::to_string(column);
}

// Answers the bare list's texts itself and leaves the rest of its
// notifications (one for each row inserted or deleted) to Windows, as a
// bare program does; the library's go through its processor.
LRESULT CALLBACK parentProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_NOTIFY)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    auto& header = *reinterpret_cast<NMHDR*>(lParam);
    if (header.hwndFrom == s_bareList)
    {
        if (header.code != LVN_GETDISPINFOW)
            return DefWindowProcW(hwnd, message, wParam, lParam);
        // The item's lParam is its row in table(), not its position, so texts stay with their
        // items after a sort.
        auto& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
        if (item.mask & LVIF_TEXT)
        {
            auto const& text =
                table()[static_cast<std::size_t>(item.lParam)][static_cast<std::size_t>(item.iSubItem)];
            // Given an explicit source length, the conversion writes no terminator, so one
            // character of the buffer is held back for it. "item 123456" returns 11 and the null
            // goes to index 11. A text that does not fit returns 0 and is shown as empty.
            int const length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                   item.pszText, item.cchTextMax - 1);
            item.pszText[length] = L'\0';
        }
        return 1;
    }
    // The first member tells whether the processor dealt with the notification; the second is its
    // result, taken as 0 when there is none. Anything else goes to Windows.
    auto const answer = Processor::processNotification(hwnd, header);
    return answer.first ? answer.second.value_or(0) : DefWindowProcW(hwnd, message, wParam, lParam);
}

// A visible window holding one list of the library and one bare list.
class Stage
{
public:
    Stage()
    {
        // The factory has to be current before the library's control is made, and the parent
        // window has to exist before makeListView uses it.
        ui::details::WindowInterfaceFactory::setCurrent(&m_factory);
        m_window = createStageWindow(s_parentClass, parentProcedure);
        m_libraryHwnd = makeListView(0);
        s_bareList = makeListView(350);
        m_list = std::make_shared<ui::ListControl>();
        m_list->attach(platform::windows::WindowHandle(m_libraryHwnd), true);
        // Both handlers are added before the columns are set up, so that a name or text asked for
        // during that call already has an answer.
        m_list->columnNameEvent.add([](auto&, std::uint64_t column) { return columnName(column); });
        // A row outside the table gets an empty text instead of an access past its end.
        m_list->itemTextEvent.add(
            [](auto&, ui::ListControl::ItemInfo const& info)
            { return info.row < s_rows ? table()[info.row][info.column] : std::string(); });
        control().setColumnCount(s_columns, false, nullptr);
        // The bare list gets the same columns: names and widths.
        for (std::size_t column = 0; column < s_columns; ++column)
        {
            auto name = str::toUtf16(columnName(column));
            LVCOLUMNW entry{};
            entry.mask = LVCF_WIDTH | LVCF_TEXT;
            // Reads the width the library's list ended up with, so this loop must follow
            // setColumnCount. Equal widths keep the painting work of the two lists comparable.
            entry.cx = ListView_GetColumnWidth(m_libraryHwnd, static_cast<int>(column));
            entry.pszText = name.data();
            ListView_InsertColumn(s_bareList, static_cast<int>(column), &entry);
        }
    }
    ~Stage()
    {
        // The control lets go of its list view while that window still exists; DestroyWindow then
        // takes both child lists with it. The factory pointer is cleared before m_factory, a
        // member, is destroyed.
        m_list->detach(true);
        m_list.reset();
        DestroyWindow(m_window);
        s_bareList = nullptr;
        ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    }

    ui::ListControlInterface& control() { return *m_list->listInterface(); }
    HWND libraryList() const { return m_libraryHwnd; }

    // Collects each item's lParam in the order of positions. Equal vectors for two lists mean the
    // same rows in the same order, which is how the fill and sort measurements check their
    // results.
    static std::vector<std::size_t> itemData(HWND list)
    {
        std::vector<std::size_t> data;
        int const count = ListView_GetItemCount(list);
        for (int position = 0; position < count; ++position)
        {
            LVITEMW item{};
            item.mask = LVIF_PARAM;
            item.iItem = position;
            ListView_GetItem(list, &item);
            data.push_back(static_cast<std::size_t>(item.lParam));
        }
        return data;
    }

private:
    HWND makeListView(int x)
    {
        return CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS,
                               x, 0, 340, 460, m_window, nullptr, GetModuleHandleW(nullptr), nullptr);
    }

    BenchFactory m_factory;
    HWND m_window = nullptr;
    HWND m_libraryHwnd = nullptr;
    std::shared_ptr<ui::ListControl> m_list;
};

// Draws with replacement, so a row can occur more than once; a caller that needs distinct rows has
// to remove the repeats. The fixed seed gives the same rows each time.
std::vector<std::size_t> scatteredRows(std::size_t count)
{
    std::mt19937 random(5'000);
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(random() % s_rows);
    return rows;
}

// LVM_SORTITEMS passes the lParam of the two items, which is their row in table(). Using the
// library's own compareTexts gives both sides the same ordering rule.
int CALLBACK bareCompare(LPARAM item1, LPARAM item2, LPARAM)
{
    auto const& text1 = table()[static_cast<std::size_t>(item1)][0];
    auto const& text2 = table()[static_cast<std::size_t>(item2)][0];
    return ListControlImpl::compareTexts(text1, text2);
}

// Wine ignores LVM_SETITEMCOUNT without LVS_OWNERDATA, so nothing is
// reserved and what the inserts cost depends on the state of the heap: in
// a fresh stage the list filled first often takes twice the CPU time of the
// one filled second, whichever it is. So each side fills first once and
// second once, and its two times are averaged.
Measurement runSetItemCount()
{
    Measurement m;
    // Starts as true because each pass can only turn it to false.
    m.sameResult = true;
    for (bool const libraryFirst : {true, false})
    {
        // A new stage in each pass, so that both lists are empty again before they are filled in
        // the other order.
        Stage stage;
        auto const fillLibrary = [&]
        {
            return millisecondsOf(
                [&]
                {
                    stage.control().setItemCount(s_rows, 0);
                    paintNow(stage.libraryList());
                });
        };
        auto const fillBare = []
        {
            return millisecondsOf(
                []
                {
                    fillBareList(s_bareList, s_rows);
                    paintNow(s_bareList);
                });
        };
        if (libraryFirst)
        {
            // Half of each pass is added, which makes the sum the average: 30 ms when first and 20
            // ms when second give 25 ms.
            m.libraryMs += fillLibrary() / 2;
            m.bareMs += fillBare() / 2;
        }
        else
        {
            m.bareMs += fillBare() / 2;
            m.libraryMs += fillLibrary() / 2;
        }
        m.sameResult = m.sameResult && Stage::itemData(stage.libraryList()) == Stage::itemData(s_bareList);
    }
    return m;
}

Measurement runSort()
{
    Stage stage;
    // Both lists are filled before timing starts, so only the sorting is measured.
    stage.control().setItemCount(s_rows, 0);
    fillBareList(s_bareList, s_rows);
    Measurement m;
    m.libraryMs = millisecondsOf([&] { stage.control().performSort(0); });
    m.bareMs = millisecondsOf(
        [&] { SendMessageW(s_bareList, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&bareCompare)); });
    m.sameResult = Stage::itemData(stage.libraryList()) == Stage::itemData(s_bareList);
    return m;
}

// Compares the library with itself: the "bare" time is selecting rows in the unsorted list, the
// library time is selecting the same rows after a sort.
Measurement runScatteredSelection()
{
    Stage stage;
    stage.control().setItemCount(s_rows, 0);
    auto const rows = scatteredRows(s_picked);
    Measurement m;
    auto const selectAll = [&]
    {
        // With redraw off, the selection changes cause no painting of their own; the single
        // repaint at the end is part of the measured time.
        SendMessageW(stage.libraryList(), WM_SETREDRAW, FALSE, 0);
        stage.control().selectItems(rows, true, false);
        SendMessageW(stage.libraryList(), WM_SETREDRAW, TRUE, 0);
        paintNow(stage.libraryList());
    };
    // The unsorted case has to run first, because performSort changes the list for good.
    m.bareMs = millisecondsOf(selectAll);
    std::vector<std::size_t> unsorted;
    stage.control().getSelectedItems(unsorted);
    stage.control().performSort(0);
    m.libraryMs = millisecondsOf(selectAll);
    std::vector<std::size_t> sorted;
    stage.control().getSelectedItems(sorted);
    // The vectors are compared as they come, so getSelectedItems must report the same rows in the
    // same order whether or not the list is sorted.
    m.sameResult = sorted == unsorted;
    return m;
}

// Another comparison of the library with itself: repainting at the top of the sorted list is the
// "bare" time, repainting at its end the library's.
Measurement runRepaintAtEnd()
{
    Stage stage;
    stage.control().setItemCount(s_rows, 0);
    stage.control().performSort(0);
    HWND const list = stage.libraryList();
    Measurement m;
    m.bareMs = millisecondsOf([&] { paintNow(list); });
    ListView_EnsureVisible(list, static_cast<int>(s_rows - 1), FALSE);
    // Finishes the painting caused by the scroll before the next timing starts.
    UpdateWindow(list);
    m.libraryMs = millisecondsOf([&] { paintNow(list); });
    // Confirms that the list really scrolled; otherwise both times would belong to the same view.
    m.sameResult = ListView_GetTopIndex(list) > 0;
    return m;
}

Measurement runDelete()
{
    Stage stage;
    stage.control().setItemCount(s_rows, 0);
    fillBareList(s_bareList, s_rows);
    auto rows = scatteredRows(s_picked);
    // unique removes only neighbouring repeats, so the rows are sorted first. Without this step a
    // row drawn twice would cost the bare list a second, unrelated item.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    Measurement m;
    m.libraryMs = millisecondsOf([&] { stage.control().deleteItems(rows); });
    m.bareMs = millisecondsOf(
        [&]
        {
            // Goes from the last row to the first, because each deletion moves the later items up
            // by one. Deleting 3 and then 7 would remove the item that was at 8.
            for (auto it = rows.rbegin(); it != rows.rend(); ++it)
                SendMessageW(s_bareList, LVM_DELETEITEM, *it, 0);
        });
    m.sameResult = ListView_GetItemCount(stage.libraryList()) == ListView_GetItemCount(s_bareList);
    return m;
}

RowRegistration const s_setItemCount{"list: setItemCount 50,000 x 4", 1.0 / 1.2, runSetItemCount};
RowRegistration const s_sort{"list: sort 50,000", 1.0 / 1.3, runSort};
// For this row and the next, the target limits how much slower the second case may be than the
// first: 1.0 / 2.0 allows twice the time.
RowRegistration const s_select{"list: select 5,000 sorted/unsorted", 1.0 / 2.0, runScatteredSelection};
RowRegistration const s_repaint{"list: repaint sorted end/top", 1.0 / 1.2, runRepaintAtEnd};
RowRegistration const s_delete{"list: delete 5,000 rows", 1.0 / 2.0, runDelete};

} // namespace
} // namespace zuq::bench
