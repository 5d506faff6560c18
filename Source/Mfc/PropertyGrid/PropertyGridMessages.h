#pragma once

#include <windows.h>

class CMFCPropertyGridCtrl;

// The grid's private messages (its window class is its own) and the
// handlers of the messages its editors send it.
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
};
