#pragma once

#include "Mfc/Export.h"
#include "Mfc/Gdi/Geometry.h"
#include "Mfc/Ole/OleVariant.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class CDC;
class CWnd;
class CComboBox;
class CSpinButtonCtrl;
class CMFCPropertyGridCtrl;

// Flags of m_dwFlags.
constexpr DWORD AFX_PROP_HAS_LIST = 0x0001;
constexpr DWORD AFX_PROP_HAS_BUTTON = 0x0002;
constexpr DWORD AFX_PROP_HAS_SPIN = 0x0004;

// One row of a property grid: a named value (a variant: text, 32-bit
// integer or double), or a group of rows. A row belongs to its parent row,
// or to its grid once added there; before that it belongs to its creator.
// Every setter works before the row has a grid (it then only keeps the
// value). SetValue never notifies; OnUpdateValue (taking over what the user
// typed) notifies the grid once, and only when the value changed.
// Rectangles are in the grid's client coordinates. UI thread only.
class ZUQ_MFC_API CMFCPropertyGridProperty
{
    friend class CMFCPropertyGridCtrl;
    friend struct PropertyGridMessages;

public:
    // Where a point of HitTest lies.
    enum ClickArea
    {
        ClickExpandBox,
        ClickName,
        ClickValue,
        ClickDescription
    };

    // A group; a value list is a group that shows a value (its sub-items'
    // values joined by the list separator).
    explicit CMFCPropertyGridProperty(std::wstring groupName, DWORD_PTR data = 0, BOOL isValueList = FALSE);
    CMFCPropertyGridProperty(std::wstring name, COleVariant const& value, std::wstring description = {},
                             DWORD_PTR data = 0);
    CMFCPropertyGridProperty(CMFCPropertyGridProperty const&) = delete;
    CMFCPropertyGridProperty& operator=(CMFCPropertyGridProperty const&) = delete;
    // Deletes the sub-items and the editors.
    virtual ~CMFCPropertyGridProperty();

    // Expires with the row: take it before a call that may delete the row
    // (a change handler rebuilding the grid) and test it afterwards.
    std::weak_ptr<void> getLifetime() const { return m_lifetime; }

    std::wstring const& GetName() const { return m_strName; }
    void SetName(std::wstring const& name, BOOL redraw = TRUE);
    std::wstring const& GetDescription() const { return m_strDescr; }
    void SetDescription(std::wstring const& description) { m_strDescr = description; }
    COleVariant const& GetValue() const { return m_varValue; }
    // Replaces the value (of any type) without notifying; an open editor
    // shows the new text.
    virtual void SetValue(COleVariant const& value);
    COleVariant const& GetOriginalValue() const { return m_varValueOrig; }
    void SetOriginalValue(COleVariant const& value);
    // Takes the original value back, for the sub-items too.
    virtual void ResetOriginalValue();
    BOOL IsModified() const { return m_bIsModified; }
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR data) { m_dwData = data; }

    BOOL IsGroup() const { return m_bGroup; }
    BOOL IsValueList() const { return m_bIsValueList; }
    BOOL IsExpanded() const { return m_bExpanded; }
    void Expand(BOOL expand = TRUE);
    BOOL IsEnabled() const { return m_bEnabled; }
    void Enable(BOOL enable = TRUE);
    BOOL IsVisible() const { return m_bVisible; }
    void Show(BOOL show = TRUE, BOOL adjustLayout = TRUE);
    // Whether the user may type a value (an option row without it only
    // chooses from the list).
    void AllowEdit(BOOL allow = TRUE);
    BOOL IsAllowEdit() const { return m_bAllowEdit; }
    BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
    BOOL IsSelected() const;
    // 0 for a top-level row.
    int GetHierarchyLevel() const;

    CMFCPropertyGridProperty* GetParent() const { return m_pParent; }
    int GetSubItemsCount() const { return static_cast<int>(m_lstSubItems.size()); }
    // Null for an index out of range.
    CMFCPropertyGridProperty* GetSubItem(int index) const;
    // Takes ownership of `property`; fails (FALSE, the caller keeps it) for
    // a null one or one that already has a parent.
    BOOL AddSubItem(CMFCPropertyGridProperty* property);
    // Whether `property` lies anywhere below this row.
    BOOL IsSubItem(CMFCPropertyGridProperty* property) const;
    // Gives this row and its sub-items to `grid` (null: to none).
    void SetOwnerList(CMFCPropertyGridCtrl* grid);
    CMFCPropertyGridCtrl* GetOwnerList() const { return m_pWndList; }
    // Repaints the row when it is in a grid that has a window.
    void Redraw();

    // Options shown in a drop-down list. AddOption with insertUnique
    // refuses a text already present.
    BOOL AddOption(std::wstring const& option, BOOL insertUnique = TRUE);
    void RemoveAllOptions();
    int GetOptionCount() const { return static_cast<int>(m_lstOptions.size()); }
    // Null for an index out of range.
    wchar_t const* GetOption(int index) const;
    // An up-down control beside the editor of an integer row.
    void EnableSpinControl(BOOL enable = TRUE, int min = 0, int max = 0);

    CRect GetRect() const { return m_Rect; }

    // Drawing, in the row's rectangles.
    virtual void OnDrawName(CDC* dc, CRect rect);
    virtual void OnDrawValue(CDC* dc, CRect rect);
    virtual void OnDrawExpandBox(CDC* dc, CRect rect);
    virtual void OnDrawButton(CDC* dc, CRect rect);
    virtual void OnDrawDescription(CDC* dc, CRect rect);

    // The text shown and edited for the value.
    virtual std::wstring FormatProperty();
    // Takes the editor's text over: text that does not parse as the value's
    // type, or overflows it, keeps the old value. Answers FALSE to keep the
    // editor open.
    virtual BOOL OnUpdateValue();
    virtual BOOL OnEdit(LPPOINT click);
    virtual CWnd* CreateInPlaceEdit(CRect rect, BOOL& defaultFormat);
    virtual CComboBox* CreateCombo(CWnd* parent, CRect rect);
    virtual CSpinButtonCtrl* CreateSpinControl(CRect rect);
    virtual BOOL OnEndEdit();
    virtual void OnClickButton(CPoint point);
    virtual BOOL OnClickValue(UINT message, CPoint point);
    virtual void OnClickName(CPoint point);
    virtual BOOL OnDblClk(CPoint point);
    virtual void OnSelectCombo();
    virtual void OnCloseCombo();
    virtual BOOL OnSetCursor() const;
    // A character typed while the row was selected, not yet edited: goes
    // into the new editor. FALSE when it was not taken.
    virtual BOOL PushChar(UINT character);
    virtual std::wstring GetNameTooltip();
    virtual std::wstring GetValueTooltip();
    virtual void AdjustButtonRect();
    virtual void AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect);
    // The brush for an editor; `colourType` is the message (WM_CTLCOLOREDIT
    // or WM_CTLCOLORSTATIC). Null: the system's colours.
    virtual HBRUSH OnCtlColor(CDC* dc, UINT colourType);
    // TAB in the editor: moves editing to the next row that can be edited,
    // backwards with Shift; with none, focus leaves the grid. (In a dialog
    // the dialog moves the focus on instead: the editor does not ask for
    // TAB then.)
    virtual BOOL OnActivateByTab();
    virtual BOOL HasButton() const;
    virtual BOOL HasValueField() const { return !m_bGroup || m_bIsValueList; }

protected:
    std::wstring m_strName;
    std::wstring m_strDescr;
    COleVariant m_varValue;
    COleVariant m_varValueOrig;
    DWORD_PTR m_dwData = 0;
    DWORD m_dwFlags = 0;
    CRect m_Rect;
    CRect m_rectButton;
    BOOL m_bGroup = FALSE;
    BOOL m_bIsValueList = FALSE;
    BOOL m_bExpanded = TRUE;
    BOOL m_bEnabled = TRUE;
    BOOL m_bVisible = TRUE;
    BOOL m_bAllowEdit = TRUE;
    BOOL m_bInPlaceEdit = FALSE;
    BOOL m_bIsModified = FALSE;
    BOOL m_bNameIsTruncated = FALSE;
    BOOL m_bValueIsTruncated = FALSE;
    BOOL m_bButtonIsDown = FALSE;
    BOOL m_bButtonIsFocused = FALSE;
    int m_nMinValue = 0;
    int m_nMaxValue = 0;
    std::vector<std::wstring> m_lstOptions;
    std::vector<CMFCPropertyGridProperty*> m_lstSubItems;
    CMFCPropertyGridProperty* m_pParent = nullptr;
    CMFCPropertyGridCtrl* m_pWndList = nullptr;
    // The editors while the row is edited; owned by the row.
    CWnd* m_pWndInPlace = nullptr;
    CComboBox* m_pWndCombo = nullptr;
    CSpinButtonCtrl* m_pWndSpin = nullptr;

    // The value parsed from `text` in the value's type; false when the
    // text is no such value.
    virtual bool parseValue(std::wstring const& text, COleVariant& value) const;
    // Takes a value the user gave: a change is stored and reported to the
    // grid, whose handlers may delete this row (nothing may follow the call).
    virtual void applyEditedValue(COleVariant const& value);
    void updateModifiedState();
    // The in-place editor's text (empty without one).
    std::wstring getEditorText() const;
    void setEditorText(std::wstring const& text);
    void openOptionList();

private:
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};
