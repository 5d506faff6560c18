#pragma once

#include "Mfc/Export.h"
#include "Mfc/Gdi/Geometry.h"

#include <windows.h>

class CDC;
class CMFCToolBarComboBoxButton;

// Paints the standard parts of controls into a DC: themed (uxtheme) when a
// visual style is active for the DC's window, classic (DrawFrameControl)
// otherwise. One instance serves the process; the DC's selected objects and
// colours are left as they were. Rectangles are in the DC's pixels.
class ZUQ_MFC_API CMFCVisualManager
{
public:
    // The check states.
    enum CheckState : int
    {
        checkUnchecked = 0,
        checkChecked = 1,
        checkIndeterminate = 2
    };

    CMFCVisualManager();
    CMFCVisualManager(CMFCVisualManager const&) = delete;
    CMFCVisualManager& operator=(CMFCVisualManager const&) = delete;
    virtual ~CMFCVisualManager();

    // The process-wide instance; never null.
    static CMFCVisualManager* GetInstance();

    // `state` is a CheckState; any other value draws an unchecked box.
    virtual void OnDrawCheckBox(CDC* dc, CRect rect, BOOL highlighted, int state, BOOL enabled,
                                BOOL pressed = FALSE);
    virtual void OnDrawCheckBoxEx(CDC* dc, CRect rect, int state, BOOL highlighted, BOOL pressed,
                                  BOOL enabled);
    // The drop button of a combo box; `button` may be null.
    virtual void OnDrawComboDropButton(CDC* dc, CRect rect, BOOL disabled, BOOL dropped, BOOL highlighted,
                                       CMFCToolBarComboBoxButton* button);
    // The light tint of the selection colour behind a part under the mouse.
    virtual COLORREF GetHotHighlightColour() const;
};
