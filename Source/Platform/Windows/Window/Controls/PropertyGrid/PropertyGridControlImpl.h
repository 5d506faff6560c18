#pragma once

#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/GridControlToolTip.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/PropertyGrid/PropertyGridControl.h"
#include "Ui/Geometry.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zuq::ui
{
class Dialog;
class PropertyGridProperty;
class PropertyGridPropertyInterface;
class Window;
} // namespace zuq::ui

namespace zuq::platform::windows
{

class PropertyGridPropertyBase;

// The grid window behind a property grid: rows a little taller than the
// plain grid's, the grid's selection, editing and change notifications
// passed to the user-interface grid's events, and TAB moving on to the next
// row that can be edited. It knows the user-interface grid only while that
// is attached. Every handler it calls may delete rows, or the grid itself:
// nothing of either is used after a handler without checking it still lives.
class ZUQ_PLATFORM_API PropertyGridControlImpl : public CMFCPropertyGridCtrl
{
public:
    using HeaderFunction = std::function<std::pair<std::wstring, std::wstring>()>;
    using SortStringGetter = std::function<std::string()>;

    PropertyGridControlImpl();
    PropertyGridControlImpl(PropertyGridControlImpl const&) = delete;
    PropertyGridControlImpl& operator=(PropertyGridControlImpl const&) = delete;
    ~PropertyGridControlImpl() override;

    // A grid window under `parent`, handed back in a
    // PropertyGridControlWindowHandle; null when it could not be made.
    static std::unique_ptr<WindowHandle> create(DWORD style, zuq::ui::WindowPlacement const& placement,
                                                HWND parent, UINT id);

    // Column names every grid's header gets when it is set up (for all
    // grids of the process; an empty function: none).
    static void vDefaultHeaderFuncSet(HeaderFunction function);
    // The text of the sort entry of the grid's popup menu.
    static void setPopupMenuSortStringGetter(SortStringGetter getter);
    static SortStringGetter const& getPopupMenuSortStringGetter();

    // The user-interface grid, kept alive until it is released.
    void setUiWindow(std::shared_ptr<zuq::ui::Window> uiWindow) { m_uiWindow = std::move(uiWindow); }
    void releaseUiWindow() { m_uiWindow.reset(); }
    std::shared_ptr<zuq::ui::Window> const& uiWindow() const { return m_uiWindow; }
    // Null without a user-interface grid.
    std::shared_ptr<zuq::ui::PropertyGridControl> uiGrid() const;

    // The new row's top-level index; none when the handle held no row of
    // this grid's kind.
    std::optional<std::size_t> addProperty(zuq::ui::PropertyGridProperty& property, bool redraw,
                                           bool adjustLayout);
    // Before the row at `index`; appended past the last.
    bool insertProperty(zuq::ui::PropertyGridProperty& property, std::size_t index, bool redraw,
                        bool adjustLayout);
    // Puts `text` into the selected row's editor; true when the value was
    // taken over at once (a choice from the row's list).
    bool setValueFromStringInPropertyBeingEdited(std::string const& text);

    // The layout description of the rows, as indented JSON text (UTF-8):
    // {"GridLayout": [one element per top-level row]}, or null in place of
    // the list for a grid without rows. Colour rows and empty lines are
    // null elements; a foreign row at the top ends the list (reported).
    // Throws nlohmann::json::type_error for a text (an id, say) that is no
    // valid UTF-8.
    std::string getPropertiesAsJson() const;

    // Stored settings: the name column's width in pixels and, by group id,
    // whether each group with an id is collapsed. The grid keeps them up to
    // date while the user works, and hands copies out (kind
    // "PropertyGridControl", the control id `id`).
    std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> getSettings(int id);
    void saveSettings(zuq::ui::Dialog& dialog, int id);
    // The settings the dialog keeps for the grid `id`; null when it keeps
    // none, or (reported) settings of another kind. Applies nothing.
    static std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface>
    loadSettings(zuq::ui::Dialog const& dialog, int id);
    // Takes the settings over: the column width at once, the group states
    // as groups with their ids are added. Other kinds are reported and
    // change nothing.
    void updateFromSettings(zuq::ui::DialogControlStoredSettingsInterface const& settings);
    // Gives `group` and the groups below it their stored states; groups
    // whose id is not stored yet are recorded as they are.
    void initGroupPropertyTreeExpandedStates(zuq::ui::PropertyGridPropertyInterface& group);
    // Records the state of a group the user expanded or collapsed; a
    // group with an id that was never recorded is reported.
    void updateGroupPropertyState(CMFCPropertyGridProperty* group);

    // Sets the header flag alone; the caller lays out.
    void showHeader(bool show) { m_bHeaderCtrl = show ? TRUE : FALSE; }
    bool isReadOnly() const { return m_readOnly; }
    // No editing while read-only; the grid's background turns grey.
    void setReadOnlyState(bool readOnly);
    // Pixels of the row height above the text height.
    int getExtraRowHeight() const { return m_extraRowHeight; }
    bool isEditInProgress() const { return m_editInProgress; }
    // Where the rows lie, in client coordinates.
    CRect getListRect() const { return m_rectList; }
    // The row height that a text height gives.
    static int rowHeightForTextHeight(int textHeight);

    // Shows a popup menu at the cursor with the sort entry, checked while
    // the row's options are sorted; true when the user chose it.
    bool doesUserWantToToggleOptionListSortState(PropertyGridPropertyBase& property);
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL EditItem(CMFCPropertyGridProperty* property, LPPOINT click = nullptr) override;
    BOOL EndEditItem(BOOL takeValue = TRUE) override;
    void AdjustLayout() override;
    BOOL OnPropertyChanged(CMFCPropertyGridProperty* property) const override;
    void OnChangeSelection(CMFCPropertyGridProperty* newSelection,
                           CMFCPropertyGridProperty* oldSelection) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CMFCPropertyGridProperty* findTabTarget(CMFCPropertyGridProperty* from, bool backwards) const override;

protected:
    void Init() override;
    // Rows are drawn through their interface; nothing while owner drawing
    // is suspended.
    void OnDrawList(CDC* dc) override;
    BOOL OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* property) const override;
    void OnDrawDescription(CDC* dc, CRect rect) override;
    void TrackToolTip(CPoint point) override;

private:
    static HeaderFunction& defaultHeaderFunction();
    void placeHeader(CRect const& client);
    bool isFocusReportedByPlatformWindow() const;
    // A group with an id takes its stored state, or is recorded as it is.
    void applyOrRecordGroupState(zuq::ui::PropertyGridPropertyInterface& group);
    void applyStoredStateToNewGroup(zuq::ui::PropertyGridProperty const& property);
    // False when the walk had to end: a handler deleted rows or the grid.
    bool applyStatesBelow(CMFCPropertyGridProperty& row);
    void refreshStoredColumnWidth();
    void reportFocus(bool focused);
    void onSize(int width);
    void setUpToolTip();

    // The message handlers of this grid (the MFC grid's own for the rest).
    void onLeftButtonDown(CPoint point);
    void clickValue(CMFCPropertyGridProperty& hit, CPoint point);
    void onKeyDown(WPARAM wParam, LPARAM lParam);
    void onMouseMove(UINT flags, CPoint point);
    void onMouseLeave();
    void onKillFocus(HWND newFocus);
    void onDestroy();
    bool onNotify(NMHDR* header, LRESULT& result);
    // The answer of pre-translation; none when the MFC grid is to decide.
    std::optional<BOOL> onRightButtonDown(CPoint point);
    bool onTypeAheadCharacter(MSG const& message);
    void drawRow(CDC& dc, CMFCPropertyGridProperty& property, PropertyGridPropertyBase& row) const;
    // The grid's background: grey while read-only, else the window colour.
    void fillWithBackground(CDC& dc, CRect const& rect) const;
    // This system's row under a client point; null for none or a foreign one.
    PropertyGridPropertyBase* ourRowAt(CPoint point) const;

    bool m_editInProgress = false;
    int m_extraRowHeight = 0;
    bool m_readOnly = false;
    std::shared_ptr<zuq::ui::Window> m_uiWindow;
    bool m_firstSizePending = true;
    bool m_adjustingLayout = false;
    bool m_askingEditEnd = false;
    zuq::ui::PropertyGridControlStoredSettings m_storedSettings;
    GridControlToolTip m_gridToolTip{this};
    // Where the mouse was last seen over one of our rows (client point).
    std::optional<CPoint> m_lastMousePoint;
    // The cell whose tooltip text the tooltip holds: another cell has it
    // ask again. Compared, never used.
    CMFCPropertyGridProperty const* m_toolTipRow = nullptr;
    bool m_toolTipInValue = false;
};

// The handle that the class map's creator answers for a property grid: it
// carries the grid window object until the platform object takes it over at
// attach, and deletes it (with its window) when nobody did.
class ZUQ_PLATFORM_API PropertyGridControlWindowHandle : public WindowHandle
{
public:
    PropertyGridControlWindowHandle(HWND hwnd, std::unique_ptr<PropertyGridControlImpl> grid);
    ~PropertyGridControlWindowHandle() override;

    // Hands the grid over (once; null afterwards). Handles travel as const
    // references, so the object is taken from a const one.
    std::unique_ptr<PropertyGridControlImpl> takeGrid() const { return std::move(m_grid); }
    bool holdsGrid() const { return m_grid != nullptr; }

private:
    mutable std::unique_ptr<PropertyGridControlImpl> m_grid;
};

} // namespace zuq::platform::windows
