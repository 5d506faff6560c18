// Label editing in a real modal dialog: the keys go through the dialog's own
// loop, whose dialog manager turns Enter into OK and Escape into Cancel
// unless the focused control wants them.
#include "TreeFixture.h"
#include "TreeResources.h"

#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include <atomic>
#include <thread>

namespace zuq::test
{
namespace
{

using Names = std::vector<std::string>;

// Ends the dialog once the keys have been given.
UINT const s_finishMessage = WM_APP + 1;

class TreeDialogTest : public TreeTest
{
protected:
    void SetUp() override
    {
        TreeTest::SetUp();
        root.addMany(3, "n");
        factory().dialog->okEvent.add([this](auto&, bool) { closeWith(IDOK); });
        factory().dialog->cancelEvent.add([this](auto&, bool) { closeWith(IDCANCEL); });
    }

    // Runs the dialog modally while another thread, standing for the person
    // at the keyboard, presses F2 on the caret, types `text` and `endKey`.
    INT_PTR runWithKeys(std::wstring const& text, WORD endKey)
    {
        s_current = this;
        m_text = text;
        m_endKey = endKey;
        INT_PTR const result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TREE),
                                               hostWindow(), &dialogProcedure, 0);
        if (m_keyboard.joinable())
            m_keyboard.join();
        s_current = nullptr;
        return result;
    }

    Names edits;
    int closed = 0;

private:
    static INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG)
            return (s_current->enter(dialog), FALSE);
        if (message == s_finishMessage)
            return (s_current->closeWith(0), TRUE);
        return zuq::platform::windows::DialogCallback::iDialogCb(dialog, message, wParam, lParam);
    }

    void enter(HWND dialog)
    {
        m_dialog = dialog;
        factory().host = dialog;
        attachTree(GetDlgItem(dialog, IDC_TREE));
        ui().endLabelEditEvent.add([this](auto&, zuq::node::NodeInterface& node, std::string const& text)
                                   { edits.push_back(nameOf(node) + ":" + text); });
        ui().labelEditCancelledEvent.add([this](auto&, zuq::node::NodeInterface const& node)
                                         { edits.push_back(nameOf(node) + ":cancelled"); });
        build();
        control().selectNode(root.child(1), false, false, false);
        SetForegroundWindow(dialog);
        SetFocus(tree());
        m_keyboard = std::thread(&TreeDialogTest::typeKeys, this, GetCurrentThreadId());
    }

    void closeWith(INT_PTR result)
    {
        ++closed;
        detachTree();
        EndDialog(m_dialog, result);
    }

    // On the keyboard's thread: the dialog's thread handles the input in its
    // modal loop; this one only watches its windows.
    void typeKeys(DWORD dialogThread)
    {
        HWND const treeView = GetDlgItem(m_dialog, IDC_TREE);
        auto const focused = [&]
        {
            GUITHREADINFO info{};
            info.cbSize = sizeof(info);
            return GetGUIThreadInfo(dialogThread, &info) && info.hwndFocus == treeView;
        };
        auto const editor = [&] { return FindWindowExW(treeView, nullptr, L"Edit", nullptr); };
        if (waitFor(focused))
        {
            pressKey(VK_F2);
            if (waitFor([&] { return editor() != nullptr; }))
            {
                typeText(m_text);
                pressKey(m_endKey);
                waitFor([&] { return editor() == nullptr || !IsWindow(m_dialog); });
            }
        }
        PostMessageW(m_dialog, s_finishMessage, 0, 0);
    }

    static inline TreeDialogTest* s_current = nullptr;
    HWND m_dialog = nullptr;
    std::wstring m_text;
    WORD m_endKey = 0;
    std::thread m_keyboard;
};

TEST_F(TreeDialogTest, F2ThenEnterOrEscapeEndsTheEditAndTheDialogStaysOpen)
{
    struct Case
    {
        WORD endKey;
        std::wstring text;
        std::string edit;
    };
    for (Case const& c :
         {Case{VK_RETURN, L"renamed", "n1:renamed"}, Case{VK_ESCAPE, L"dropped", "n1:cancelled"}})
    {
        edits.clear();
        closed = 0;
        EXPECT_EQ(runWithKeys(c.text, c.endKey), 0) << "the key reached the dialog as OK or Cancel";
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(edits, Names{c.edit});
    }
}

} // namespace
} // namespace zuq::test
