// What a dialog paints, read back from the screen: its background and
// label colours and the standard parts of owner-drawn list boxes and list
// views; and what its platform object answers.
#include "DialogFixture.h"

#include "DialogResources.h"
#include "Platform/Windows/Window/Dialog/Dialog.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Controls/Button.h"
#include "Ui/DrawRecords.h"
#include "Ui/Menu/ContextMenuInfo.h"

namespace zuq::test
{
namespace
{

// Turns a colour into the form in which pixels and DC colours are compared; the alpha is dropped
// because COLORREF has no place for it.
COLORREF rgb(zuq::attr::Colour const& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

// A spot three pixels inside the left edge at half height, where the tests read the row's fill. A
// row from 16 to 32 is read at height 24.
POINT rowPoint(RECT const& row)
{
    return {row.left + 3, (row.top + row.bottom) / 2};
}

// RDW_UPDATENOW paints before the call returns and RDW_ERASE includes the background; the pump
// then handles what is still queued, so that pixels read afterwards show the new state.
void repaint(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pumpMessages();
}

TEST_F(DialogTest, BackgroundAndLabelColoursArePainted)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    // The user-interface dialog hands out its interface by base type, and
    // overrideDefaultBackgroundColour is called on the platform type, hence the checked cast.
    auto* const platform = dynamic_cast<zuq::platform::windows::Dialog*>(uiDialog(dialog).interfacePointer());
    ASSERT_NE(platform, nullptr);
    zuq::attr::Colour const background{40, 160, 90, 0}; // the alpha is not used
    zuq::attr::Colour const label{200, 30, 30};
    platform->overrideDefaultBackgroundColour({1, 2, 3});
    // The second override is expected to assert and still take effect: the pixel check at the end
    // wants the second colour, not {1, 2, 3}.
    expectAssert("Background colour brush already created.");
    platform->overrideDefaultBackgroundColour(background); // the first brush is deleted
    auto const text = uiDialog(dialog).findControl<zuq::ui::StaticControlBase>(IDC_LABEL);
    ASSERT_NE(text, nullptr);
    text->setBackgroundColour(label);

    repaint(dialog);
    RECT labelRect{};
    GetClientRect(GetDlgItem(dialog, IDC_LABEL), &labelRect);
    // A spot of the label beyond its text, and one of the dialog beside it.
    EXPECT_EQ(pixelAt(GetDlgItem(dialog, IDC_LABEL), {labelRect.right - 2, labelRect.bottom - 2}),
              rgb(label));
    EXPECT_EQ(pixelAt(dialog, {2, 2}), rgb(background));
}

// The dialog procedure's answer to WM_CTLCOLORSTATIC for the label, and the
// text colour it leaves in the DC.
TEST_F(DialogTest, LabelWithoutColoursKeepsTheDefaultsAndATextColourAloneKeepsTheDefaultBrush)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    HWND const labelWindow = GetDlgItem(dialog, IDC_LABEL);
    auto const label = uiDialog(dialog).findControl<zuq::ui::StaticControlBase>(IDC_LABEL);
    ASSERT_NE(label, nullptr);
    // Nothing is painted here; the memory DC only carries the text colour that the handler sets.
    HDC const dc = CreateCompatibleDC(nullptr);
    auto const colourStatic = [&]
    {
        return zuq::platform::windows::DialogCallback::iDialogCb(
            dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(labelWindow));
    };

    // Zero is the dialog procedure's way of leaving the message to the default handling.
    EXPECT_EQ(colourStatic(), 0);
    label->setTextColour(zuq::attr::Colour{10, 20, 30});
    INT_PTR const brush = colourStatic();
    EXPECT_EQ(GetTextColor(dc), RGB(10, 20, 30));
    // Once a text colour is set the answer can no longer be zero, because default handling would
    // then replace the colour. A brush must be returned, and with no background colour set it has
    // to be the default one.
    EXPECT_NE(brush, 0);
    // The text colour was read before this call, as the default handling works on the same DC and
    // may change its colours.
    EXPECT_EQ(brush, DefWindowProcW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(labelWindow)));
    DeleteDC(dc);
}

TEST_F(DialogTest, SelectedOwnerDrawnRowIsHighlightedUnlessTheListHasNoSelection)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    std::vector<std::pair<std::size_t, bool>> drawn;
    auto list = uiDialog(dialog).findControlWindow(IDC_OWNERLIST);
    ASSERT_NE(list, nullptr);
    // Only the first list gets this handler. It records each row with its selected state and draws
    // nothing itself, so the colours read later come from the standard parts.
    list->ownerDrawEvent.add(
        [&](auto&, zuq::ui::OwnerDrawData& data)
        {
            drawn.emplace_back(data.getItemIndex(), data.isStateOn(zuq::ui::OwnerDrawData::selected));
            return true;
        });
    // Both boxes receive the same items and selection messages, so a difference in their painting
    // comes from the boxes themselves.
    for (int id : {IDC_OWNERLIST, IDC_NOSELLIST})
    {
        HWND const box = GetDlgItem(dialog, id);
        SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"first"));
        SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"second"));
        SendMessageW(box, LB_SETSEL, TRUE, 1); // ignored by the single-selection box
        SendMessageW(box, LB_SETCURSEL, 1, 0);
    }
    repaint(dialog);

    RECT row{};
    HWND const box = GetDlgItem(dialog, IDC_OWNERLIST);
    SendMessageW(box, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    EXPECT_EQ(pixelAt(box, rowPoint(row)), GetSysColor(COLOR_HIGHLIGHT));
    SendMessageW(box, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    EXPECT_EQ(pixelAt(box, rowPoint(row)), GetSysColor(COLOR_WINDOW));
    // Searches for the entry instead of comparing the whole record, since the number and order of
    // draw requests depend on how often Windows repaints.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::pair<std::size_t, bool>{1, true}), drawn.end());

    HWND const noSelection = GetDlgItem(dialog, IDC_NOSELLIST);
    SendMessageW(noSelection, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    // Row 1 was made current here as well, yet a list without selection must not show it
    // highlighted.
    EXPECT_NE(pixelAt(noSelection, rowPoint(row)), GetSysColor(COLOR_HIGHLIGHT));
}

// The drop highlight paints the row being drawn, whatever its item data.
TEST_F(DialogTest, DropHighlightedListViewRowIsPaintedInTheBlendColour)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    HWND const view = GetDlgItem(dialog, IDC_LISTVIEW);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 150;
    ListView_InsertColumn(view, 0, &column);
    // Its list control hears of the column, as after the list's own column calls.
    uiDialog(dialog).findControl<zuq::ui::ListControl>(IDC_LISTVIEW)->onColumnsRebuilt();
    for (int i = 0; i < 3; ++i)
    {
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = i;
        item.pszText = const_cast<wchar_t*>(L"row");
        // Rows 0, 1 and 2 carry 5, 6 and 7. A painter that took the item data for the row number
        // would look up row 6 when drawing row 1 and miss its highlight.
        item.lParam = 5 + i; // not the row number
        ListView_InsertItem(view, &item);
    }
    ListView_SetItemState(view, 1, LVIS_DROPHILITED, LVIS_DROPHILITED);
    repaint(dialog);

    COLORREF const highlight = GetSysColor(COLOR_HIGHLIGHT);
    COLORREF const window = GetSysColor(COLOR_WINDOW);
    // The mean of both colours for each channel, rounded down. A highlight of (0, 120, 215) on a
    // white window would give (127, 187, 235).
    COLORREF const blend =
        RGB((GetRValue(highlight) + GetRValue(window)) / 2, (GetGValue(highlight) + GetGValue(window)) / 2,
            (GetBValue(highlight) + GetBValue(window)) / 2);
    RECT row{};
    ListView_GetItemRect(view, 1, &row, LVIR_BOUNDS);
    EXPECT_EQ(pixelAt(view, rowPoint(row)), blend);
    for (int other : {0, 2})
    {
        // The neighbours must keep the view's own background, which shows that the highlight stays
        // within its row.
        ListView_GetItemRect(view, other, &row, LVIR_BOUNDS);
        EXPECT_EQ(pixelAt(view, rowPoint(row)), ListView_GetBkColor(view)) << other;
    }
}

TEST_F(DialogTest, PropertySheetButtonsAnswerTheRegisteredButtonOrOneEmptyButton)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    auto* const platform = dynamic_cast<zuq::platform::windows::Dialog*>(uiDialog(dialog).interfacePointer());
    ASSERT_NE(platform, nullptr);
    using Button = zuq::ui::DialogInterface::PropertySheetButton;
    auto const ok = platform->getPropertySheetButton(Button::ok);
    EXPECT_EQ(ok, uiDialog(dialog).findControl<zuq::ui::Button>(IDOK));
    // The finish button and the unnamed value 17 both lead to the same button as ok.
    EXPECT_EQ(platform->getPropertySheetButton(Button::finish), ok);
    EXPECT_EQ(platform->getPropertySheetButton(static_cast<Button>(17)), ok);

    // This dialog has neither an apply nor a help button, so each of the two requests asserts
    // once. The caller still gets a usable object and not null: one unattached button, the same
    // for both requests.
    expectAssert("Window doesn't exist", 2);
    auto const apply = platform->getPropertySheetButton(Button::apply);
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(platform->getPropertySheetButton(Button::help), apply);
    EXPECT_FALSE(apply->isAttached());
}

TEST_F(DialogTest, DialogWithoutContextMenuHandlerDeclinesTheMenu)
{
    HWND const dialog = createDialog(IDD_PLAIN);
    ASSERT_NE(dialog, nullptr);
    auto& ui = uiDialog(dialog);
    zuq::ui::Position position{3, 4};
    std::unique_ptr<zuq::ui::ContextMenuInfo> info;
    // The first part of the answer tells whether the dialog takes the menu. Without a handler it
    // is false and no info object is created; the second part stays false in both calls.
    EXPECT_EQ(ui.getInterface().onContextMenuPreProcess(position, info), (std::pair{false, false}));
    EXPECT_EQ(info, nullptr);

    // An empty handler is enough: its mere presence makes the dialog accept the menu and fill in
    // the info object.
    ui.contextMenuEvent.add([](auto&, zuq::ui::Position, zuq::ui::ContextMenuInfo*) {});
    EXPECT_EQ(ui.getInterface().onContextMenuPreProcess(position, info), (std::pair{true, false}));
    EXPECT_NE(info, nullptr);
}

TEST_F(DialogTest, AColouredEditBoxColoursItsTextBackgroundToo)
{
    HWND const dialog = createDialog(IDD_PLAIN);
    ASSERT_NE(dialog, nullptr);
    auto& ui = uiDialog(dialog);
    HWND const edit =
        CreateWindowExW(0, L"Edit", L"typed text", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 5, 5, 150, 22,
                        dialog, reinterpret_cast<HMENU>(904), GetModuleHandleW(nullptr), nullptr);
    // The edit box was added after the dialog had been created, so the controls are initialized
    // again before the lookup.
    ui.dialogInterface()->initializeControls();
    auto const box = ui.findControl<zuq::ui::EditBox>(904);
    ASSERT_NE(box, nullptr);
    HDC const dc = GetDC(edit);
    EXPECT_EQ(zuq::platform::windows::DialogCallback::iOnCtlColorEdit(dc, edit), 0)
        << "no colours of its own";
    zuq::attr::Colour const background{250, 240, 200};
    box->setBackgroundColour(background);
    auto const brush = zuq::platform::windows::DialogCallback::iOnCtlColorEdit(dc, edit);
    // The stock DC brush takes its colour from the DC, so there is no brush to create for each
    // colour or to delete afterwards.
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH)));
    EXPECT_EQ(GetBkColor(dc), rgb(background)) << "the text's own background";
    EXPECT_EQ(GetDCBrushColor(dc), rgb(background));
    // Only a background was set, so the text must keep the system's window text colour.
    EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
    ReleaseDC(edit, dc);

    repaint(dialog);
    RECT client{};
    GetClientRect(edit, &client);
    // Near the right edge and at half height, beyond the end of the short text, so the pixel shows
    // background and not a letter.
    EXPECT_EQ(pixelAt(edit, {client.right - 3, client.bottom / 2}), rgb(background));
    destroyDialog(dialog);
}

// A read-only edit box sends WM_CTLCOLORSTATIC: without colours it takes the
// dialog face, with them its own colours like any other edit box.
TEST_F(DialogTest, AReadOnlyEditBoxTakesTheFaceColourOrItsOwnColours)
{
    HWND const dialog = createDialog(IDD_PLAIN);
    ASSERT_NE(dialog, nullptr);
    auto& ui = uiDialog(dialog);
    // Makes edit boxes that differ only in id, style and height on the page, so that the read-only
    // and the disabled one can be compared.
    auto const makeEdit = [&](int id, DWORD style, int y)
    {
        return CreateWindowExW(0, L"Edit", L"fixed text", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | style, 5,
                               y, 150, 22, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
    };
    HWND const readOnly = makeEdit(905, ES_READONLY, 5);
    HWND const disabled = makeEdit(906, WS_DISABLED, 35);
    ui.dialogInterface()->initializeControls();
    auto const box = ui.findControl<zuq::ui::EditBox>(905);
    ASSERT_NE(box, nullptr);
    HDC const dc = CreateCompatibleDC(nullptr);
    // Calls the dialog procedure directly to see its own answer. Both boxes go through this one
    // message, so the handler has to tell read-only from disabled by itself.
    auto const colourStatic = [&](HWND edit)
    {
        return zuq::platform::windows::DialogCallback::iDialogCb(
            dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit));
    };

    // The system keeps one brush for each system colour, so the handles can be compared directly
    // and nobody has to delete this one.
    EXPECT_EQ(colourStatic(readOnly), reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_3DFACE)));
    EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(colourStatic(disabled), 0) << "a disabled box without colours keeps the defaults";

    zuq::attr::Colour const background{250, 240, 200};
    zuq::attr::Colour const text{20, 60, 120};
    // Now both colours are set, and the same box must change from the face brush to the DC brush
    // with its own background and text colours.
    box->setBackgroundColour(background);
    box->setTextColour(text);
    EXPECT_EQ(colourStatic(readOnly), reinterpret_cast<INT_PTR>(GetStockObject(DC_BRUSH)));
    EXPECT_EQ(GetDCBrushColor(dc), rgb(background));
    EXPECT_EQ(GetBkColor(dc), rgb(background));
    EXPECT_EQ(GetTextColor(dc), rgb(text));
    DeleteDC(dc);

    repaint(dialog);
    RECT client{};
    GetClientRect(readOnly, &client);
    // Confirms on the screen what the direct calls answered, again at a spot beyond the text.
    EXPECT_EQ(pixelAt(readOnly, {client.right - 3, client.bottom / 2}), rgb(background));
    destroyDialog(dialog);
}

} // namespace
} // namespace zuq::test
