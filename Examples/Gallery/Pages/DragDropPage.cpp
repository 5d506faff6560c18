#include "Pages/DragDropPage.h"

#include "Pages/DragDropPageModel.h"
#include "Pages/Layout.h"
#include "Pages/PageWindow.h"

#include "Core/String/String.h"
#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Window/Controls/ListBox/ListBoxImpl.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlNotificationProcessor.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/DragDrop/BeginDragDrop.h"
#include "Platform/Windows/Window/Window.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/ListBox.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Dialog/Dialog.h"
#include "Ui/DragDrop/DropSourceHandler.h"
#include "Ui/DragDrop/DropTargetHandler.h"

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

enum ControlId : int
{
    RowList = 100,
    NodeTree,
    ItemBox,
    FileArea,
};

// Every drag of the page may move, or copy with Ctrl, and shows lines,
// scrolls and selects where it goes.
class PageSource : public zuq::ui::DropSourceHandler
{
public:
    explicit PageSource(std::set<DropAction> actions)
        : m_actions(std::move(actions))
    {
    }
    std::set<DropAction> getAllowedActions() const override { return m_actions; }
    std::set<zuq::ui::FeedbackKind> getFeedbackKinds() const override
    {
        return {zuq::ui::FeedbackKind::dropIndicator, zuq::ui::FeedbackKind::autoScroll,
                zuq::ui::FeedbackKind::autoSelect};
    }

private:
    std::set<DropAction> m_actions;
};

// Takes data of type T and hands the drop to the page.
template<typename T> class PageTarget : public zuq::ui::DropTargetHandler<T>
{
public:
    using Drop = std::function<bool(T const&, Position, DropAction)>;
    PageTarget(std::set<DropAction> actions, Drop drop)
        : m_actions(std::move(actions))
        , m_drop(std::move(drop))
    {
    }
    DropAction onOver() override
    {
        return this->getTypedData() != nullptr ? this->getRequestedAction(m_actions) : DropAction::none;
    }
    DropAction onDrop() override
    {
        DropAction const action = onOver();
        if (action == DropAction::none || !m_drop(*this->getTypedData(), this->getPosition(), action))
            return DropAction::none;
        return action;
    }
    std::string getToolTipText() override
    {
        return this->getRequestedAction(m_actions) == DropAction::copy ? "Copy here" : "Move here";
    }

private:
    std::set<DropAction> m_actions;
    Drop m_drop;
};

struct Row
{
    int order;
    std::string name;
};

struct PageState
{
    std::function<void(std::string const&)> showEvent;
    std::shared_ptr<zuq::ui::Dialog> dialog = std::make_shared<zuq::ui::Dialog>();
    std::vector<Row> rows{{1, "Write the brief"},
                          {2, "Build the drop line"},
                          {3, "Test with real input"},
                          {4, "Look at the screenshot"},
                          {5, "Send the report"}};
    std::shared_ptr<zuq::ui::ListControl> list = std::make_shared<zuq::ui::ListControl>();
    MovableNode shelves{"Shelves", nullptr};
    std::shared_ptr<zuq::ui::TreeControl> tree = std::make_shared<zuq::ui::TreeControl>();
    std::shared_ptr<zuq::ui::ListBox> box = std::make_shared<zuq::ui::ListBox>();
    std::shared_ptr<zuq::ui::Window> area = std::make_shared<zuq::ui::Window>();
    HWND areaHwnd = nullptr;
};

PageState* stateOf(HWND page)
{
    return reinterpret_cast<PageState*>(GetWindowLongPtrW(page, GWLP_USERDATA));
}

// The labels stand at these heights (at 96 DPI, like every length of the
// page, scaled to the screen's); each control starts one line of the labels'
// font below its label, so that neither covers the other at any DPI.
constexpr int s_upperLabelTop = 10;
constexpr int s_lowerLabelTop = 280;
constexpr int s_labelGap = 4;
constexpr int s_rightColumnLeft = 410;
constexpr int s_rightEdge = 780;

int labelLineHeight(HWND page)
{
    return textHeightOf(page, GetStockObject(DEFAULT_GUI_FONT)) + s_labelGap;
}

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

// The list is shown sorted by Order: a drop renumbers the rows in their new
// order (a copy adds rows) and sorts again.
bool dropRows(PageState& state, zuq::ui::ListViewTransferData const& data, Position at, DropAction action)
{
    auto* control = state.list->listInterface();
    auto const insert = control->getDropInsertRow(at);
    if (!insert || data.list != state.list)
        return false;
    std::vector<std::size_t> shown;
    for (std::size_t position = 0; position < state.rows.size(); ++position)
        shown.push_back(control->getUnsortedItemIndexFromSorted(position));
    std::size_t const anchor = insert->first;
    if (action == DropAction::move && data.rows.contains(anchor))
        return false;
    std::vector<std::size_t> moved;
    for (std::size_t const row : shown)
        if (data.rows.contains(row))
            moved.push_back(row);
    if (action == DropAction::copy)
        for (std::size_t& row : moved)
        {
            state.rows.push_back({0, state.rows[row].name + " (copy)"});
            row = state.rows.size() - 1;
        }
    else
        std::erase_if(shown, [&](std::size_t row) { return data.rows.contains(row); });
    auto place = std::ranges::find(shown, anchor);
    if (insert->second)
        ++place;
    shown.insert(place, moved.begin(), moved.end());
    for (std::size_t position = 0; position < shown.size(); ++position)
        state.rows[shown[position]].order = static_cast<int>(position) + 1;
    control->setItemCount(state.rows.size(), 0);
    control->performSort(0);
    state.showEvent(std::string(action == DropAction::copy ? "Copied " : "Moved ") +
                    std::to_string(data.rows.size()) + " row(s)");
    return true;
}

bool moveNode(PageState& state, zuq::ui::TreeViewTransferData const& data, Position at, DropAction)
{
    auto* control = state.tree->treeInterface();
    auto const insert = control->getDropInsertNode(at);
    auto* target = insert ? dynamic_cast<MovableNode*>(insert->node) : nullptr;
    auto* node = data.nodes.empty() ? nullptr : dynamic_cast<MovableNode*>(data.nodes.front());
    if (target == nullptr || node == nullptr || !MovableNode::move(*node, *target, insert->after))
        return false;
    control->deleteAllNodes();
    control->buildFromRoot();
    control->expand(0);
    state.showEvent("Moved " + node->name() + (insert->after ? " after " : " before ") + target->name());
    return true;
}

bool moveItem(PageState& state, zuq::ui::ListBoxTransferData const& data, Position, DropAction action)
{
    HWND const hwnd =
        zuq::platform::windows::WindowHandle::hWndFromHandle(state.box->getInterface().getWindowHandle());
    auto const insert = zuq::platform::windows::ListBoxImpl::getDropInsertRow(hwnd);
    auto* box = state.box->listBoxInterface();
    if (!insert || data.items.empty())
        return false;
    std::size_t const item = *data.items.begin();
    std::string const text = box->getItemString(item);
    std::size_t target = insert->first + (insert->second ? 1 : 0);
    if (action == DropAction::move)
    {
        box->deleteItem(item);
        if (item < target)
            --target;
    }
    box->insertItem(text, target);
    box->selectItem(target);
    state.showEvent((action == DropAction::copy ? "Copied " : "Moved ") + text);
    return true;
}

bool listFiles(PageState& state, zuq::ui::FilePathsTransferData const& data, Position, DropAction)
{
    std::string text;
    for (auto const& path : data.paths)
    {
        std::u8string const name = path.u8string();
        text += std::string(name.begin(), name.end()) + "\r\n";
    }
    state.area->getInterface().setText(text);
    state.showEvent(std::to_string(data.paths.size()) + " file(s) dropped");
    return true;
}

void makeControls(HWND page, HINSTANCE instance, PageState& state)
{
    using Move = std::set<DropAction>;
    Move const moveOrCopy{DropAction::move, DropAction::copy};
    int const line = labelLineHeight(page);
    int const upperTop = scaled(s_upperLabelTop) + line;
    int const lowerTop = scaled(s_lowerLabelTop) + line;
    // The right-hand controls end inside the page when the screen is too
    // narrow for the whole layout at its DPI.
    RECT area{};
    GetClientRect(page, &area);
    int const right =
        std::max(scaled(s_rightColumnLeft), std::min(scaled(s_rightEdge), int(area.right) - scaled(10)));

    HWND const list = makeChild(page, instance, WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS,
                                {scaled(10), upperTop, scaled(400), scaled(270)}, RowList);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    state.list->attach(zuq::platform::windows::WindowHandle(list), true);
    state.list->columnNameEvent.add([](auto&, std::uint64_t column)
                                    { return column == 0 ? "Order" : "Task"; });
    state.list->itemTextEvent.add(
        [&state](auto&, zuq::ui::ListControl::ItemInfo const& info)
        {
            if (info.row >= state.rows.size())
                return std::string();
            return info.column == 0 ? std::to_string(state.rows[info.row].order) : state.rows[info.row].name;
        });
    auto* control = state.list->listInterface();
    control->setColumnCount(2, false, nullptr);
    // The header's text and sort arrow grow with the DPI; the task column
    // takes what is left of the list's width.
    int const orderWidth = zuq::platform::windows::Window::getPixelValueFromLogicalUnit(70);
    RECT client{};
    GetClientRect(list, &client);
    control->setColumnWidthInPixels(0, static_cast<std::size_t>(orderWidth));
    control->setColumnWidthInPixels(1,
                                    static_cast<std::size_t>(std::max<LONG>(client.right - orderWidth, 0)));
    control->setItemCount(state.rows.size(), 0);
    control->performSort(0);
    state.list->getInterface().setDropSourceHandler(std::make_unique<PageSource>(moveOrCopy));
    state.list->getInterface().addDropTargetHandler(
        std::make_shared<PageTarget<zuq::ui::ListViewTransferData>>(
            moveOrCopy, [&state](auto const& data, Position at, DropAction action)
            { return dropRows(state, data, at, action); }),
        0);

    for (char const* shelf : {"Books", "Records", "Games"})
    {
        MovableNode& node = state.shelves.add(shelf);
        for (int n = 1; n <= 3; ++n)
            node.add(std::string(shelf) + " " + std::to_string(n));
    }
    HWND const tree = makeChild(page, instance, WC_TREEVIEWW,
                                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                {scaled(s_rightColumnLeft), upperTop, right, scaled(270)}, NodeTree);
    state.tree->attach(zuq::platform::windows::WindowHandle(tree), true);
    state.tree->setRootNode(&state.shelves);
    state.tree->nodeTextEvent.add(
        [](auto&, zuq::node::NodeInterface const& node)
        {
            auto const* movable = dynamic_cast<MovableNode const*>(&node);
            return movable != nullptr ? movable->name() : std::string();
        });
    state.tree->treeInterface()->buildFromRoot();
    state.tree->treeInterface()->expand(0);
    // Expanding brings the last node into view; the page opens on the first.
    SendMessageW(tree, WM_VSCROLL, SB_TOP, 0);
    state.tree->getInterface().setDropSourceHandler(std::make_unique<PageSource>(Move{DropAction::move}));
    state.tree->getInterface().addDropTargetHandler(
        std::make_shared<PageTarget<zuq::ui::TreeViewTransferData>>(
            Move{DropAction::move}, [&state](auto const& data, Position at, DropAction action)
            { return moveNode(state, data, at, action); }),
        0);

    HWND const box = makeChild(page, instance, L"ListBox", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
                               {scaled(10), lowerTop, scaled(400), scaled(500)}, ItemBox);
    state.box->attach(zuq::platform::windows::WindowHandle(box), true);
    for (char const* item : {"Red", "Orange", "Yellow", "Green", "Blue", "Violet"})
        state.box->listBoxInterface()->addItem(item);
    state.box->getInterface().setDropSourceHandler(std::make_unique<PageSource>(moveOrCopy));
    state.box->getInterface().addDropTargetHandler(
        std::make_shared<PageTarget<zuq::ui::ListBoxTransferData>>(
            moveOrCopy, [&state](auto const& data, Position at, DropAction action)
            { return moveItem(state, data, at, action); }),
        0);

    state.areaHwnd =
        makeChild(page, instance, L"Edit", ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_AUTOHSCROLL,
                  {scaled(s_rightColumnLeft), lowerTop, right, scaled(500)}, FileArea);
    state.area->setInterface(
        std::make_unique<zuq::platform::windows::DialogControl<zuq::platform::windows::Window>>());
    state.area->attach(zuq::platform::windows::WindowHandle(state.areaHwnd), true);
    state.area->getInterface().setText("Drop files here from another program.");
    state.area->getInterface().addDropTargetHandler(
        std::make_shared<PageTarget<zuq::ui::FilePathsTransferData>>(
            Move{DropAction::copy}, [&state](auto const& data, Position at, DropAction action)
            { return listFiles(state, data, at, action); }),
        0);
}

LRESULT onNotify(HWND page, PageState& state, NMHDR& header)
{
    // The host starts list and tree drags; the library runs them.
    if (header.code == LVN_BEGINDRAG)
    {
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
    auto const answer =
        zuq::platform::windows::ListControlNotificationProcessor::processNotification(page, header);
    if (answer.first)
        return answer.second.value_or(0);
    return zuq::platform::windows::DialogCallback::iOnNotify(page, state.dialog, header);
}

void paintLabels(HWND page)
{
    PAINTSTRUCT paint{};
    HDC const dc = BeginPaint(page, &paint);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ const previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    struct Label
    {
        int x, y;
        wchar_t const* text;
    };
    for (Label const& label : {Label{10, s_upperLabelTop, L"Rows, sorted by Order: drag to reorder"},
                               Label{s_rightColumnLeft, s_upperLabelTop, L"Tree: drag nodes to move them"},
                               Label{10, s_lowerLabelTop, L"List box: drag items"},
                               Label{s_rightColumnLeft, s_lowerLabelTop, L"Files"}})
        TextOutW(dc, scaled(label.x), scaled(label.y), label.text, static_cast<int>(wcslen(label.text)));
    SelectObject(dc, previous);
    EndPaint(page, &paint);
}

void detachAll(PageState& state)
{
    for (auto const& window : std::initializer_list<std::shared_ptr<zuq::ui::Window>>{state.list, state.tree,
                                                                                      state.box, state.area})
        if (window->isAttached())
            window->detach(true);
}

LRESULT CALLBACK pageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return zuq::platform::windows::guardCall(LRESULT{0},
                                             [&]() -> LRESULT
                                             {
                                                 PageState* const state = stateOf(page);
                                                 switch (message)
                                                 {
                                                 case WM_NOTIFY:
                                                     if (state != nullptr)
                                                         return onNotify(page, *state,
                                                                         *reinterpret_cast<NMHDR*>(lParam));
                                                     break;
                                                 case WM_PAINT: paintLabels(page); return 0;
                                                 case WM_DESTROY:
                                                     if (state != nullptr)
                                                         detachAll(*state);
                                                     break;
                                                 case WM_NCDESTROY:
                                                     delete state;
                                                     SetWindowLongPtrW(page, GWLP_USERDATA, 0);
                                                     break;
                                                 default: break;
                                                 }
                                                 return DefWindowProcW(page, message, wParam, lParam);
                                             });
}

} // namespace

HWND createDragDropPage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent)
{
    HWND const page =
        zuq::gallery::createPageWindow(parent, instance, s_className, pageProc, L"Drag and drop");
    if (page == nullptr)
        return nullptr;
    auto* state = new PageState;
    state->showEvent = showEvent ? std::move(showEvent) : [](std::string const&) {};
    SetWindowLongPtrW(page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    makeControls(page, instance, *state);
    return page;
}
