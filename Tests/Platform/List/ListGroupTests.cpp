// Groups of a list control: the records sent to the list view and read
// back, the group asked for by rows added by the count, and selection in
// group view.
#include "ListFixture.h"

namespace zuq::test
{

using Group = zuq::ui::ListControlGroup;

namespace
{
// The procedure that groupAnswering replaces. It is static because a window procedure is a plain
// function that can capture nothing; the same holds for the record and header text kept below.
WNDPROC s_listProcedure = nullptr;
LVGROUP s_sent{};
std::wstring s_sentHeader;

// Answers the group messages itself, so the records can be checked even where the list view keeps
// no groups; everything else goes on to the replaced procedure. Only the last record sent is kept,
// so a test must look at it before its next insert or change.
LRESULT CALLBACK groupAnswering(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The cast is made for every message, but the pointer is followed only in the group cases,
    // where lParam does hold an LVGROUP.
    auto* group = reinterpret_cast<LVGROUP*>(lParam);
    switch (message)
    {
    case LVM_INSERTGROUP:
    case LVM_SETGROUPINFO:
        s_sent = *group;
        // The copied record still points at the sender's header text, which may be gone once the
        // call returns, so the text is copied as well.
        s_sentHeader = group->pszHeader != nullptr ? group->pszHeader : L"";
        // An insert answers with the new group's index, here 2; a change answers with the group's
        // id, which came in wParam.
        return message == LVM_INSERTGROUP ? 2 : static_cast<LRESULT>(wParam);
    case LVM_GETGROUPINFO:
        // Only id 7 is known here. The -1 is the failure answer, and it is what makes
        // getGroupData(8) return false.
        if (wParam != 7)
            return -1;
        if ((group->mask & LVGF_HEADER) && group->cchHeader > 10)
            wcscpy_s(group->pszHeader, static_cast<std::size_t>(group->cchHeader), L"Fruit");
        if ((group->mask & LVGF_DESCRIPTIONTOP) && group->cchDescriptionTop > 10)
            wcscpy_s(group->pszDescriptionTop, static_cast<std::size_t>(group->cchDescriptionTop), L"Ripe");
        // The state is answered whatever the mask asks for. The test requests header, alignment
        // and top description, and still finds collapsibleStateRead set in the fields it gets
        // back.
        group->stateMask = LVGS_COLLAPSIBLE;
        group->state = LVGS_COLLAPSIBLE;
        group->uAlign = LVGA_HEADER_RIGHT;
        return 7;
    default: return CallWindowProcW(s_listProcedure, hwnd, message, wParam, lParam);
    }
}
} // namespace

TEST_F(ListTest, GroupRecordsAreSentAndReadBack)
{
    makeList(1, 2);
    s_listProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(listHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&groupAnswering)));
    Group group;
    group.groupId = 7;
    group.header = "Fruit";
    group.collapsible = true;
    group.headerAlignment = Group::left;
    group.descriptionTop = "Top";
    group.descriptionBottom = "Bottom";
    group.fields = Group::groupIdField | Group::headerField | Group::headerAlignmentField |
                   Group::descriptionTopField | Group::descriptionBottomField;
    std::size_t index = 0;
    // No position is given, so the index has to come from the message's answer: it starts at 0 and
    // must end as 2.
    EXPECT_TRUE(control().insertOrAddGroup(std::nullopt, group, index));
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(s_sent.cbSize, 152u);
    // The description texts are not sent.
    EXPECT_EQ(s_sent.mask, static_cast<UINT>(LVGF_GROUPID | LVGF_HEADER | LVGF_STATE | LVGF_ALIGN));
    EXPECT_EQ(s_sent.pszDescriptionTop, nullptr);
    EXPECT_EQ(s_sent.pszDescriptionBottom, nullptr);
    EXPECT_EQ(s_sent.iGroupId, 7);
    EXPECT_EQ(s_sentHeader, L"Fruit");
    EXPECT_EQ(s_sent.cchHeader, 5);
    EXPECT_EQ(s_sent.state & LVGS_COLLAPSIBLE, static_cast<UINT>(LVGS_COLLAPSIBLE));
    EXPECT_EQ(s_sent.uAlign, static_cast<UINT>(LVGA_HEADER_LEFT));

    Group headerless;
    headerless.keepLengthsZero = true;
    headerless.descriptionTop = "Top";
    // The header field is asked for while the header is empty; the record then carries
    // LVGS_NOHEADER and a length of 0.
    headerless.fields = Group::headerField | Group::descriptionTopField;
    EXPECT_TRUE(control().setGroupData(3, headerless));
    EXPECT_EQ(s_sent.mask & LVGF_DESCRIPTIONTOP, 0u);
    EXPECT_EQ(s_sent.cchHeader, 0);
    EXPECT_EQ(s_sent.state & LVGS_NOHEADER, static_cast<UINT>(LVGS_NOHEADER));

    Group read;
    read.fields = Group::headerField | Group::headerAlignmentField | Group::descriptionTopField;
    EXPECT_TRUE(control().getGroupData(7, read));
    EXPECT_EQ(read.header, "Fruit");
    EXPECT_EQ(read.descriptionTop, "Ripe");
    EXPECT_TRUE(read.collapsible);
    EXPECT_TRUE(read.fields & Group::collapsibleStateRead);
    EXPECT_EQ(read.headerAlignment, Group::right);
    EXPECT_FALSE(control().getGroupData(8, read));
    // The list view's own procedure goes back in before TearDown, so later messages no longer pass
    // through groupAnswering.
    SetWindowLongPtrW(listHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_listProcedure));
}

// A list view in group view, as far as the rows inserted into it can tell:
// it records whether each asks for its group.
namespace
{
WNDPROC s_groupViewProcedure = nullptr;
std::vector<bool> s_askedForGroup;

// Claims that group view is on and notes each insert, then forwards the insert so that the row
// really exists and can be counted.
LRESULT CALLBACK groupViewOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LVM_ISGROUPVIEWENABLED)
        return TRUE;
    if (message == LVM_INSERTITEMW)
    {
        auto const& item = *reinterpret_cast<LVITEMW const*>(lParam);
        // Asking takes both parts: the mask bit that makes iGroupId count, and the value that
        // tells the list view to request the group by a notification.
        s_askedForGroup.push_back((item.mask & LVIF_GROUPID) != 0 && item.iGroupId == I_GROUPIDCALLBACK);
    }
    return CallWindowProcW(s_groupViewProcedure, hwnd, message, wParam, lParam);
}
} // namespace

TEST_F(ListTest, RowsAddedByTheCountAskForTheirGroupAndOthersDoNot)
{
    makeList(1, 0);
    // The test makes its own list view because the procedure must be replaced before a control is
    // attached; the fixture's list is attached already and serves for its parent window.
    HWND const hwnd = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 200, 100,
                                      parentHwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    s_groupViewProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&groupViewOn)));
    s_askedForGroup.clear();
    auto grouped = std::make_shared<zuq::ui::ListControl>();
    grouped->attach(zuq::platform::windows::WindowHandle(hwnd), true);
    auto& c = *grouped->listInterface();
    c.setEmptyRecordAtEnd(true);
    c.setItemCount(3, 0);
    // Three rows and the empty record make four inserts.
    EXPECT_EQ(s_askedForGroup, (std::vector<bool>{true, true, true, true})) << "the empty record too";
    s_askedForGroup.clear();
    c.setItemCount(1, 0);
    // Going from 3 rows to 1 inserts a single item, the empty record, and that one does not ask.
    EXPECT_EQ(s_askedForGroup, std::vector<bool>{false}) << "the empty record put back behind fewer rows";
    s_askedForGroup.clear();
    c.insertItem(0, false);
    EXPECT_EQ(s_askedForGroup, std::vector<bool>{false});
    // One counted row, the row inserted at 0 and the empty record.
    EXPECT_EQ(ListView_GetItemCount(hwnd), 3);
    grouped->detach(true);
}

TEST_F(ListTest, GroupViewSelectsTheRowsOfAGroup)
{
    makeList(1, 6);
    // Odd rows belong to group 1. The selection works from this event alone, since no group has
    // been inserted when selectGroup is called.
    list().rowGroupEvent.add([](auto&, std::uint64_t row) { return static_cast<int>(row % 2); });
    control().selectGroup(1, true);
    std::vector<std::size_t> rows;
    control().getSelectedItems(rows);
    EXPECT_EQ(rows, (std::vector<std::size_t>{1, 3, 5}));
    EXPECT_EQ(control().getSelectionMark(), 5u);
    Group group;
    group.groupId = 1;
    group.header = "Odd";
    group.fields = Group::groupIdField | Group::headerField;
    std::size_t index = 0;
    // Some list views accept the insert and still count no group; the remaining checks would say
    // nothing about the control there.
    if (!control().insertOrAddGroup(std::nullopt, group, index) || control().getGroupCount() == 0)
        GTEST_SKIP() << "this list view keeps no groups (an inserted group is not counted)";
    EXPECT_EQ(control().getGroupCount(), 1u);
    EXPECT_EQ(control().removeGroup(1), 0u);
    EXPECT_FALSE(control().removeGroup(42));
}

// A list view in virtual mode keeps no rows: the control only tells it the
// count, and its rows are positions.
} // namespace zuq::test
