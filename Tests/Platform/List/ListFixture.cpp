/*
 * Gives each test a real list view inside a parent window, with helpers to fill it, read it and
 * drag its columns. The parent's window procedure passes notifications to the platform's
 * processor, which links input on the list view to the attached ListControl. SetUp makes the
 * parent, which makeList needs; makeList creates and attaches the list before it sets texts,
 * columns and rows. TearDown detaches the control while its window still exists. The list's
 * handlers read the fixture's cells by reference, so the cells have to outlive the control.
 */
#include "ListFixture.h"

namespace zuq::test
{

namespace
{
constexpr wchar_t parentClass[] = L"ListTestParent";

LRESULT CALLBACK parentProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY)
    {
        // The answer is a pair: whether the notification was handled, and an optional result that
        // counts as 0 when absent. What was not handled goes on to the default procedure.
        auto const answer = zuq::platform::windows::ListControlNotificationProcessor::processNotification(
            hwnd, *reinterpret_cast<NMHDR*>(lParam));
        if (answer.first)
            return answer.second.value_or(0);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
// A list view that has had the focus and a click and has scrolled, and the
// first scroll bar drawn (a simple combo box's list has one), make GDI
// objects that the process keeps; made once before any test, they are not
// counted as a leak.
void warmUpListView()
{
    HWND const window = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                                        nullptr, nullptr, nullptr, nullptr);
    HWND const list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 380,
                                      280, window, nullptr, nullptr, nullptr);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 100;
    ListView_InsertColumn(list, 0, &column);
    // Wide enough for a horizontal scroll bar.
    column.cx = 900;
    // The two columns are 100 + 900 = 1000 pixels wide in a list of 380.
    ListView_InsertColumn(list, 1, &column);
    // Rows enough for a vertical scroll bar too.
    constexpr int warmUpRows = 40;
    for (int row = 0; row < warmUpRows; ++row)
    {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<wchar_t*>(L"x");
        ListView_InsertItem(list, &item);
    }
    SetForegroundWindow(window);
    SetFocus(list);
    RECT rect{};
    ListView_GetItemRect(list, 0, &rect, LVIR_LABEL);
    // Two pixels inside the label, so that the click hits the first item.
    LPARAM const at = MAKELPARAM(rect.left + 2, rect.top + 2);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
    // Each step is painted at once; without these calls several scrolls could melt into a single
    // paint.
    UpdateWindow(list);
    ListView_Scroll(list, 120, 0);
    UpdateWindow(list);
    ListView_Scroll(list, 0, 200);
    UpdateWindow(list);
    pumpMessages();
    DestroyWindow(window);
    pumpMessages();
}

// Runs once before the first test. GoogleTest owns the registered object and deletes it, so
// nothing here may.
class FirstList : public ::testing::Environment
{
public:
    void SetUp() override
    {
        warmUpListView();
        HWND const host = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200,
                                          nullptr, nullptr, nullptr, nullptr);
        // The list of a simple combo box is shown all the time, so drawing the box once is enough;
        // it need not be opened.
        HWND const combo = CreateWindowExW(0, WC_COMBOBOXW, L"x", WS_CHILD | WS_VISIBLE | CBS_SIMPLE, 0, 0,
                                           100, 100, host, nullptr, nullptr, nullptr);
        UpdateWindow(combo);
        DestroyWindow(host);
        pumpMessages();
    }
};

::testing::Environment* const s_firstList = ::testing::AddGlobalTestEnvironment(new FirstList);
} // namespace

void ListTest::SetUp()
{
    // The parent made below is a child of hostWindow(), so the base class is set up first.
    PlatformTest::SetUp();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = parentProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = parentClass;
    // Windows expects a system colour as its index plus one, so that colour 0 is not taken for no
    // brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    // The class stays registered for the whole process. From the second test on the call fails
    // because the name exists, and the first registration goes on serving.
    RegisterClassW(&windowClass);
    m_parent = CreateWindowExW(0, parentClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, hostWindow(),
                               nullptr, GetModuleHandleW(nullptr), nullptr);
}

void ListTest::TearDown()
{
    // A test that made no list has nothing to detach. Otherwise the control lets go of its window
    // before the parent takes that window down with it.
    if (m_list != nullptr)
        m_list->detach(true);
    m_list.reset();
    DestroyWindow(m_parent);
    PlatformTest::TearDown();
}

void ListTest::makeList(std::size_t columns, std::size_t rows, DWORD extraStyle, bool emptyRecord)
{
    // Cells that a test has set itself are kept, so it can choose its own texts before it calls
    // this.
    fillCells(cells, rows, columns);
    m_listHwnd = CreateWindowExW(
        0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS | extraStyle, 0, 0, 380,
        280, m_parent, reinterpret_cast<HMENU>(INT_PTR{200}), GetModuleHandleW(nullptr), nullptr);
    // Clicks anywhere in a row select it, as in the owner-drawn lists.
    ListView_SetExtendedListViewStyle(m_listHwnd, LVS_EX_FULLROWSELECT);
    m_list = std::make_shared<zuq::ui::ListControl>();
    m_list->attach(zuq::platform::windows::WindowHandle(m_listHwnd), true);
    addCellTexts(*m_list, cells);
    control().setEmptyRecordAtEnd(emptyRecord);
    control().setColumnCount(columns, false, nullptr);
    control().setItemCount(rows, 0);
}

// Two rows and two columns give "r0c0", "r0c1", "r1c0" and "r1c1".
void fillCells(std::vector<std::vector<std::string>>& cells, std::size_t rows, std::size_t columns)
{
    if (!cells.empty())
        return;
    for (std::size_t row = 0; row < rows; ++row)
    {
        cells.emplace_back();
        for (std::size_t column = 0; column < columns; ++column)
            cells.back().push_back("r" + std::to_string(row) + "c" + std::to_string(column));
    }
}

void addCellTexts(zuq::ui::ListControl& list, std::vector<std::vector<std::string>> const& cells)
{
    list.columnNameEvent.add([](auto&, std::uint64_t column) { return "C" + std::to_string(column); });
    list.itemTextEvent.add(
        [&cells](auto&, zuq::ui::ListControl::ItemInfo const& info)
        {
            // A row or column beyond the cells gives an empty text, so a list may have more rows
            // than cells, and the rows of cells may differ in length.
            if (info.emptyRecord || info.row >= cells.size() || info.column >= cells[info.row].size())
                return std::string();
            return cells[info.row][info.column];
        });
}

// Builds in memory what a resource compiler would: the dialog's header, its three empty fields,
// then one item with its class name.
std::vector<WORD> listDialogTemplate(WORD listId, DWORD listStyle)
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    // This pointer is good until the first insert below, which may move the words, so the header
    // is filled in before that.
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
    dialog->style = WS_CHILD | WS_VISIBLE | DS_CONTROL;
    dialog->cdit = 1;
    dialog->cx = 200;
    dialog->cy = 120;
    words.insert(words.end(), {0, 0, 0}); // no menu, default class, no title
    // An item has to start on a 4 byte boundary. The header's 9 words and the 3 zeros make 12, an
    // even count, so nothing is added as things stand.
    while (words.size() % 2 != 0)
        words.push_back(0);
    std::size_t const at = words.size();
    words.resize(at + sizeof(DLGITEMTEMPLATE) / sizeof(WORD), 0);
    // Taken after the resize, which may have moved the words, and not used again once more are
    // pushed.
    auto* item = reinterpret_cast<DLGITEMTEMPLATE*>(words.data() + at);
    item->style = WS_CHILD | WS_VISIBLE | listStyle;
    item->x = 5;
    item->y = 5;
    item->cx = 190;
    item->cy = 110;
    item->id = listId;
    // The characters are copied without their end; the first of the three zeros that follow ends
    // the name.
    for (wchar_t const c : std::wstring(WC_LISTVIEWW))
        words.push_back(static_cast<WORD>(c));
    words.insert(words.end(), {0, 0, 0}); // end of class, no title, no creation data
    return words;
}

POINT cellCentre(HWND list, int position, int column)
{
    RECT rect{};
    ListView_GetSubItemRect(list, position, column, LVIR_LABEL, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Returns the number stored with each item in the order shown, so a test can see which row stands
// at which position after sorting or filtering.
std::vector<std::size_t> itemDataOf(HWND list)
{
    std::vector<std::size_t> shown;
    int const count = ListView_GetItemCount(list);
    for (int position = 0; position < count; ++position)
    {
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = position;
        ListView_GetItem(list, &item);
        shown.push_back(static_cast<std::size_t>(item.lParam));
    }
    return shown;
}

std::vector<std::size_t> ListTest::shownRows() const
{
    return itemDataOf(m_listHwnd);
}

void ListTest::dragFirstColumnBehind(int last)
{
    RECT first{};
    RECT target{};
    Header_GetItemRect(headerHwnd(), 0, &first);
    Header_GetItemRect(headerHwnd(), last, &target);
    int const y = (first.top + first.bottom) / 2;
    moveMouse(headerHwnd(), POINT{(first.left + first.right) / 2, y});
    pressButton(MouseButton::left);
    // Moves in steps, as a hand would. With columns 100 wide and last = 1 it goes from 50 to 190
    // and then to 196, in the right half of the target, so the column is dropped behind it.
    for (int x = (first.left + first.right) / 2; x < target.right - 4; x += 10)
        moveMouse(headerHwnd(), POINT{x, y});
    moveMouse(headerHwnd(), POINT{target.right - 4, y});
    releaseButton(MouseButton::left);
}

std::wstring ListTest::textAt(int position, int column) const
{
    wchar_t text[256] = {};
    ListView_GetItemText(m_listHwnd, position, column, text, 256);
    return text;
}

} // namespace zuq::test
