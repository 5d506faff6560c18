// Commands, context menus and tooltips that reach a dialog: OK and Cancel
// end an active label edit instead of reaching the dialog, an edit control
// with the id IDOK is no OK, and child requests go to the child's window.
#include "DialogFixture.h"

#include "DialogResources.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Ui/Window/LabelEditState.h"

namespace zuq::test
{
namespace
{

// An editer that ends its edit as the label-edit state asks.
class RecordingEditer : public zuq::ui::WindowLabelEditer
{
public:
    explicit RecordingEditer(std::vector<bool>& stops)
        : m_stops(stops)
    {
    }
    bool onKeyDown(int) override { return true; }
    void stopEditing(bool accept) override
    {
        m_stops.push_back(accept);
        zuq::ui::details::WindowInterfaceFactory::labelEditState_().vOnStopped();
    }

private:
    std::vector<bool>& m_stops;
};

void sendCommand(HWND dialog, int id, WORD code, HWND control = nullptr)
{
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

// The dialog procedure's own answer; SendMessageW would answer the message
// result instead.
INT_PTR notifyDialog(HWND dialog, NMHDR& header)
{
    return zuq::platform::windows::DialogCallback::iDialogCb(dialog, WM_NOTIFY, 0,
                                                             reinterpret_cast<LPARAM>(&header));
}

TEST_F(DialogTest, OkAndCancelEndAnActiveLabelEditInsteadOfReachingTheDialog)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    std::vector<bool> stops;
    auto& labelEdit = m_factory.labelEditState();
    labelEdit.setLabelEditer(zuq::ui::WindowClass::listControl, std::make_unique<RecordingEditer>(stops));
    int ok = 0, cancelled = 0;
    uiDialog(dialog).okEvent.add([&](auto&, bool) { ++ok; });
    uiDialog(dialog).cancelEvent.add([&](auto&, bool) { ++cancelled; });
    zuq::platform::windows::WindowHandle const list(GetDlgItem(dialog, IDC_LISTVIEW));

    labelEdit.vOnStarted(list);
    sendCommand(dialog, IDOK, BN_CLICKED);
    labelEdit.vOnStarted(list);
    sendCommand(dialog, IDCANCEL, BN_CLICKED);
    EXPECT_EQ(stops, (std::vector<bool>{true, false}));
    EXPECT_EQ(ok + cancelled, 0);

    // Without an edit both reach the dialog; an edit control's change
    // report under the id IDOK is no OK.
    sendCommand(dialog, IDOK, EN_CHANGE);
    sendCommand(dialog, IDOK, EN_UPDATE);
    EXPECT_EQ(ok, 0);
    sendCommand(dialog, IDOK, BN_CLICKED);
    sendCommand(dialog, IDCANCEL, BN_CLICKED);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(DialogTest, RightClickOnTheDialogOpensItsContextMenuOnce)
{
    HWND const dialog = createDialog(IDD_PLAIN);
    ASSERT_NE(dialog, nullptr);
    std::vector<zuq::ui::Position> menus;
    uiDialog(dialog).contextMenuEvent.add(
        [&](auto&, zuq::ui::Position position, zuq::ui::ContextMenuInfo* info)
        { menus.push_back(info != nullptr ? position : zuq::ui::Position{}); });

    POINT const client{100, 60};
    click(dialog, client, MouseButton::right);
    ASSERT_TRUE(waitFor([&] { return !menus.empty(); }));
    POINT screen = client;
    ClientToScreen(dialog, &screen);
    EXPECT_EQ(menus, (std::vector<zuq::ui::Position>{{screen.x, screen.y}}));
}

// A tooltip registered by window handle names its window in idFrom; the
// text comes from that window's tooltip handler.
TEST_F(DialogTest, ToolTipTextComesFromTheWindowTheToolNames)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    HWND const press = GetDlgItem(dialog, IDC_PRESS);
    uiDialog(dialog).findControlWindow(IDC_PRESS)->toolTipTextEvent.add([](auto&)
                                                                        { return std::string("Presses"); });

    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = dialog;
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(press);
    info.hdr.code = TTN_GETDISPINFOW;
    EXPECT_EQ(notifyDialog(dialog, info.hdr), 1);
    ASSERT_NE(info.lpszText, nullptr);
    EXPECT_EQ(std::wstring(info.lpszText), L"Presses");

    // A tool registered by id names no window: the text stays as it was.
    NMTTDISPINFOW byId{};
    byId.hdr.idFrom = IDC_PRESS;
    byId.hdr.code = TTN_GETDISPINFOW;
    EXPECT_EQ(notifyDialog(dialog, byId.hdr), 1);
    EXPECT_EQ(byId.lpszText, nullptr);
}

} // namespace
} // namespace zuq::test
