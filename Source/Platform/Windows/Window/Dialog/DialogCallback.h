#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/Window/WindowClass.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <optional>

namespace zuq::attr
{
class Colour;
}

namespace zuq::ui
{
class Dialog;
class ListControl;
class Window;
} // namespace zuq::ui

namespace zuq::platform::windows
{

class OwnerDrawData;

// The dialog procedure that the host gives every dialog and property-sheet
// page of the user-interface library, and the handlers it routes to. It
// finds the user-interface dialog through the factory's pDialogFromHandle_
// and keeps it alive for the length of each message, so that a handler may
// close its dialog. No exception leaves it: one is reported as an assertion
// and the message answers 0.
class ZUQ_PLATFORM_API DialogCallback
{
public:
    // The DLGPROC. Works before the user-interface dialog exists only for
    // WM_MEASUREITEM; every other message then answers 0.
    static INT_PTR CALLBACK iDialogCb(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    // Notifications (WM_NOTIFY).
    static INT_PTR iOnNotify(HWND dialog, std::shared_ptr<zuq::ui::Dialog>& uiDialog, NMHDR& header);
    static INT_PTR iOnToolTipGetDispInfo(NMTTDISPINFOW& info);
    static INT_PTR iOnPropertySheetApply(HWND dialog, zuq::ui::Dialog& uiDialog);
    static INT_PTR iOnPropertySheetQueryCancel(HWND dialog, zuq::ui::Dialog& uiDialog);

    // Notifications of tree views: each reaches the tree control's engine.
    static void vOnNotifyClick(NMHDR& header);
    static void vOnTreeControlSelectionChanged(NMTREEVIEWW& notification);
    static void vOnTreeControlGetDispInfo(NMTVDISPINFOW& info);
    // Fills the text of info.item.hItem, whose parameter is `node` (0, markers
    // and items that other code inserted: nothing).
    static void vOnTreeControlGetDispInfoProcess(NMTVDISPINFOW& info, LPARAM node);
    static void vOnTreeControlItemExpanding(NMTREEVIEWW& notification);
    // TRUE refuses the edit.
    static LRESULT iOnTreeControlBeginLabelEdit(HWND dialog, NMTVDISPINFOW& info);
    static void vOnTreeControlEndLabelEdit(HWND dialog, NMTVDISPINFOW* info);

    // A spin control's step: its step event fires with true for a delta of
    // zero or below. A null notification does nothing.
    static void vOnSpinUpDown(NMUPDOWN* notification);

    // Controls that are MFC windows of their own (link controls): the
    // control of `controlId` handles the message in its WindowProc, and its
    // answer is the message's. No value when the control is none of them.
    static std::optional<LRESULT> iProcessMfcWindowMessage(HWND dialog, int controlId, UINT message,
                                                           WPARAM wParam, LPARAM lParam);
    // The same question without sending anything.
    static bool boIsMessageToBeProcessedByMfcWindow(HWND dialog, int controlId);

    // Owner drawing and measuring.
    static INT_PTR iOnDrawItem(HWND dialog, WPARAM wParam, DRAWITEMSTRUCT* item);
    static void vOnDrawItemPreProcess(HWND dialog, OwnerDrawData& record,
                                      std::shared_ptr<zuq::ui::Window>& uiWindow);
    // The text of an owner-drawn list-box or combo-box item, in the colour
    // that its user-interface control answers.
    static void vOnDrawItemListOrComboBoxProcess(OwnerDrawData& record,
                                                 std::shared_ptr<zuq::ui::Window>& uiWindow);
    static void vOnOwnerDrawProcess(OwnerDrawData& record, std::shared_ptr<zuq::ui::Window>& uiWindow);
    static LRESULT iOnMeasureItem(HWND dialog, MEASUREITEMSTRUCT* item,
                                  std::shared_ptr<zuq::ui::Dialog>& uiDialog);

    // List views. Custom draw: an answer for the prepaint and item stages
    // (image borders of image views), none for the others.
    static std::optional<LRESULT> vOnListControlCustomDrawProcess(NMLVCUSTOMDRAW& draw);
    // A selected row in an item-selection mode other than 0: the active cell
    // highlighted, the rest in the mode's colour. False: not painted here.
    static bool drawSelectedListControlItem(OwnerDrawData& record,
                                            std::shared_ptr<zuq::ui::Window> const& uiWindow);
    // The cells' own background colours; false when the row has none and
    // `defaultBrush` is still to be used.
    static bool boDrawListControlItemBackground(HWND listView, std::shared_ptr<zuq::ui::ListControl>& list,
                                                HBRUSH defaultBrush, OwnerDrawData& record);
    // The row's texts and combo-box buttons, after the row's owner draw.
    static void drawListControlItemStrings(OwnerDrawData& record,
                                           std::shared_ptr<zuq::ui::Window> const& uiWindow);

    // Colours: each answers a brush, or 0 for the default colours.
    // The colours of an edit box (or a combo box's edit part): 0 when the
    // box has none of its own.
    static LRESULT iOnCtlColorEdit(HDC dc, HWND control);
    static LRESULT iOnCtlColorStatic(std::shared_ptr<zuq::ui::Dialog>& uiDialog, HWND dialog, HDC dc,
                                     HWND control);
    static LRESULT iCtrlColourStaticPostProcess(std::optional<zuq::attr::Colour> const& background,
                                                std::optional<zuq::attr::Colour> const& text, HWND dialog,
                                                HDC dc, HWND control, zuq::ui::WindowClass windowClass);
    static LRESULT iOnCtlColorDialog(zuq::ui::Dialog& uiDialog);

    // Mouse buttons that reach the dialog itself (always 0).
    static LRESULT iOnMouseButtonProcess(HWND dialog, std::shared_ptr<zuq::ui::Dialog> uiDialog, UINT message,
                                         WPARAM wParam);

    // Commands (WM_COMMAND); 0 unless an MFC link control answered.
    static LRESULT iOnWmCommand(HWND dialog, std::shared_ptr<zuq::ui::Dialog> uiDialog, WPARAM wParam,
                                LPARAM lParam);
    // A clicked three-state check box becomes a two-state automatic one.
    static void vOnWmCommandCheckBoxTriStateReset(WPARAM wParam, HWND control);
    static void vOnCommandButtonProcess(WPARAM wParam, HWND control, zuq::ui::WindowClass windowClass);
    static void vOnCommandListBoxProcess(WPARAM wParam, HWND control);
    static void vOnCommandComboBoxProcess(WPARAM wParam, HWND control,
                                          std::shared_ptr<zuq::ui::Dialog>& uiDialog);
    static void onCommandEditBoxProcess(WPARAM wParam, HWND control);
};

} // namespace zuq::platform::windows
