#pragma once

#include <windows.h>

#include "Mfc/Gdi/Geometry.h"

class CMFCPropertyGridCtrl;
class CMFCPropertyGridProperty;

// The grid's private messages (its window class is its own), the handlers
// of the messages its editors send it, and small helpers its files share.
struct PropertyGridMessages
{
    // Destroys editors retired while they were inside a notification.
    static constexpr UINT s_reapEditors = WM_USER + 0x100;
    // The name column's header item is this much wider than the column.
    static constexpr int s_headerItemOverlap = 2;

    // A drag of the header's divider; true when handled.
    static bool onHeaderNotify(CMFCPropertyGridCtrl& grid, NMHDR* header);
    static void onCommand(CMFCPropertyGridCtrl& grid, WPARAM wParam, LPARAM lParam);
    // Reflects an owner-drawn combo box's items to the combo box object.
    static LRESULT onDrawItem(DRAWITEMSTRUCT* item);
    static LRESULT onEditorColour(CMFCPropertyGridCtrl& grid, UINT message, WPARAM wParam, LPARAM lParam);

    // The cursor in the client coordinates of `hwnd`.
    static CPoint cursorIn(HWND hwnd);
    // Whether the row shows an expand box (a group or value list with rows).
    static bool hasExpandBox(CMFCPropertyGridProperty const& property);
};
