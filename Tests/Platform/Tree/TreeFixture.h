#pragma once

#include "Support/Input.h"
#include "Support/TestHost.h"

#include "Core/Node/NodeInterface.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControl.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Ui/Controls/TreeControl.h"
#include "Ui/Dialog/Dialog.h"

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zuq::test
{

// A host's node: a name, children it owns, and a parent. Fetching a child
// can be made slow, and freed nodes are remembered, so that a test sees a
// freed node being touched.
class TestNode : public zuq::node::NodeParentInterface, public zuq::node::NodeLeafInterface
{
public:
    explicit TestNode(std::string name, TestNode* parent = nullptr);
    TestNode(TestNode const&) = delete;
    TestNode& operator=(TestNode const&) = delete;
    ~TestNode() override;

    TestNode& add(std::string name);
    // Children "<prefix>0" .. "<prefix>n-1".
    void addMany(std::size_t count, std::string const& prefix);
    void clearChildren() { m_children.clear(); }
    TestNode& child(std::size_t index) const { return *m_children.at(index); }

    zuq::node::NodeInterface* getChild(std::size_t index) const override;
    std::size_t getChildCount() const override { return m_children.size(); }
    void prepareChildren() const override { ++prepared; }
    zuq::node::NodeParentInterface* getParent() const override { return m_parent; }

    std::string name;
    std::chrono::milliseconds fetchDelay{0};
    mutable int prepared = 0;
    mutable int fetched = 0;

    static bool isFreed(zuq::node::NodeInterface const* node);

private:
    TestNode* m_parent;
    std::vector<std::unique_ptr<TestNode>> m_children;
};

std::string nameOf(zuq::node::NodeInterface const& node);

class TreeFactory : public zuq::platform::windows::WindowInterfaceFactory
{
public:
    TreeFactory() { m_programInstance = GetModuleHandleW(nullptr); }
    // The host window stands for a dialog, so that its notifications go
    // through the library's dialog procedure.
    std::shared_ptr<zuq::ui::Dialog> pDialogFromHandle(zuq::ui::WindowHandle const& handle, bool) override
    {
        return zuq::platform::windows::WindowHandle::hWndFromHandle(handle) == host ? dialog : nullptr;
    }
    // Tree views get a tree control that answers node icons from `images`.
    std::unique_ptr<zuq::ui::WindowInterface> pWindowInterface(zuq::ui::WindowClass windowClass) override;
    std::pair<unsigned, unsigned> iconSize() override { return icons; }
    HWND host = nullptr;
    std::pair<unsigned, unsigned> icons = WindowInterfaceFactory::iconSize();
    std::shared_ptr<zuq::ui::Dialog> dialog = std::make_shared<zuq::ui::Dialog>();
    std::function<std::shared_ptr<zuq::Image>(zuq::Guid const&)> images;
    int imagesAsked = 0;
};

// A tree control on a host window whose notifications and context-menu
// requests go to the library's dialog procedure, as a dialog's do.
class TreeTest : public HostTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A tree view under the host window with `style` besides the usual ones;
    // check boxes are added after creation (see makeTree).
    void makeTree(DWORD style = 0, bool checkBoxes = false);
    // Puts the tree control on a tree view made elsewhere (a dialog's).
    void attachTree(HWND tree);
    // Takes the tree control off its tree view, before the view goes.
    void detachTree();
    zuq::ui::TreeControlInterface& control() { return *m_ui->treeInterface(); }
    zuq::platform::windows::TreeControlImpl& engine();
    zuq::ui::TreeControl& ui() { return *m_ui; }
    HWND tree() const { return m_tree; }
    TreeFactory& factory() { return *m_factory; }

    // Builds from `root` with the given flags.
    bool build(std::uint32_t flags = 0);

    // Items of the tree view, by walking its messages.
    HTREEITEM itemOf(zuq::node::NodeInterface const& node);
    std::vector<std::string> childNames(HTREEITEM parent); // TVI_ROOT for the top level
    int itemCount() const { return static_cast<int>(SendMessageW(m_tree, TVM_GETCOUNT, 0, 0)); }
    LPARAM paramOf(HTREEITEM item) const;
    // The item's text as the tree view reads it, asked for afresh where it
    // is given on demand; "unchanged" when no answer fills it.
    std::wstring textOf(HTREEITEM item) const;
    RECT itemRect(HTREEITEM item, bool textOnly) const;
    POINT textPoint(HTREEITEM item) const;   // the middle of the item's text
    POINT buttonPoint(HTREEITEM item) const; // the middle of its expand button
    POINT boxPoint(HTREEITEM item) const;    // the middle of its check box
    UINT stateImage(HTREEITEM item) const;
    // Pixels of `colour` in a client rectangle of the tree, read from the
    // screen once the tree has settled.
    int countPixels(RECT const& area, COLORREF colour);

    // Reports of the tree control, as text: "+name", "-name", "name=1".
    std::vector<std::string> reports;
    void recordReports();

    TestNode root{"root"};

private:
    static LRESULT CALLBACK routeNotifications(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    std::unique_ptr<TreeFactory> m_factory;
    std::shared_ptr<zuq::ui::TreeControl> m_ui;
    HWND m_tree = nullptr;
    HWND m_host = nullptr;
    WNDPROC m_hostProcedure = nullptr;
    static inline TreeTest* s_current = nullptr;
};

} // namespace zuq::test
