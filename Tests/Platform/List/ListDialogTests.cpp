// A list view in a dialog on the library's dialog procedure: its texts and
// header clicks arrive through the dialog's notifications.
#include "ListFixture.h"

#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include <cstring>

namespace zuq::test
{

namespace
{
// Ties the parts together: the template gives the list view this id, and GetDlgItem, findControl
// and the notification's sender id use it again.
constexpr WORD s_listId = 300;

// Builds its list inside a dialog with makeDialog, which a test calls itself, in place of the
// makeList of the other list tests.
class ListDialogTest : public ListTest
{
protected:
    void TearDown() override
    {
        // The list may be null, since makeDialog can stop early at one of its assertions. The
        // window is destroyed while factory().dialogs still holds its dialog object; the entry and
        // the last pointer here are dropped afterwards.
        if (m_list != nullptr)
            m_list->itemTextEvent.clear();
        m_list.reset();
        if (IsWindow(m_dialog))
            DestroyWindow(m_dialog);
        factory().dialogs.clear();
        m_uiDialog.reset();
        ListTest::TearDown();
    }

    void makeDialog()
    {
        auto const words =
            listDialogTemplate(s_listId, WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS);
        m_dialog = CreateDialogIndirectParamW(
            GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE const*>(words.data()), parentHwnd(),
            &zuq::platform::windows::DialogCallback::iDialogCb, 0);
        ASSERT_NE(m_dialog, nullptr);
        m_uiDialog = std::make_shared<zuq::ui::Dialog>();
        factory().dialogs[m_dialog] = m_uiDialog;
        m_uiDialog->attach(zuq::platform::windows::WindowHandle(m_dialog), false);
        m_list = m_uiDialog->findControl<zuq::ui::ListControl>(s_listId);
        ASSERT_NE(m_list, nullptr) << "the dialog makes a list control for its list view";
        // The handlers go in before the columns and rows are made, as the names are needed once
        // setColumnCount builds the header.
        m_list->columnNameEvent.add([](auto&, std::uint64_t column) { return "C" + std::to_string(column); });
        m_list->itemTextEvent.add(
            [](auto&, zuq::ui::ListControl::ItemInfo const& info)
            {
                // Rows 0, 1 and 2 read pear, apple, quince, which is unsorted on purpose for the
                // column click. Column 1 shows the unsorted row number.
                static char const* const names[] = {"pear", "apple", "quince"};
                return info.column == 0 ? std::string(names[info.row % 3]) : std::to_string(info.row);
            });
        m_list->listInterface()->setColumnCount(2, false, nullptr);
        m_list->listInterface()->setColumnWidthInPixels(0, 120);
        m_list->listInterface()->setItemCount(3, 0);
    }

    HWND listView() const { return GetDlgItem(m_dialog, s_listId); }

    HWND m_dialog = nullptr;
    std::shared_ptr<zuq::ui::Dialog> m_uiDialog;
    std::shared_ptr<zuq::ui::ListControl> m_list;
};
} // namespace

TEST_F(ListDialogTest, TextsAndColumnClicksComeThroughTheDialogProcedure)
{
    makeDialog();
    wchar_t text[32] = {};
    ListView_GetItemText(listView(), 1, 0, text, 32);
    EXPECT_STREQ(text, L"apple");
    // The list view's column click, as it sends it to the dialog.
    NMLISTVIEW columnClick{};
    columnClick.hdr = {listView(), s_listId, static_cast<UINT>(LVN_COLUMNCLICK)};
    // A column click concerns no row, hence -1; the clicked column travels in iSubItem.
    columnClick.iItem = -1;
    columnClick.iSubItem = 0;
    SendMessageW(m_dialog, WM_NOTIFY, s_listId, reinterpret_cast<LPARAM>(&columnClick));
    ASSERT_TRUE(m_list->listInterface()->isSortColumnActive());
    // Sorting by column 0 gives apple, pear, quince. Position 0 read "pear" before the click, so
    // "apple" there shows that the sort took place.
    ListView_GetItemText(listView(), 0, 0, text, 32);
    EXPECT_STREQ(text, L"apple");
    ListView_GetItemText(listView(), 2, 0, text, 32);
    EXPECT_STREQ(text, L"quince");
}

} // namespace zuq::test
