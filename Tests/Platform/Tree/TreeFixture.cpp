#include "TreeFixture.h"

#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include <cstring>
#include <thread>

using zuq::platform::windows::TreeControlImpl;
using zuq::platform::windows::TreeControlWindowsInterface;

namespace zuq::test
{
namespace
{

std::set<zuq::node::NodeInterface const*>& freedNodes()
{
    static std::set<zuq::node::NodeInterface const*> freed;
    return freed;
}

constexpr int treeId = 200;

} // namespace

TestNode::TestNode(std::string nodeName, TestNode* parent)
    : name(std::move(nodeName))
    , m_parent(parent)
{
    freedNodes().erase(this);
}

TestNode::~TestNode()
{
    m_children.clear();
    freedNodes().insert(this);
}

bool TestNode::isFreed(zuq::node::NodeInterface const* node)
{
    return freedNodes().contains(node);
}

TestNode& TestNode::add(std::string childName)
{
    m_children.push_back(std::make_unique<TestNode>(std::move(childName), this));
    return *m_children.back();
}

void TestNode::addMany(std::size_t count, std::string const& prefix)
{
    for (std::size_t index = 0; index < count; ++index)
        add(prefix + std::to_string(index));
}

zuq::node::NodeInterface* TestNode::getChild(std::size_t index) const
{
    ++fetched;
    if (fetchDelay.count() > 0)
        std::this_thread::sleep_for(fetchDelay);
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

std::string nameOf(zuq::node::NodeInterface const& node)
{
    if (TestNode::isFreed(&node))
    {
        ADD_FAILURE() << "a freed node was handed to the host";
        return "<freed>";
    }
    auto const* test = dynamic_cast<TestNode const*>(&node);
    return test != nullptr ? test->name : "<other>";
}

namespace
{

// A host's tree control that supplies node icons.
class IconTree : public zuq::platform::windows::TreeControl<zuq::platform::windows::Window,
                                                            zuq::platform::windows::DialogControl>
{
public:
    explicit IconTree(TreeFactory& factory)
        : m_factory(factory)
    {
    }
    std::shared_ptr<zuq::Image> getImageFromId(zuq::Guid const& id) const override
    {
        ++m_factory.imagesAsked;
        return m_factory.images ? m_factory.images(id) : nullptr;
    }

private:
    TreeFactory& m_factory;
};

} // namespace

std::unique_ptr<zuq::ui::WindowInterface> TreeFactory::pWindowInterface(zuq::ui::WindowClass windowClass)
{
    if (windowClass == zuq::ui::WindowClass::treeControl)
        return std::make_unique<IconTree>(*this);
    return WindowInterfaceFactory::pWindowInterface(windowClass);
}

void TreeTest::SetUp()
{
    HostTest::SetUp();
    m_factory = std::make_unique<TreeFactory>();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(m_factory.get());
    m_factory->vSystemStart();
    TreeControlImpl::vFuncNodeContinueBuildDescriptionSet([] { return std::string("More..."); });
    m_host = hostWindow(420, 320);
    m_factory->host = m_host;
    s_current = this;
    m_hostProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&routeNotifications)));
}

void TreeTest::TearDown()
{
    if (m_ui != nullptr)
        m_ui->detach(true);
    m_ui.reset();
    SetWindowLongPtrW(m_host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_hostProcedure));
    s_current = nullptr;
    TreeControlImpl::vFuncNodeContinueBuildDescriptionSet(nullptr);
    m_factory->vSystemStop();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    m_factory.reset();
    HostTest::TearDown();
}

void TreeTest::makeTree(DWORD style, bool checkBoxes)
{
    DWORD const base = WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                       TVS_SHOWSELALWAYS | TVS_EDITLABELS;
    m_tree = CreateWindowExW(0, WC_TREEVIEWW, L"", base | style, 10, 10, 380, 280, m_host,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(treeId)), GetModuleHandleW(nullptr),
                             nullptr);
    // Check boxes given at creation lose the states set before the first
    // paint; added afterwards they work at once.
    if (checkBoxes)
        SetWindowLongPtrW(m_tree, GWL_STYLE, GetWindowLongPtrW(m_tree, GWL_STYLE) | TVS_CHECKBOXES);
    attachTree(m_tree);
}

void TreeTest::attachTree(HWND tree)
{
    m_tree = tree;
    m_ui = std::make_shared<zuq::ui::TreeControl>();
    m_ui->attach(zuq::platform::windows::WindowHandle(m_tree), true);
    m_ui->setRootNode(&root);
    m_ui->nodeTextEvent.add([](auto&, zuq::node::NodeInterface const& node) { return nameOf(node); });
}

void TreeTest::detachTree()
{
    if (m_ui != nullptr)
        m_ui->detach(false);
    m_ui.reset();
    m_tree = nullptr;
}

TreeControlImpl& TreeTest::engine()
{
    return dynamic_cast<TreeControlWindowsInterface&>(*m_ui->treeInterface()).impl();
}

bool TreeTest::build(std::uint32_t flags)
{
    control().setFlags(flags);
    return control().buildFromRoot();
}

void TreeTest::recordReports()
{
    m_ui->nodeSelectedEvent.add([this](auto&, zuq::node::NodeInterface& node)
                                { reports.push_back("+" + nameOf(node)); });
    m_ui->nodeDeselectedEvent.add([this](auto&, zuq::node::NodeInterface& node)
                                  { reports.push_back("-" + nameOf(node)); });
    m_ui->nodeCheckStateChangedEvent.add([this](auto&, zuq::node::NodeInterface& node, bool checked)
                                         { reports.push_back(nameOf(node) + "=" + (checked ? "1" : "0")); });
}

HTREEITEM TreeTest::itemOf(zuq::node::NodeInterface const& node)
{
    std::vector<HTREEITEM> pending{
        reinterpret_cast<HTREEITEM>(SendMessageW(m_tree, TVM_GETNEXTITEM, TVGN_ROOT, 0))};
    while (!pending.empty())
    {
        HTREEITEM item = pending.back();
        pending.pop_back();
        for (; item != nullptr; item = reinterpret_cast<HTREEITEM>(SendMessageW(
                                    m_tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item))))
        {
            if (paramOf(item) == reinterpret_cast<LPARAM>(&node))
                return item;
            pending.push_back(reinterpret_cast<HTREEITEM>(
                SendMessageW(m_tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item))));
        }
    }
    return nullptr;
}

std::vector<std::string> TreeTest::childNames(HTREEITEM parent)
{
    std::vector<std::string> names;
    auto item =
        reinterpret_cast<HTREEITEM>(parent == TVI_ROOT ? SendMessageW(m_tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)
                                                       : SendMessageW(m_tree, TVM_GETNEXTITEM, TVGN_CHILD,
                                                                      reinterpret_cast<LPARAM>(parent)));
    for (; item != nullptr; item = reinterpret_cast<HTREEITEM>(SendMessageW(
                                m_tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item))))
    {
        LPARAM const param = paramOf(item);
        if (param == TreeControlImpl::dummyChildMarker)
            names.emplace_back("<dummy>");
        else if (param == TreeControlImpl::continueBuildMarker)
            names.emplace_back("<more>");
        else
            names.push_back(nameOf(*reinterpret_cast<zuq::node::NodeInterface*>(param)));
    }
    return names;
}

LPARAM TreeTest::paramOf(HTREEITEM item) const
{
    TVITEMW record{};
    record.mask = TVIF_PARAM | TVIF_HANDLE;
    record.hItem = item;
    SendMessageW(m_tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record));
    return record.lParam;
}

std::wstring TreeTest::textOf(HTREEITEM item) const
{
    wchar_t text[64] = L"unchanged";
    TVITEMW record{};
    record.mask = TVIF_TEXT | TVIF_HANDLE;
    record.hItem = item;
    record.pszText = text;
    record.cchTextMax = 64;
    TreeView_GetItem(m_tree, &record);
    return record.pszText != nullptr ? std::wstring(record.pszText) : std::wstring();
}

RECT TreeTest::itemRect(HTREEITEM item, bool textOnly) const
{
    // The message takes the item in the rectangle's first bytes.
    RECT rect{};
    std::memcpy(&rect, &item, sizeof item); // NOLINT(bugprone-sizeof-expression): the handle itself
    SendMessageW(m_tree, TVM_GETITEMRECT, textOnly ? TRUE : FALSE, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

POINT TreeTest::textPoint(HTREEITEM item) const
{
    RECT const rect = itemRect(item, true);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT TreeTest::buttonPoint(HTREEITEM item) const
{
    // The button lies left of the item's images; hit-test along the row.
    POINT const text = textPoint(item);
    for (int x = text.x; x >= 0; --x)
    {
        TVHITTESTINFO hit{};
        hit.pt = {x, text.y};
        SendMessageW(m_tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if ((hit.flags & TVHT_ONITEMBUTTON) != 0)
            return hit.pt;
    }
    return {-1, -1};
}

POINT TreeTest::boxPoint(HTREEITEM item) const
{
    POINT const text = textPoint(item);
    int first = -1;
    int last = -1;
    for (int x = text.x; x >= 0; --x)
    {
        TVHITTESTINFO hit{};
        hit.pt = {x, text.y};
        SendMessageW(m_tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if ((hit.flags & TVHT_ONITEMSTATEICON) != 0)
        {
            last = last < 0 ? x : last;
            first = x;
        }
        else if (last >= 0)
            break;
    }
    return {(first + last) / 2, text.y};
}

UINT TreeTest::stateImage(HTREEITEM item) const
{
    auto const state = static_cast<UINT>(
        SendMessageW(m_tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK));
    return (state & TVIS_STATEIMAGEMASK) >> 12;
}

int TreeTest::countPixels(RECT const& area, COLORREF colour)
{
    pixelAt(m_tree, {area.left, area.top});
    POINT origin{0, 0};
    ClientToScreen(m_tree, &origin);
    HDC const screen = GetDC(nullptr);
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += GetPixel(screen, origin.x + x, origin.y + y) == colour ? 1 : 0;
    ReleaseDC(nullptr, screen);
    return count;
}

LRESULT CALLBACK TreeTest::routeNotifications(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that come after the test has ended go to the default procedure.
    if (s_current == nullptr)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NOTIFY || message == WM_CONTEXTMENU)
        return zuq::platform::windows::DialogCallback::iDialogCb(hwnd, message, wParam, lParam);
    return CallWindowProcW(s_current->m_hostProcedure, hwnd, message, wParam, lParam);
}

} // namespace zuq::test
