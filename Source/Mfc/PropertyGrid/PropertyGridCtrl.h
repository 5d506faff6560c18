#pragma once

#include "Mfc/Export.h"
#include "Mfc/Gdi/GdiObject.h"
#include "Mfc/Gdi/Geometry.h"
#include "Mfc/PropertyGrid/PropertyGridProperty.h"
#include "Mfc/PropertyGrid/PropertyGridToolTipCtrl.h"
#include "Mfc/Controls/MfcToolTipCtrl.h"
#include "Mfc/Window/Wnd.h"

#include <memory>
#include <string>
#include <vector>

class CDC;

// A property grid: rows of names and values in two columns, groups that
// expand and collapse, an optional header and description area, a vertical
// scroll bar and in-place editors (edit, combo box, up-down control).
//
// The grid owns the rows added to it and deletes them with itself, with
// RemoveAll or DeleteProperty. Row geometry is recomputed on demand (before
// painting, hit-testing or scrolling), never per added row; painting is
// double-buffered and costs what is visible. The grid calls its own
// PreTranslateMessage from its procedure and from its editors', so it works
// under any message loop, a modal dialog's included. Changes are reported
// to the parent with getPropertyChangedMessage() (wParam: the control id,
// lParam: the row). UI thread only.
class ZUQ_MFC_API CMFCPropertyGridCtrl : public CWnd
{
    friend class CMFCPropertyGridProperty;
    friend struct PropertyGridMessages;

public:
    CMFCPropertyGridCtrl();
    CMFCPropertyGridCtrl(CMFCPropertyGridCtrl const&) = delete;
    CMFCPropertyGridCtrl& operator=(CMFCPropertyGridCtrl const&) = delete;
    ~CMFCPropertyGridCtrl() override;

    // Expires with the grid: a change handler may delete the grid itself.
    std::weak_ptr<void> getLifetime() const { return m_lifetime; }

    // The message sent to the parent when the user changed a row's value.
    static UINT getPropertyChangedMessage();

    // Creates the window as a child of `parent`; Init runs inside.
    virtual BOOL Create(DWORD style, RECT const& rect, CWnd* parent, UINT id);

    // Rows. Indexes count top-level rows in the order they were added.
    // AddProperty answers the new row's index, -1 (the caller keeps the
    // row) for a null one or one already in a grid.
    int AddProperty(CMFCPropertyGridProperty* property, BOOL redraw = TRUE, BOOL adjustLayout = TRUE);
    // Deletes `property` (a top-level row or a sub-item), closing its
    // editor and clearing a selection inside it; FALSE when not found.
    BOOL DeleteProperty(CMFCPropertyGridProperty*& property, BOOL redraw = TRUE, BOOL adjustLayout = TRUE);
    void RemoveAll();
    int GetPropertyCount() const { return static_cast<int>(m_lstProps.size()); }
    CMFCPropertyGridProperty* GetProperty(int index) const;
    CMFCPropertyGridProperty* FindItemByData(DWORD_PTR data, BOOL searchSubItems = TRUE) const;
    // The row under a client point, scrolled out of view included; null for
    // none. With propertiesOnly FALSE a point in the description area
    // answers null with ClickDescription.
    CMFCPropertyGridProperty* HitTest(CPoint point, CMFCPropertyGridProperty::ClickArea* area = nullptr,
                                      BOOL propertiesOnly = FALSE) const;

    CMFCPropertyGridProperty* GetCurSel() const { return m_pSel; }
    void SetCurSel(CMFCPropertyGridProperty* property, BOOL redraw = TRUE);
    void EnsureVisible(CMFCPropertyGridProperty* property, BOOL expandParents = FALSE);
    void ExpandAll(BOOL expand = TRUE);

    BOOL IsAlphabeticMode() const { return m_bAlphabeticMode; }
    void SetAlphabeticMode(BOOL alphabetic = TRUE);
    BOOL IsVSDotNetLook() const { return m_bVSDotNetLook; }
    void SetVSDotNetLook(BOOL on = TRUE);
    BOOL IsMarkModifiedProperties() const { return m_bMarkModifiedProperties; }
    void MarkModifiedProperties(BOOL mark = TRUE, BOOL redraw = TRUE);
    void ResetOriginalValues(BOOL redraw = TRUE);
    BOOL IsHeaderCtrl() const { return m_bHeaderCtrl; }
    void EnableHeaderCtrl(BOOL enable = TRUE, std::wstring const& leftColumn = L"Property",
                          std::wstring const& rightColumn = L"Value");
    BOOL IsDescriptionArea() const { return m_bDescriptionArea; }
    void EnableDescriptionArea(BOOL enable = TRUE);
    // Height of the description area in pixels (-1 before the first layout).
    int GetDescriptionHeight() const { return m_nDescrHeight; }
    // Width of the name column in pixels.
    int GetLeftColumnWidth() const { return m_nLeftColumnWidth; }
    void SetLeftColumnWidth(int width);
    // The bold form of the grid's font.
    CFont& GetBoldFont() { return m_fontBold; }

    // Opens the row's editor (the click point, when given, goes to it).
    virtual BOOL EditItem(CMFCPropertyGridProperty* property, LPPOINT click = nullptr);
    // Closes the editor of the selected row, taking its value over when
    // `takeValue`; FALSE when the row keeps its editor. Safe to call from
    // a handler of the editor's own notification and from itself.
    virtual BOOL EndEditItem(BOOL takeValue = TRUE);
    // Lays out the header, list, description area and scroll bar.
    virtual void AdjustLayout();
    // Reports a changed row to the parent.
    virtual BOOL OnPropertyChanged(CMFCPropertyGridProperty* property) const;
    virtual void OnChangeSelection(CMFCPropertyGridProperty* newSelection,
                                   CMFCPropertyGridProperty* oldSelection);
    virtual BOOL PreTranslateMessage(MSG* message);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Whether TAB from `from` finds a row to edit in that direction.
    virtual CMFCPropertyGridProperty* findTabTarget(CMFCPropertyGridProperty* from, bool backwards) const;
    // Moves editing there; FALSE when there is nowhere to go.
    BOOL editNextByTab(bool backwards);
    // Ends editing and gives the focus to the parent's next (or previous)
    // tab stop, under any message loop.
    BOOL leaveByTab(bool backwards);

protected:
    virtual void Init();
    virtual void OnDrawList(CDC* dc);
    // Draws one row and, expanded, its sub-items; FALSE once below the list.
    virtual BOOL OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* property) const;
    virtual void OnDrawDescription(CDC* dc, CRect rect);
    // The top-level row (of the list in use) that holds the first row in
    // view; rows before it draw nothing.
    std::size_t firstRootInView() const;
    // The strip left of an indented row, and the row's lines (the column
    // divider and the line below it), in the DC's pen.
    void drawRowGutter(CDC* dc, CMFCPropertyGridProperty const& property) const;
    void drawRowLines(CDC* dc, CMFCPropertyGridProperty const& property) const;
    // One row in view: gutter, expand box, name, value and button, lines.
    void drawRow(CDC* dc, CMFCPropertyGridProperty* property) const;
    // The pen colour of the grid's lines.
    COLORREF lineColour() const;

    // The default handlers of the grid's messages.
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT character);
    void OnSize(UINT type, int cx, int cy);
    void OnKillFocus(HWND newFocus);
    void OnSetFocus();
    void OnDestroy();
    void OnVScroll(UINT code);
    void OnMouseWheel(short delta);
    BOOL OnSetCursor(UINT hitTest);
    BOOL OnNeedTipText(NMHDR* header, LRESULT* result);

    // PreTranslateMessage for an input message (keys, mouse) of the grid's
    // own window; TRUE when it consumed the message.
    BOOL preTranslateInput(UINT message, WPARAM wParam, LPARAM lParam);
    // The height of the grid's font (the default GUI font without one).
    int measureTextHeight();
    // Geometry, on demand.
    void ReposProperties();
    void SetScrollSizes();
    void ensureLayout() const;
    void invalidateLayout();
    void TrackHeader(int x);
    void TrackDescr(int y);
    // Shows or hides the in-place tip for the cell under a client point.
    virtual void TrackToolTip(CPoint point);
    std::vector<CMFCPropertyGridProperty*> const& displayedRows() const;
    void scrollTo(int offset);

    std::vector<CMFCPropertyGridProperty*> m_lstProps;
    // The rows of alphabetic mode: every row that is not a plain group,
    // sorted by name.
    mutable std::vector<CMFCPropertyGridProperty*> m_lstTerminalProps;
    CMFCPropertyGridProperty* m_pSel = nullptr;
    HFONT m_hFont = nullptr;
    CFont m_fontBold;
    CBrush m_brBackground;
    CWnd m_wndHeader;
    CWnd m_wndScrollVert;
    CMFCToolTipCtrl m_ToolTip;
    CMFCPropertyGridToolTipCtrl m_IPToolTip;
    CRect m_rectList;
    int m_nRowHeight = 0;
    int m_nHeaderHeight = 0;
    int m_nDescrHeight = -1;
    int m_nDescrRows = 3;
    int m_nLeftColumnWidth = 0;
    int m_nVertScrollOffset = 0;
    int m_nVertScrollTotal = 0;
    int m_nVertScrollPage = 0;
    int m_nWheelRemainder = 0;
    BOOL m_bHeaderCtrl = FALSE;
    BOOL m_bDescriptionArea = FALSE;
    BOOL m_bAlphabeticMode = FALSE;
    BOOL m_bVSDotNetLook = FALSE;
    BOOL m_bMarkModifiedProperties = FALSE;
    BOOL m_bGroupNameFullWidth = TRUE;
    BOOL m_bAlwaysShowUserTT = TRUE;
    BOOL m_bTracking = FALSE;
    BOOL m_bTrackingDescr = FALSE;
    BOOL m_bFocused = FALSE;
    COLORREF m_clrBackground = static_cast<COLORREF>(-1);
    COLORREF m_clrText = static_cast<COLORREF>(-1);
    COLORREF m_clrGroupBackground = static_cast<COLORREF>(-1);
    COLORREF m_clrGroupText = static_cast<COLORREF>(-1);
    COLORREF m_clrDescriptionBackground = static_cast<COLORREF>(-1);
    COLORREF m_clrDescriptionText = static_cast<COLORREF>(-1);
    COLORREF m_clrLine = static_cast<COLORREF>(-1);
    COLORREF m_clrGray = static_cast<COLORREF>(-1);
    std::wstring m_strHeaderLeft = L"Property";
    std::wstring m_strHeaderRight = L"Value";
    // TrackMouseEvent is armed until the next WM_MOUSELEAVE.
    bool m_mouseLeaveArmed = false;

private:
    friend struct PropertyGridEditorHook;

    void paint();
    void drawInto(CDC& dc, CRect const& client);
    void rebuildDisplayedRows() const;
    void collectDisplayed(CMFCPropertyGridProperty* property, int& index) const;
    void updateFonts();
    void moveSelection(int delta);
    void toggleExpanded(CMFCPropertyGridProperty* property);
    void retireEditors(CMFCPropertyGridProperty& property);
    void destroyRetiredEditors();
    void hookEditor(CWnd* editor);
    bool isEditorWindow(HWND hwnd) const;
    // A key pressed in the selected row's open editor: whether it was used.
    BOOL translateEditorKey(WPARAM key, bool alt);
    void onEditorFocusLost(HWND newFocus);
    LRESULT answerDialogCode(MSG const* message, bool fromEditor) const;
    void detachFromGrid(CMFCPropertyGridProperty* property);
    void endDrag();
    void holdCapture();

    mutable std::vector<CMFCPropertyGridProperty*> m_displayed;
    mutable bool m_layoutDirty = true;
    mutable bool m_displayDirty = true;
    mutable bool m_inLayout = false;
    int m_endEditDepth = 0;
    std::vector<std::unique_ptr<CWnd>> m_retiredEditors;
    CMFCPropertyGridProperty* m_tipProperty = nullptr;
    bool m_tipInValue = false;
    bool m_focusLeaving = false;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
    std::wstring m_toolTipText;
};
