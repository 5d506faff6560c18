/*
 * Prepares lists and trees whose drags start from real mouse input, and places the cursor for
 * feedback tested without a drag. Both fixtures replace the window procedure of the control's
 * parent, catch the notification that begins a drag and hand it to the platform's drag code; other
 * messages go on to the former procedure. A window procedure has no object, so it finds the
 * running test through the static s_current. That pointer must be set before the procedure is
 * installed and cleared only after the former one is back.
 */
#include "DragDropFixture.h"

namespace zuq::test
{

// The feedback call is given no position, so the cursor has to be in place before it. The row
// comes in screen coordinates and is converted because moveMouse takes client ones; x is always 40
// pixels from the window's left edge.
void giveFeedbackWithCursorAt(HWND hwnd, int screenY, zuq::ui::DragDropFeedbackBase& feedback,
                              zuq::ui::TransferData const& data)
{
    RECT window{};
    GetWindowRect(hwnd, &window);
    POINT client{window.left + 40, screenY};
    ScreenToClient(hwnd, &client);
    moveMouse(hwnd, client);
    feedback.feedback(data, DropAction::move);
}

// The base comes first, since it provides the parent window whose procedure is replaced here.
void DragListTest::SetUp()
{
    ListTest::SetUp();
    s_current = this;
    m_parentProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(parentHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&parentProcedure)));
}

// Undoes SetUp in reverse. The base goes last because the parent window must still exist when its
// procedure is put back.
void DragListTest::TearDown()
{
    SetWindowLongPtrW(parentHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_parentProcedure));
    s_current = nullptr;
    ListTest::TearDown();
}

LRESULT CALLBACK DragListTest::parentProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DragListTest* const test = s_current;
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_BEGINDRAG)
    {
        // The notification is consumed with 0 after the drag code returns, and the former
        // procedure never sees it.
        auto const* info = reinterpret_cast<NMLISTVIEW const*>(lParam);
        zuq::platform::windows::onListViewBeginDrag(test->listPointer(), info,
                                                    {info->ptAction.x, info->ptAction.y});
        return 0;
    }
    return CallWindowProcW(test->m_parentProcedure, hwnd, message, wParam, lParam);
}

// Fills the rows with single letters in falling order, so that sorting moves them: three rows hold
// c, b, a. A test can then tell a row's number from its position on screen. The letters stay
// within a to z for up to 26 rows.
void DragListTest::makeSortedList(std::size_t rows)
{
    for (std::size_t row = 0; row < rows; ++row)
        cells.push_back({std::string(1, static_cast<char>('a' + rows - 1 - row))});
    makeList(1, rows);
    control().setColumnWidthInPixels(0, 200);
    control().performSort(0);
    auto handler = std::make_unique<RecordingSource>(
        std::set<FeedbackKind>{FeedbackKind::dropIndicator, FeedbackKind::autoScroll});
    // Kept as a plain pointer before ownership moves to the interface, so it is valid only as long
    // as the interface keeps this handler.
    m_source = handler.get();
    list().getInterface().setDropSourceHandler(std::move(handler));
    UpdateWindow(listHwnd());
}

RECT DragListTest::rowRect(int position) const
{
    RECT rect{};
    ListView_GetItemRect(listHwnd(), position, &rect, LVIR_BOUNDS);
    return rect;
}

// The position is the one on screen after sorting. A quarter of the height keeps the point clear
// of the middle, where the upper and lower halves meet.
POINT DragListTest::rowPoint(int position, bool lowerHalf) const
{
    RECT const rect = rowRect(position);
    int const quarter = (rect.bottom - rect.top) / 4;
    return toScreen(listHwnd(), {40, lowerHalf ? rect.bottom - quarter : rect.top + quarter});
}

void DragTreeTest::makeDragTree(std::size_t more)
{
    for (char const* name : {"a", "b", "c", "d"})
        root.add(name);
    root.addMany(more, "n");
    makeTree();
    build();
    s_current = this;
    // The tree must have been built by now, as its window leads to the parent. The parent is
    // remembered because TearDown needs it again.
    m_parent = GetParent(tree());
    m_parentProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&parentProcedure)));
    auto handler = std::make_unique<RecordingSource>(std::set<FeedbackKind>{
        FeedbackKind::dropIndicator, FeedbackKind::autoScroll, FeedbackKind::autoSelect});
    source = handler.get();
    ui().getInterface().setDropSourceHandler(std::move(handler));
    UpdateWindow(tree());
}

void DragTreeTest::TearDown()
{
    // A test that never called makeDragTree has replaced no procedure, so there is nothing to put
    // back.
    if (m_parent != nullptr)
        SetWindowLongPtrW(m_parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_parentProcedure));
    s_current = nullptr;
    TreeTest::TearDown();
}

LRESULT CALLBACK DragTreeTest::parentProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    DragTreeTest* const test = s_current;
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TVN_BEGINDRAGW)
    {
        auto const* info = reinterpret_cast<NMTREEVIEWW const*>(lParam);
        // The control is looked up from the window that sent the notification, so nothing about
        // the tree has to be stored in the fixture for this.
        auto tree = std::dynamic_pointer_cast<zuq::ui::TreeControl>(
            zuq::platform::windows::getUiWindowFromHandle(info->hdr.hwndFrom));
        zuq::platform::windows::onTreeBeginDrag(tree, info, {info->ptDrag.x, info->ptDrag.y},
                                                info->hdr.hwndFrom);
        return 0;
    }
    return CallWindowProcW(test->m_parentProcedure, hwnd, message, wParam, lParam);
}

} // namespace zuq::test
