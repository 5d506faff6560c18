/*
 * Puts four drop targets on one page: a sorted list of rows, a tree, a list box and a read-only
 * field for files from other programs; the first three are drag sources too. createDragDropPage
 * makes the window, stores a heap-allocated state in its user data and builds the controls, whose
 * handlers refer to that state. pageProc fetches the state for each message, passes notifications
 * on to start drags, detaches the controls on WM_DESTROY and deletes the state on WM_NCDESTROY.
 * The drops are carried out by functions such as dropRows and moveNode, which the target handlers
 * call.
 */
#include "Pages/DragDropPage.h"

#include "Pages/DragDropPageDrops.h"
#include "Pages/DragDropPageHandlers.h"
#include "Pages/Layout.h"
#include "Pages/PageWindow.h"

#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlNotificationProcessor.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/DragDrop/BeginDragDrop.h"
#include "Platform/Windows/Window/Window.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using zuq::ui::DropAction;
using zuq::ui::Position;
using namespace zuq::gallery;

constexpr wchar_t s_className[] = L"ZuqGalleryDragDropPage";

// The values count up from 100 and become the child window ids, so FileArea is 103.
enum ControlId : int
{
    RowList = 100,
    NodeTree,
    ItemBox,
    FileArea,
};

// Null while the window is being created, before createDragDropPage stores the pointer, and again
// after WM_NCDESTROY, so callers have to test it.
DragDropPageState* stateOf(HWND page)
{
    return reinterpret_cast<DragDropPageState*>(GetWindowLongPtrW(page, GWLP_USERDATA));
}

// The labels stand at these heights (at 96 DPI, like every length of the
// page, scaled to the screen's); each control starts one line of the labels'
// font below its label, so that neither covers the other at any DPI.
constexpr int s_upperLabelTop = 10;
constexpr int s_lowerLabelTop = 280;
constexpr int s_labelGap = 4;
// The left column's controls end at 400, which leaves a gap of 10 before this edge.
constexpr int s_rightColumnLeft = 410;
// The edge wanted for the right column; layoutOf moves it to the left on a narrow page.
constexpr int s_rightEdge = 780;

// Measures the same font that paintLabels selects. If one of them changes font, the other has to
// follow, or labels and controls may overlap.
int labelLineHeight(HWND page)
{
    return textHeightOf(page, GetStockObject(DEFAULT_GUI_FONT)) + s_labelGap;
}

// The place is given by its edges, in pixels that are already scaled, and not by width and height:
// left 10 and right 400 make a control 390 wide.
HWND makeChild(HWND page, HINSTANCE instance, wchar_t const* className, DWORD style, RECT place, ControlId id)
{
    HWND const child =
        CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | style, place.left,
                        place.top, place.right - place.left, place.bottom - place.top, page,
                        reinterpret_cast<HMENU>(INT_PTR{id}), instance, nullptr);
    // Outside a dialog a control starts with the system font.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
}

using Actions = std::set<DropAction>;

// Where the controls stand: below the labels' lines, the right-hand column
// ending inside the page.
struct ControlRows
{
    // These are final pixels, so the functions that use them scale the fixed edges but not these
    // values.
    int upperTop;
    int lowerTop;
    int right;
};

ControlRows layoutOf(HWND page)
{
    int const line = labelLineHeight(page);
    // The right-hand controls end inside the page when the screen is too
    // narrow for the whole layout at its DPI.
    RECT area{};
    GetClientRect(page, &area);
    // With a scale of 1, a page 900 wide gives 780 and one 700 wide gives min(780, 690) = 690. At
    // 300 the inner result is 290 and the outer max raises it to 410, so the right column shrinks
    // to width 0 but not below.
    return {scaled(s_upperLabelTop) + line, scaled(s_lowerLabelTop) + line,
            std::max(scaled(s_rightColumnLeft), std::min(scaled(s_rightEdge), int(area.right) - scaled(10)))};
}

void makeRowList(HWND page, HINSTANCE instance, ControlRows const& rows, DragDropPageState& state)
{
    Actions const moveOrCopy{DropAction::move, DropAction::copy};
    HWND const list = makeChild(page, instance, WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS,
                                {scaled(10), rows.upperTop, scaled(400), scaled(270)}, RowList);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    state.list->attach(zuq::platform::windows::WindowHandle(list), true);
    // The list asks for its texts through these events, so the handlers are in place before
    // columns and rows are set.
    state.list->columnNameEvent.add([](auto&, std::uint64_t column)
                                    { return column == 0 ? "Order" : "Task"; });
    // Holds the state by reference, which works because the controls are detached on WM_DESTROY
    // and the state is deleted later, on WM_NCDESTROY.
    state.list->itemTextEvent.add(
        [&state](auto&, zuq::ui::ListControl::ItemInfo const& info)
        {
            // A row beyond the model gets an empty text instead of reading past the end of the
            // vector.
            if (info.row >= state.rows.size())
                return std::string();
            return info.column == 0 ? std::to_string(state.rows[info.row].order) : state.rows[info.row].name;
        });
    auto* control = state.list->listInterface();
    control->setColumnCount(2, false, nullptr);
    // The header's text and sort arrow grow with the DPI; the task column
    // takes what is left of the list's width.
    int const orderWidth = zuq::platform::windows::Window::getPixelValueFromLogicalUnit(70);
    // With a client width of 380 and an order column of 70, the task column gets 310. The max
    // stops at 0, because a negative width would turn into a huge number in the cast to size_t.
    RECT client{};
    GetClientRect(list, &client);
    control->setColumnWidthInPixels(0, static_cast<std::size_t>(orderWidth));
    control->setColumnWidthInPixels(1,
                                    static_cast<std::size_t>(std::max<LONG>(client.right - orderWidth, 0)));
    control->setItemCount(state.rows.size(), 0);
    // Sorts by column 0, the order numbers, as the label above the list says.
    control->performSort(0);
    // Source and target get the same set of actions, so rows can be both moved and copied within
    // the list.
    state.list->getInterface().setDropSourceHandler(std::make_unique<DragDropPageSource>(moveOrCopy));
    state.list->getInterface().addDropTargetHandler(
        std::make_shared<DragDropPageTarget<zuq::ui::ListViewTransferData>>(
            moveOrCopy, [&state](auto const& data, Position at, DropAction action)
            { return dropRows(state, data, at, action); }),
        0);
}

void makeNodeTree(HWND page, HINSTANCE instance, ControlRows const& rows, DragDropPageState& state)
{
    // Makes three shelves with three children each, such as "Books 1" to "Books 3". The nodes
    // exist before the tree is given its root and builds its items from it.
    for (char const* shelf : {"Books", "Records", "Games"})
    {
        MovableNode& node = state.shelves.add(shelf);
        for (int n = 1; n <= 3; ++n)
            node.add(std::string(shelf) + " " + std::to_string(n));
    }
    HWND const tree = makeChild(
        page, instance, WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
        {scaled(s_rightColumnLeft), rows.upperTop, rows.right, scaled(270)}, NodeTree);
    state.tree->attach(zuq::platform::windows::WindowHandle(tree), true);
    // The tree receives a plain pointer into the state, so the state must not be deleted while the
    // tree is attached.
    state.tree->setRootNode(&state.shelves);
    state.tree->nodeTextEvent.add(
        [](auto&, zuq::node::NodeInterface const& node)
        {
            // The event passes the general node interface; a node of another type gets an empty
            // text.
            auto const* movable = dynamic_cast<MovableNode const*>(&node);
            return movable != nullptr ? movable->name() : std::string();
        });
    // Follows the text handler, so that the names can be supplied as the items are built.
    state.tree->treeInterface()->buildFromRoot();
    state.tree->treeInterface()->expand(0);
    // Expanding brings the last node into view; the page opens on the first.
    SendMessageW(tree, WM_VSCROLL, SB_TOP, 0);
    // Source and target both offer only move, so unlike rows and list box items, nodes cannot be
    // copied.
    state.tree->getInterface().setDropSourceHandler(
        std::make_unique<DragDropPageSource>(Actions{DropAction::move}));
    state.tree->getInterface().addDropTargetHandler(
        std::make_shared<DragDropPageTarget<zuq::ui::TreeViewTransferData>>(
            Actions{DropAction::move}, [&state](auto const& data, Position at, DropAction action)
            { return moveNode(state, data, at, action); }),
        0);
}

void makeItemBox(HWND page, HINSTANCE instance, ControlRows const& rows, DragDropPageState& state)
{
    Actions const moveOrCopy{DropAction::move, DropAction::copy};
    // LBS_NOINTEGRALHEIGHT keeps the box at the height asked for instead of cutting it to whole
    // items, so its lower edge stays level with the file area's.
    HWND const box = makeChild(page, instance, L"ListBox", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
                               {scaled(10), rows.lowerTop, scaled(400), scaled(500)}, ItemBox);
    state.box->attach(zuq::platform::windows::WindowHandle(box), true);
    // These items go straight into the control, while the list and the tree take their texts from
    // the page's state through events.
    for (char const* item : {"Red", "Orange", "Yellow", "Green", "Blue", "Violet"})
        state.box->listBoxInterface()->addItem(item);
    state.box->getInterface().setDropSourceHandler(std::make_unique<DragDropPageSource>(moveOrCopy));
    state.box->getInterface().addDropTargetHandler(
        std::make_shared<DragDropPageTarget<zuq::ui::ListBoxTransferData>>(
            moveOrCopy, [&state](auto const& data, Position at, DropAction action)
            { return moveItem(state, data, at, action); }),
        0);
}

void makeFileArea(HWND page, HINSTANCE instance, ControlRows const& rows, DragDropPageState& state)
{
    state.areaHwnd =
        makeChild(page, instance, L"Edit", ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_AUTOHSCROLL,
                  {scaled(s_rightColumnLeft), rows.lowerTop, rows.right, scaled(500)}, FileArea);
    // This window is given its platform part by hand, and before the attach that needs it; the
    // other three controls are attached without this step.
    state.area->setInterface(
        std::make_unique<zuq::platform::windows::DialogControl<zuq::platform::windows::Window>>());
    state.area->attach(zuq::platform::windows::WindowHandle(state.areaHwnd), true);
    state.area->getInterface().setText("Drop files here from another program.");
    // The area has a drop handler but no source. Only copy is allowed, since after a move the
    // other program could remove its files.
    state.area->getInterface().addDropTargetHandler(
        std::make_shared<DragDropPageTarget<zuq::ui::FilePathsTransferData>>(
            Actions{DropAction::copy}, [&state](auto const& data, Position at, DropAction action)
            { return listFiles(state, data, at, action); }),
        0);
}

void makeControls(HWND page, HINSTANCE instance, DragDropPageState& state)
{
    // Worked out once and shared, so that the controls of a row start at the same height. pageProc
    // does not handle WM_SIZE, so they keep these places when the page is resized.
    ControlRows const rows = layoutOf(page);
    makeRowList(page, instance, rows, state);
    makeNodeTree(page, instance, rows, state);
    makeItemBox(page, instance, rows, state);
    makeFileArea(page, instance, rows, state);
}

LRESULT onNotify(HWND page, DragDropPageState& state, NMHDR& header)
{
    // The host starts list and tree drags; the library runs them.
    if (header.code == LVN_BEGINDRAG)
    {
        // NMLISTVIEW begins with the NMHDR, so the header can be read as the larger structure, but
        // only after the code has shown which one was sent. The tree's case below works the same
        // way.
        auto const& info = reinterpret_cast<NMLISTVIEW const&>(header);
        zuq::platform::windows::onListViewBeginDrag(state.list, &info, {info.ptAction.x, info.ptAction.y});
        return 0;
    }
    if (header.code == TVN_BEGINDRAGW)
    {
        auto const& info = reinterpret_cast<NMTREEVIEWW const&>(header);
        zuq::platform::windows::onTreeBeginDrag(state.tree, &info, {info.ptDrag.x, info.ptDrag.y},
                                                header.hwndFrom);
        return 0;
    }
    // Drags are dealt with before this point. The first part of the answer says whether the
    // notification was handled, and the second may hold a result.
    auto const answer =
        zuq::platform::windows::ListControlNotificationProcessor::processNotification(page, header);
    // Handled without a result means 0; what was not handled goes on to the dialog's own
    // notification code.
    if (answer.first)
        return answer.second.value_or(0);
    return zuq::platform::windows::DialogCallback::iOnNotify(page, state.dialog, header);
}

void paintLabels(HWND page)
{
    PAINTSTRUCT paint{};
    // BeginPaint and EndPaint have to enclose the drawing even if nothing is drawn: they mark the
    // area as painted, and without them Windows would keep sending WM_PAINT.
    HDC const dc = BeginPaint(page, &paint);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ const previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    struct Label
    {
        int x, y;
        wchar_t const* text;
    };
    // The heights are the constants that layoutOf starts from, so moving a label also moves the
    // controls below it.
    for (Label const& label : {Label{10, s_upperLabelTop, L"Rows, sorted by Order: drag to reorder"},
                               Label{s_rightColumnLeft, s_upperLabelTop, L"Tree: drag nodes to move them"},
                               Label{10, s_lowerLabelTop, L"List box: drag items"},
                               Label{s_rightColumnLeft, s_lowerLabelTop, L"Files"}})
        TextOutW(dc, scaled(label.x), scaled(label.y), label.text, static_cast<int>(wcslen(label.text)));
    // The device context gets its former font back before EndPaint releases it.
    SelectObject(dc, previous);
    EndPaint(page, &paint);
}

void detachAll(DragDropPageState& state)
{
    // The list holds copies of the shared pointers, so the windows' objects stay alive through the
    // loop. The test skips a control that was not attached or has already been detached.
    for (auto const& window : std::initializer_list<std::shared_ptr<zuq::ui::Window>>{state.list, state.tree,
                                                                                      state.box, state.area})
        if (window->isAttached())
            window->detach(true);
}

LRESULT CALLBACK pageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handling runs inside guardCall because a C++ exception must not leave a window procedure
    // and pass into Windows.
    return zuq::platform::windows::guardCall(LRESULT{0},
                                             [&]() -> LRESULT
                                             {
                                                 DragDropPageState* const state = stateOf(page);
                                                 switch (message)
                                                 {
                                                 case WM_NOTIFY:
                                                     if (state != nullptr)
                                                         return onNotify(page, *state,
                                                                         *reinterpret_cast<NMHDR*>(lParam));
                                                     break;
                                                 // Needs no state, so the labels can be painted even
                                                 // before the state has been stored.
                                                 case WM_PAINT: paintLabels(page); return 0;
                                                 case WM_DESTROY:
                                                     // A parent gets WM_DESTROY while its child windows
                                                     // still exist, so the controls can be detached from
                                                     // living windows.
                                                     if (state != nullptr)
                                                         detachAll(*state);
                                                     break;
                                                 case WM_NCDESTROY:
                                                     // Deletion waits for this message because the child
                                                     // windows are destroyed between WM_DESTROY and here
                                                     // and may still notify the page. A null state is
                                                     // harmless to delete.
                                                     delete state;
                                                     // Cleared so that a later stateOf gives null and not
                                                     // a pointer to freed memory.
                                                     SetWindowLongPtrW(page, GWLP_USERDATA, 0);
                                                     break;
                                                 default: break;
                                                 }
                                                 return DefWindowProcW(page, message, wParam, lParam);
                                             });
}

} // namespace

// Returns null, with no state allocated, if the page window cannot be created.
HWND createDragDropPage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent)
{
    HWND const page =
        zuq::gallery::createPageWindow(parent, instance, s_className, pageProc, L"Drag and drop");
    if (page == nullptr)
        return nullptr;
    // The window becomes the owner: pageProc deletes the state on WM_NCDESTROY, so no other code
    // may free it.
    auto* state = new DragDropPageState;
    // An empty callback is replaced by one that does nothing, so the drop code can call it without
    // a test.
    state->showEvent = showEvent ? std::move(showEvent) : [](std::string const&) {};
    // Stored before the controls are made, because they can send notifications to the page while
    // they are being set up, and onNotify needs the state.
    SetWindowLongPtrW(page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    makeControls(page, instance, *state);
    return page;
}
