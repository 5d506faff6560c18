/*
 * Drives the in-place cell editor with real keys and records what the list control hears of it.
 * makeEditableList makes the list and adds the handlers; their answers come from type, typeFor and
 * entries, and what they are told is gathered in begins, ends and buttonRows. editByKey starts an
 * edit, and waitForEnds waits until enough ends are recorded, as edits finish through the message
 * queue. An environment object also shows each kind of editor once before the first test.
 */
#include "ListEditFixture.h"

namespace zuq::test
{

namespace
{
// The first edit box, button and combo box shown (and a combo's list
// dropped) make GDI objects that the process keeps: made once before any
// test, they are not counted as a leak.
class FirstEditors : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The host is visible and takes the foreground below, so that the controls are really
        // painted and focused. Creating them hidden would not bring about the objects that showing
        // them makes.
        HWND const host = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                          nullptr, nullptr, nullptr, nullptr);
        HWND const edit =
            CreateWindowExW(0, WC_EDITW, L"x", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 100,
                            20, host, nullptr, nullptr, nullptr);
        SendMessageW(edit, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"cue"));
        HWND const button = CreateWindowExW(0, WC_BUTTONW, L"...", WS_CHILD | WS_VISIBLE, 100, 0, 25, 20,
                                            host, nullptr, nullptr, nullptr);
        SetForegroundWindow(host);
        SetFocus(edit);
        for (DWORD const kind : {DWORD{CBS_DROPDOWNLIST}, DWORD{CBS_DROPDOWN}})
        {
            HWND const combo =
                CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | kind, 0, 30, 100,
                                100, host, nullptr, nullptr, nullptr);
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"a"));
            SetFocus(combo);
            SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
            // The dropped list is painted and its messages are handled before it closes. The combo
            // box is then destroyed, as the next kind takes the same place.
            UpdateWindow(combo);
            pumpMessages();
            SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
            DestroyWindow(combo);
        }
        UpdateWindow(button);
        UpdateWindow(edit);
        pumpMessages();
        // Destroying the host takes the edit box and the button with it, as they are its children.
        DestroyWindow(host);
        pumpMessages();
    }
};

::testing::Environment* const s_firstEditors = ::testing::AddGlobalTestEnvironment(new FirstEditors);
} // namespace

RECT windowRectIn(HWND parent, HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    // GetWindowRect answers in screen coordinates. A RECT is mapped as two points, its top left
    // and bottom right corner.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT centreOf(RECT const& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void ListEditTest::makeEditableList(std::size_t columns, std::size_t rows, DWORD extraStyle)
{
    makeList(columns, rows, LVS_EDITLABELS | extraStyle);
    addEditHandlers(list());
}

// The handlers hold on to this fixture, so the target must not raise its events after the fixture
// is gone.
void ListEditTest::addEditHandlers(zuq::ui::ListControl& target)
{
    target.labelEditBeginEvent.add(
        [this](auto&, zuq::ui::ListControlLabelEditBeginParams const& params)
        {
            std::vector<std::size_t> edited;
            edited.reserve(params.items.size());
            for (auto const& item : params.items)
                edited.push_back(item.row);
            begins.push_back(edited);
            // An edit may cover several rows, but typeFor is asked about the first alone. There
            // must be at least one item.
            auto const answer = typeFor ? typeFor(edited.front()) : type;
            // The entries go with the two combo kinds; the other types are answered with none.
            bool const combo = answer == LabelEditType::dropList || answer == LabelEditType::dropDown;
            return zuq::ui::ListControlLabelEditBeginAnswer{answer,
                                                            combo ? entries : std::vector<std::string>{}};
        });
    target.labelEditEndEvent.add(
        [this](auto&, zuq::ui::ListControlLabelEditEndParams const& params)
        {
            // The values follow the order of EndedEdit's members. Rows and column start empty and
            // are filled from the items below; with several items the column of the last one
            // stays.
            EndedEdit ended{params.isAccepted(), params.isMultiRowColumn(), {}, 0, params.getType(),
                            params.getText(),    params.getSelectedIndex()};
            for (auto const& item : params.getItems())
            {
                ended.rows.push_back(item.row);
                ended.column = item.column;
            }
            ends.push_back(ended);
        });
    target.labelEditButtonEvent.add([this](auto&, zuq::ui::ListControl::ItemInfo const& info)
                                    { buttonRows.push_back(info.row); });
}

zuq::platform::windows::ListControlLabelEditer& ListEditTest::editer()
{
    // The editor is looked up through the factory's label edit state, so the tests see the one
    // that the list's notifications use.
    return zuq::platform::windows::ListControlNotificationProcessor::getListControlLabelEditer(
        factory().labelEditState());
}

void ListEditTest::editByKey(std::size_t row, std::size_t column)
{
    // F2 edits the active cell with one row selected and goes to the window with the focus, so
    // selection, active column and focus come before the key.
    control().selectItems({row}, true, true);
    control().setActiveColumn(column);
    ASSERT_TRUE(focusWindow(listHwnd()));
    pressKey(VK_F2);
    // Waiting for the focus to leave the list makes sure that the next keys reach the editor and
    // not the list view.
    ASSERT_TRUE(waitFor([&] { return editor() != nullptr && GetFocus() != listHwnd(); }));
}

bool ListEditTest::waitForEnds(std::size_t count)
{
    // Counts all ends since the test began, not the new ones: after one finished edit, the end of
    // a second is waited for with 2.
    return waitFor([&] { return ends.size() >= count; });
}

ListEditTest::Cells ListEditTest::tabThreeTimesBackOnceAndEscape()
{
    pressKey(VK_TAB);
    pressKey(VK_TAB);
    pressKey(VK_TAB);
    pressKey(VK_TAB, VK_SHIFT);
    pressKey(VK_ESCAPE);
    Cells ended;
    // Each of the four moves ends one edit and Escape ends the fifth. Earlier ends would be
    // counted and returned too, so this has to be the test's first edit.
    if (!waitForEnds(5))
        return ended;
    for (auto const& end : ends)
        ended.emplace_back(end.rows.front(), end.column);
    return ended;
}

std::wstring classNameOf(HWND hwnd)
{
    // The buffer starts zeroed, so a failed call gives an empty name. A name over 63 characters is
    // cut.
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

} // namespace zuq::test
