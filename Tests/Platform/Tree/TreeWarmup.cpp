// A tree view with buttons, check boxes, a bold item and a scroll bar, and
// the tests' dialog run modally over an owner with a label edit in it, once
// before any test: the objects the system keeps from then on for the life of
// the process (theme parts, fonts, cached device contexts) are not counted as
// a test's leak.
#include "TreeResources.h"

#include "Support/TestHost.h"

#include <commctrl.h>

#include <string>

namespace zuq::test
{
namespace
{

class FirstTree : public ::testing::Environment
{
public:
    void SetUp() override
    {
        HWND const host = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300,
                                          nullptr, nullptr, nullptr, nullptr);
        HWND const tree = CreateWindowExW(0, WC_TREEVIEWW, L"",
                                          WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES |
                                              TVS_LINESATROOT | TVS_EDITLABELS,
                                          0, 0, 280, 280, host, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(tree, GWL_STYLE, GetWindowLongPtrW(tree, GWL_STYLE) | TVS_CHECKBOXES);
        TVINSERTSTRUCTW insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.itemex.mask = TVIF_TEXT | TVIF_STATE;
        insert.itemex.pszText = const_cast<wchar_t*>(L"parent");
        insert.itemex.state = TVIS_BOLD;
        insert.itemex.stateMask = TVIS_BOLD;
        auto const parent = reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
        insert.hParent = parent;
        insert.itemex.pszText = const_cast<wchar_t*>(L"child");
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
        // Enough items for a scroll bar, and one wide enough for a horizontal one.
        insert.hParent = TVI_ROOT;
        for (int index = 0; index < 40; ++index)
            SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
        std::wstring wide(200, L'w');
        insert.itemex.pszText = wide.data();
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
        SetForegroundWindow(host);
        SetFocus(tree);
        UpdateWindow(tree);
        SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
        SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(parent));
        UpdateWindow(tree);
        SendMessageW(tree, WM_HSCROLL, SB_PAGERIGHT, 0);
        UpdateWindow(tree);
        SendMessageW(tree, WM_MOUSEMOVE, 0, MAKELPARAM(10, 8));
        pumpMessages();
        // The check boxes' list is the owner's to free.
        ImageList_Destroy(reinterpret_cast<HIMAGELIST>(SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_STATE, 0)));
        DestroyWindow(host);
        pumpMessages();
        showDialogOnce();
    }

private:
    // The tree tests' dialog, run modally once with a label edit in it.
    static void showDialogOnce()
    {
        HWND const owner = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                           300, nullptr, nullptr, nullptr, nullptr);
        DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TREE), owner, &warmUpDialog, 0);
        DestroyWindow(owner);
        pumpMessages();
    }

    static constexpr UINT_PTR startEdit = 1;
    static constexpr UINT_PTR endEdit = 2;

    static INT_PTR CALLBACK warmUpDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM)
    {
        HWND const tree = GetDlgItem(dialog, IDC_TREE);
        if (message == WM_INITDIALOG)
        {
            TVINSERTSTRUCTW insert{};
            insert.hParent = TVI_ROOT;
            insert.hInsertAfter = TVI_LAST;
            insert.itemex.mask = TVIF_TEXT;
            insert.itemex.pszText = const_cast<wchar_t*>(L"item");
            SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
            SetForegroundWindow(dialog);
            SetFocus(tree);
            // Timers come after the dialog has painted.
            SetTimer(dialog, startEdit, 1, nullptr);
            return FALSE;
        }
        if (message == WM_TIMER && wParam == startEdit)
        {
            KillTimer(dialog, startEdit);
            SendMessageW(tree, TVM_EDITLABELW, 0, SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
            SetTimer(dialog, endEdit, 1, nullptr);
            return TRUE;
        }
        if (message == WM_TIMER && wParam == endEdit)
        {
            KillTimer(dialog, endEdit);
            SendMessageW(tree, TVM_ENDEDITLABELNOW, TRUE, 0);
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
};

::testing::Environment* const s_firstTree = ::testing::AddGlobalTestEnvironment(new FirstTree);

} // namespace
} // namespace zuq::test
