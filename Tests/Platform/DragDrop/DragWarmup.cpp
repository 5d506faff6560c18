// The first drag of a process makes GDI objects that the process keeps (OLE's
// drag loop and its cursor for each action, the desktop's drag image, the
// first tracking tooltip); made once before any test, they are not counted as
// a leak.
#include "DragDropFixture.h"

#include "../Window/PlatformFixture.h"

#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Platform/Windows/Window/DragDrop/DataObject.h"
#include "Platform/Windows/Window/DragDrop/DropSource.h"
#include "Platform/Windows/Window/DragDrop/DropTarget.h"

namespace zuq::test
{
namespace
{

// Draws the list's drop line as the feedback of a drag does.
class LineTarget : public RecordingTarget<zuq::ui::ListViewTransferData>
{
public:
    explicit LineTarget(HWND list)
        : m_list(list)
    {
    }
    DropAction onOver() override
    {
        zuq::platform::windows::ListControlImpl::drawDropIndicatorLine(m_list, std::nullopt);
        return RecordingTarget::onOver();
    }
    DropAction onDrop() override
    {
        zuq::platform::windows::ListControlImpl::clearLine(m_list);
        return RecordingTarget::onDrop();
    }

private:
    HWND m_list;
};

void dragOnce()
{
    HWND const window = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300,
                                        nullptr, nullptr, nullptr, nullptr);
    HWND const list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 280,
                                      140, window, nullptr, nullptr, nullptr);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 100;
    ListView_InsertColumn(list, 0, &column);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<wchar_t*>(L"x");
    ListView_InsertItem(list, &item);
    UpdateWindow(window);

    POINT origin{};
    auto const image = ListView_CreateDragImage(list, 0, &origin);
    ImageList_BeginDrag(image, 0, 0, 0);
    ImageList_DragEnter(GetDesktopWindow(), 10, 10);
    ImageList_DragMove(20, 20);
    ImageList_DragLeave(list);
    ImageList_EndDrag();
    ImageList_Destroy(image);

    // The first vertical scroll of a list view, and a tree's first drag image.
    for (int row = 1; row < 30; ++row)
        ListView_InsertItem(list, &item);
    UpdateWindow(list);
    ListView_Scroll(list, 0, 40);
    UpdateWindow(list);
    ListView_Scroll(list, 0, -40);
    UpdateWindow(list);
    HWND const tree =
        CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS, 0, 150,
                        280, 100, window, nullptr, nullptr, nullptr);
    TVINSERTSTRUCTW node{};
    node.hInsertAfter = TVI_LAST;
    node.item.mask = TVIF_TEXT;
    node.item.pszText = const_cast<wchar_t*>(L"x");
    auto const first = TreeView_InsertItem(tree, &node);
    UpdateWindow(tree);
    ImageList_Destroy(TreeView_CreateDragImage(tree, first));
    TreeView_SelectDropTarget(tree, first);
    TreeView_SelectItem(tree, first);
    TreeView_EnsureVisible(tree, first);
    UpdateWindow(tree);

    // A whole drag over a drop target whose handler wants it, by real input.
    zuq::platform::windows::registerClipboardFormats();
    auto* const target = new zuq::platform::windows::DropTarget(list);
    target->addHandler(std::make_shared<LineTarget>(list), 0);
    // The first tip shown and painted.
    SetForegroundWindow(window);
    target->toolTip().setText("Drop here");
    target->toolTip().setVisibility(true);
    target->toolTip().move({50, 50});
    waitFor([&] { return IsWindowVisible(target->toolTip().hwnd()) != FALSE; });
    UpdateWindow(target->toolTip().hwnd());
    pumpMessages();
    target->toolTip().setVisibility(false);
    pumpMessages();
    auto* const source = new zuq::platform::windows::DropSource(window);
    auto handler = std::make_unique<RecordingSource>();
    RecordingSource& recorder = *handler;
    source->setHandler(std::move(handler));
    zuq::ui::ListViewTransferData data;
    std::atomic<bool> pressed{false};
    DragScript script(
        [&](DragScript& hand)
        {
            // Pressed on a row: the list view's own drag detection runs too.
            hand.moveTo(toScreen(list, {20, 30}));
            hand.pressLeft();
            hand.glideTo(toScreen(list, {20, 50}));
            pressed = true;
            hand.waitUntil([&] { return recorder.begun > 0; });
            hand.glideTo(toScreen(list, {50, 60}));
            hand.keyDown(VK_CONTROL);
            hand.waitUntil([&] { return recorder.wasFedBack(DropAction::copy); });
            hand.keyUp(VK_CONTROL);
            hand.glideTo(toScreen(list, {60, 70}));
            hand.releaseLeft();
            hand.waitUntil([&] { return recorder.ended > 0; });
        });
    waitFor([&] { return pressed.load(); });
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    HIMAGELIST const dragImage = zuq::platform::windows::createDragImageListForListView(list, {20, 50});
    source->onBeginDrag(data, {0, 0});
    ImageList_DragLeave(GetDesktopWindow());
    ImageList_EndDrag();
    ImageList_Destroy(dragImage);
    waitFor([&] { return script.isFinished(); });
    source->Release();
    target->revoke();
    target->Release();
    zuq::platform::windows::DataObject::unregisterAllFormats();

    DestroyWindow(window);
    pumpMessages();
}

std::shared_ptr<zuq::ui::ListControl> s_warmList;

LRESULT CALLBACK startListDrags(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_BEGINDRAG)
    {
        auto const* info = reinterpret_cast<NMLISTVIEW const*>(lParam);
        zuq::platform::windows::onListViewBeginDrag(s_warmList, info, {info->ptAction.x, info->ptAction.y});
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A list control's whole drag, as the tests make them, started by the list
// view's own drag detection.
void dragListOnce()
{
    TestFactory factory;
    zuq::ui::details::WindowInterfaceFactory::setCurrent(&factory);
    factory.vSystemStart();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = startListDrags;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"DragWarmupParent";
    RegisterClassW(&windowClass);
    HWND const window = CreateWindowExW(0, L"DragWarmupParent", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                        400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND const list =
        CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, 0, 0,
                        380, 280, window, nullptr, GetModuleHandleW(nullptr), nullptr);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    s_warmList = std::make_shared<zuq::ui::ListControl>();
    s_warmList->attach(zuq::platform::windows::WindowHandle(list), true);
    s_warmList->columnNameEvent.add([](auto&, std::uint64_t) { return std::string("C"); });
    s_warmList->itemTextEvent.add([](auto&, zuq::ui::ListControl::ItemInfo const&)
                                  { return std::string("x"); });
    auto& control = *s_warmList->listInterface();
    control.setColumnCount(1, false, nullptr);
    control.setItemCount(40, 0);
    control.setColumnWidthInPixels(0, 200);
    auto handler = std::make_unique<RecordingSource>(
        std::set<FeedbackKind>{FeedbackKind::dropIndicator, FeedbackKind::autoScroll});
    RecordingSource& recorder = *handler;
    s_warmList->getInterface().setDropSourceHandler(std::move(handler));
    s_warmList->getInterface().addDropTargetHandler(
        std::make_shared<RecordingTarget<zuq::ui::ListViewTransferData>>(), 0);
    UpdateWindow(window);
    DragScript script(
        [&](DragScript& hand)
        {
            hand.moveTo(toScreen(list, {40, 30}));
            hand.pressLeft();
            hand.glideTo(toScreen(list, {40, 50}));
            hand.waitUntil([&] { return recorder.begun > 0; });
            // The drag loop loads the cursor of each action the first time it
            // shows it, and keeps it (three bitmaps). Each is waited for: under
            // load the loop may not look while a step lasts, and a test would
            // then load the cursor it missed.
            hand.glideTo(toScreen(list, {40, 90}));
            hand.waitUntil([&] { return recorder.wasFedBack(DropAction::move); });
            hand.keyDown(VK_CONTROL);
            hand.waitUntil([&] { return recorder.wasFedBack(DropAction::copy); });
            hand.keyUp(VK_CONTROL);
            hand.glideTo(toScreen(list, {40, 270}));
            // Over no target, with the cursor of a refused drop.
            hand.glideTo(toScreen(list, {600, 400}));
            hand.waitUntil([&] { return recorder.wasFedBack(DropAction::none); });
            hand.glideTo(toScreen(list, {40, 100}));
            hand.releaseLeft();
            hand.waitUntil([&] { return recorder.ended > 0; });
        });
    waitFor([&] { return script.isFinished(); }, std::chrono::seconds(20));
    s_warmList->detach(true);
    s_warmList.reset();
    DestroyWindow(window);
    pumpMessages();
    factory.vSystemStop();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
}

class FirstDrag : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The system's cache of window DCs grows by one entry (a DC, its
        // surface and its region) whenever more are held at once than ever
        // before, and keeps it: a drag over a list holds several.
        HWND const window = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                            100, nullptr, nullptr, nullptr, nullptr);
        constexpr int s_heldDcs = 12;
        std::vector<HDC> held;
        held.reserve(s_heldDcs);
        for (int count = 0; count < s_heldDcs; ++count)
            held.push_back(GetDCEx(window, nullptr, DCX_CACHE));
        for (HDC const dc : held)
            ReleaseDC(window, dc);
        DestroyWindow(window);
        dragOnce();
        dragListOnce();
    }
};

::testing::Environment* const s_firstDrag = ::testing::AddGlobalTestEnvironment(new FirstDrag);

} // namespace
} // namespace zuq::test
