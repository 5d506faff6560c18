#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlData.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Controls/ListControlLabelEdit.h"
#include "Ui/Window/LabelEditState.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuq::platform::windows
{

class LabelEditState;
class OwnerDrawData;

// The in-place cell editor of every list control: one per process, kept by
// the factory's label-edit state under the list-control window class. It
// puts an edit box, an edit box with a "..." button, a drop list or a
// drop-down combo box over a cell (or over one column of several selected
// rows), asks the list control which one, and hands it the result. The list
// view's own label editing is never used.
class ZUQ_PLATFORM_API ListControlLabelEditer : public zuq::ui::WindowLabelEditer,
                                                public zuq::ui::ListControlLabelEditerInterface
{
public:
    using LabelEditType = zuq::ui::listlabeledit::LabelEditType;
    // Whether the list's horizontal scroll position is saved at the start,
    // so that a jump back to the left during the edit is undone.
    enum class InitialHorizontalScrollState : int
    {
        save = 0,
        keep = 1,
    };

    explicit ListControlLabelEditer(LabelEditState& state);
    ~ListControlLabelEditer() override;
    ListControlLabelEditer(ListControlLabelEditer const&) = delete;
    ListControlLabelEditer& operator=(ListControlLabelEditer const&) = delete;

    // Starts an edit. `position` is a list position; `rowsToEdit` holds the
    // unsorted rows of a multi-row edit, or nothing for one cell. False when
    // the control is detached, the begin handler answers no edit, or the
    // editor could not be made.
    bool beginLabelEdit(std::shared_ptr<zuq::ui::ListControl> const& control,
                        std::vector<std::size_t> const& rowsToEdit, int position, int column,
                        InitialHorizontalScrollState state);

    // zuq::ui::WindowLabelEditer: the editor's keys (true: consumed), and the
    // end of the edit (`accept` hands the result over as accepted).
    bool onKeyDown(int key) override;
    void stopEditing(bool accept) override;

    // zuq::ui::ListControlLabelEditerInterface
    int getEditedRow() const override { return m_editedRow; }
    int getEditedColumn() const override { return m_editedColumn; }

    // Whether an edit is under way; asserts when another window class's is.
    bool isActive() const;
    // Whether this editer edits a cell of `list` now.
    bool isEditing(HWND list) const;
    // The editor window (null while idle).
    HWND editorWindow() const { return m_editor; }
    HWND buttonWindow() const { return m_button; }

    // The cue shown when the edited rows hold different texts; set once.
    void setFunctionForFetchingTextToIndicateDifferentValues(std::function<std::string()> provider);

    // Mouse, commands and drawing that reach the editer from the list.
    // `position` is a list position; the answer of the click: true consumes
    // it, false lets the list go on, empty: not the editer's click.
    std::optional<bool> onLeftMouseButtonDown(ListControlData const& data, zuq::ui::Position const& point,
                                              int position, int column);
    void onWmCommand(WPARAM wParam, LPARAM control, ListControlData const& data);
    // True when the record is the drop list of a combo-box editor, drawn here.
    bool onOwnerDraw(OwnerDrawData const& ownerDrawData);

    // The horizontal-scroll repair: every notification of the edited list
    // comes here first; a jump back to the left is undone.
    void onListControlNotificationMessage(NMHDR& header);
    // A repair is pending for `list` (its saved scroll amount is not 0).
    bool hasScrollRepairPending(HWND list) const;
    // A repair is pending for some list.
    bool hasAnyScrollRepairPending() const { return m_savedScroll != 0; }
    // The user scrolled `list` sideways: where it is now is where it stays.
    void dropScrollRepair(HWND list);

    // The editer registered with the current factory; null without one.
    static ListControlLabelEditer* find();

    static LRESULT CALLBACK labelEditControlWindowCallback(HWND hwnd, UINT message, WPARAM wParam,
                                                           LPARAM lParam);

private:
    bool createLabelEditControl(int position, LabelEditType type, std::vector<std::string> const& strings);
    bool createEditBox(std::wstring const& text, bool readOnly, bool withButton, HINSTANCE instance);
    bool createComboBox(std::wstring const& text, std::vector<std::string> const& strings,
                        HINSTANCE instance);
    void placeEditor(int position);
    std::optional<std::wstring> initialText();
    std::wstring const& cueText();
    std::vector<zuq::ui::ListControl::ItemInfo> editedItems() const;
    void endEdit(bool accept, std::optional<int> selected, std::wstring const& text);
    void destroyEditorWindows();
    void reset();
    void failBegin();
    void moveToRow(int row);
    bool onTab();
    bool onVerticalArrow(bool up);
    bool onHorizontalArrow(bool left);
    void onEditorChanged();
    void onComboColumnClick(ListControlData const& data, zuq::ui::Position const& point, int position,
                            int column);
    std::vector<std::size_t> multiRowSet(ListControlData const& data, int position, std::size_t column) const;
    void subclass(HWND hwnd);
    // The editor window or one of its parts was destroyed.
    void onEditorDestroyed(HWND hwnd);
    LRESULT onEditorMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, WNDPROC previous);

    LabelEditState* m_state;
    HWND m_list = nullptr;
    std::shared_ptr<zuq::ui::ListControl> m_control;
    std::vector<std::size_t> m_rows;
    bool m_textsDiffer = false;
    int m_cueWidth = 0;
    std::function<std::string()> m_cueProvider;
    std::wstring m_cue;
    int m_editedRow = 0;
    int m_editedColumn = 0;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    LabelEditType m_type = LabelEditType::cancel;
    HWND m_editor = nullptr;
    HWND m_button = nullptr;
    bool m_widening = false;
    std::int64_t m_stampNanoseconds = 0;
    bool m_stampSet = false;
    int m_savedScroll = 0;
    // The list the saved scroll amount belongs to.
    HWND m_scrollList = nullptr;

    static bool s_positionOnce;
    static bool s_repairRunning;
    static bool s_stopping;
};

} // namespace zuq::platform::windows
