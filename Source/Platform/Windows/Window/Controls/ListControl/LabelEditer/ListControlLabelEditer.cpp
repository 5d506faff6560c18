// Starting and ending an in-place cell edit, and what the list control is
// told about it.
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Window/Controls/LabelEditState.h"
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/LabelEditShared.h"

#include "Ui/Factory/WindowInterfaceFactory.h"

#include <commctrl.h>

#include <stdexcept>

namespace zuq::platform::windows
{

// Carries one cell edit from request to result. beginLabelEdit asks the control through
// onLabelEditBegin which editor it wants, makes the windows and only then reports the start to
// m_state. stopEditing reads the result out of the windows, destroys them and has endEdit pass it
// to onLabelEditEnd. Both handlers run the control's own code, which may close the list or begin
// another edit, so the members are looked at again after them. Rows are held as unsorted indices;
// the list position given at the start is converted once.
bool ListControlLabelEditer::s_positionOnce = true;
bool ListControlLabelEditer::s_repairRunning = false;
// True while stopEditing runs, so that a second call made from the focus change or from the end
// handler does nothing.
bool ListControlLabelEditer::s_stopping = false;

namespace
{
using zuq::ui::listlabeledit::LabelEditType;

// The range checks below rely on dropDown having the highest value in LabelEditType; a type added
// above it would be turned into cancel.
constexpr auto highestType = static_cast<std::uint32_t>(LabelEditType::dropDown);

bool isComboType(LabelEditType type)
{
    return type == LabelEditType::dropList || type == LabelEditType::dropDown;
}
} // namespace

ListControlLabelEditer::ListControlLabelEditer(LabelEditState& state)
    : m_state(&state)
{
}

ListControlLabelEditer::~ListControlLabelEditer()
{
    // Nothing is handed over any more: the windows go without an end record.
    destroyEditorWindows();
}

// The cast gives null when no editer, or one of another class, is registered for list controls, so
// callers must test the result.
ListControlLabelEditer* ListControlLabelEditer::find()
{
    auto* const factory = zuq::ui::details::WindowInterfaceFactory::getCurrent();
    if (factory == nullptr)
        return nullptr;
    return dynamic_cast<ListControlLabelEditer*>(
        factory->labelEditState().getLabelEditer(zuq::ui::WindowClass::listControl));
}

bool ListControlLabelEditer::isActive() const
{
    if (!m_state->isActive())
        return false;
    // m_state is shared with the editers of other window classes, so being active is not enough:
    // the running edit must also belong to a list control.
    return assert::check(m_state->getWindowClass() == zuq::ui::WindowClass::listControl,
                         "List control label edit not active (another label editer is currently active).");
}

bool ListControlLabelEditer::isEditing(HWND list) const
{
    return list != nullptr && m_editor != nullptr && m_list == list;
}

void ListControlLabelEditer::setFunctionForFetchingTextToIndicateDifferentValues(
    std::function<std::string()> provider)
{
    assert::check(!m_cueProvider, "Function should only be set once.");
    m_cueProvider = std::move(provider);
}

std::wstring const& ListControlLabelEditer::cueText()
{
    // Fetched at first need and then kept. An empty answer is not remembered, so the provider is
    // asked again next time.
    if (m_cue.empty() && m_cueProvider)
        m_cue = zuq::str::toUtf16(m_cueProvider());
    return m_cue;
}

bool ListControlLabelEditer::beginLabelEdit(std::shared_ptr<zuq::ui::ListControl> const& control,
                                            std::vector<std::size_t> const& rowsToEdit, int position,
                                            int column, InitialHorizontalScrollState state)
{
    if (!assert::check(position >= 0 && column >= 0, "Invalid row or column index."))
        return false;
    // One cell is expressed by an empty vector and m_editedRow, never by a vector with one row.
    assert::check(rowsToEdit.size() != 1,
                  "unsortedRowIndicesToEdit should be empty when only editing one item.");
    // The caller's pointer may be this editer's own member: keep a copy.
    auto const keep = control; // NOLINT(performance-unnecessary-copy-initialization): may be our own member
    if (keep == nullptr || keep->listInterface() == nullptr || !keep->isAttached())
    {
        // While an edit is running, its control must stay; only an idle editer lets go of the one
        // it still holds.
        if (m_editor == nullptr)
            m_control.reset();
        return false;
    }
    m_control = keep;
    // Must come before m_list changes: destroying a leftover editor returns the focus to the list
    // it belonged to. That edit ends without onLabelEditEnd.
    if (!assert::check(m_editor == nullptr, "Label edit control not destroyed."))
        destroyEditorWindows();
    auto* const list = keep->listInterface();
    if (list == nullptr)
        throw std::runtime_error("Window interface not set");
    m_list = WindowHandle::hWndFromHandle(keep->getInterface().getWindowHandle());
    if (state == InitialHorizontalScrollState::save)
    {
        // With `keep`, an amount saved by an earlier edit stays as it is, together with the list
        // it belongs to.
        m_savedScroll = GetScrollPos(m_list, SB_HORZ);
        m_scrollList = m_list;
    }
    // Stored unsorted because a handler may sort the list during the edit, which would make a
    // position point at another row.
    m_editedRow = static_cast<int>(list->getUnsortedItemIndexFromSorted(static_cast<std::size_t>(position)));
    m_rows = rowsToEdit;
    m_editedColumn = column;

    zuq::ui::ListControlLabelEditBeginParams const params(static_cast<std::size_t>(column), editedItems());
    auto const answer = keep->onLabelEditBegin(params);
    // The handler may have closed the list.
    if (!keep->isAttached() || keep->listInterface() == nullptr || !IsWindow(m_list))
    {
        failBegin();
        return false;
    }
    auto type = answer.type;
    // The answer comes from the control's handler; a value outside the enumeration is treated as a
    // refusal.
    if (!assert::check(static_cast<std::uint32_t>(type) <= highestType, "Unknown label edit type"))
        type = LabelEditType::cancel;
    assert::check(answer.dropListStrings.empty() || isComboType(type),
                  "Drop list strings should only be added when editing is done via drop-list/down.");
    if (type == LabelEditType::cancel || !createLabelEditControl(position, type, answer.dropListStrings))
    {
        failBegin();
        return false;
    }
    // Reported last, so m_state never hears of an edit that was refused or whose window could not
    // be made.
    m_state->vOnStarted(WindowHandle(m_list));
    return true;
}

std::vector<zuq::ui::ListControl::ItemInfo> ListControlLabelEditer::editedItems() const
{
    std::vector<std::size_t> rows = m_rows;
    if (rows.empty())
        rows.push_back(static_cast<std::size_t>(m_editedRow));
    auto* const list = m_control != nullptr ? m_control->listInterface() : nullptr;
    std::vector<zuq::ui::ListControl::ItemInfo> items;
    items.reserve(rows.size());
    for (auto const row : rows)
    {
        // hasEmptyRecordAtEnd is asked first; the second question needs a sorted position, hence
        // the conversion of the unsorted row.
        bool const emptyRecord =
            list != nullptr && list->hasEmptyRecordAtEnd() &&
            list->doesSortedRowIndexCorrespondToEmptyRecord(list->getSortedItemIndexFromUnsorted(row));
        items.push_back({row, static_cast<std::size_t>(m_editedColumn), 0, true, emptyRecord});
    }
    return items;
}

// The windows go first because destroyEditorWindows still needs m_list for the focus.
// m_savedScroll and m_scrollList are left alone, so a scroll repair can stay pending after the
// edit.
void ListControlLabelEditer::reset()
{
    destroyEditorWindows();
    m_control.reset();
    m_list = nullptr;
    m_rows.clear();
    m_cueWidth = 0;
    m_textsDiffer = false;
}

void ListControlLabelEditer::failBegin()
{
    reset();
    // Only the first failure sets the stamp; one that is already set is not moved forward.
    if (!m_stampSet)
    {
        m_stampNanoseconds = labeledit::steadyNanoseconds();
        m_stampSet = true;
    }
}

void ListControlLabelEditer::destroyEditorWindows()
{
    // Forgotten first: their destruction is then no end of an edit.
    HWND const editor = m_editor;
    HWND const button = m_button;
    m_editor = nullptr;
    m_button = nullptr;
    if (button != nullptr && IsWindow(button))
        DestroyWindow(button);
    if (editor == nullptr || !IsWindow(editor))
        return;
    // The focus moves while the editor still exists. SetFocus sends WM_KILLFOCUS to it at once,
    // and by then m_editor is already null.
    if (m_list != nullptr && IsWindow(m_list))
        SetFocus(m_list);
    DestroyWindow(editor);
}

void ListControlLabelEditer::stopEditing(bool accept)
{
    if (s_stopping)
        return;
    s_stopping = true;
    ScopeGuard const done([] { s_stopping = false; });
    if (!assert::check(m_editor != nullptr, "No ongoing label edit"))
    {
        m_state->vOnStopped();
        reset();
        return;
    }
    if (!assert::check(m_list != nullptr, "List control not set."))
    {
        reset();
        return;
    }
    std::optional<int> selected;
    std::wstring text;
    // CB_GETCURSEL answers -1 when no entry is chosen. A drop-down box then falls through to its
    // typed text, a drop list has no text to read.
    if (isComboType(m_type))
        if (auto const at = static_cast<int>(SendMessageW(m_editor, CB_GETCURSEL, 0, 0)); at >= 0)
            selected = at;
    if (!selected && m_type != LabelEditType::dropList)
    {
        auto const length = SendMessageW(m_editor, WM_GETTEXTLENGTH, 0, 0);
        // WM_GETTEXT counts the terminator in the room it is given but not in its answer: for
        // "abc" the buffer has 4 characters, 3 are copied, and the text is cut to 3.
        text.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1);
        auto const copied =
            SendMessageW(m_editor, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
    }
    // The result has to be read before this, and the end handler runs after it, so the handler
    // finds no editor and can begin a new edit.
    destroyEditorWindows();
    // A little larger than the editor, to repaint its border too: at x 100, y 20, 80 wide and 18
    // high this gives 98 to 182 and 19 to 39.
    RECT const stale{m_x - 2, m_y - 1, m_x + m_width + 2, m_y + m_height + 1};
    InvalidateRect(m_list, &stale, TRUE);
    if (m_control != nullptr)
        endEdit(accept, selected, text);
    // The end handler may have begun the next edit: that one stays.
    if (m_editor != nullptr)
        return;
    m_state->vOnStopped();
    reset();
}

void ListControlLabelEditer::endEdit(bool accept, std::optional<int> selected, std::wstring const& text)
{
    // An own reference, since the handler may begin another edit and so replace m_control.
    auto const control = m_control;
    bool const multiRow = control->isMultiRowEditColumn(static_cast<std::size_t>(m_editedColumn));
    auto items = editedItems();
    auto type = m_type;
    if (!assert::check(static_cast<std::uint32_t>(type) <= highestType, "Unknown label edit type"))
        type = LabelEditType::cancel;
    // Rows that held different texts keep them unless something was entered.
    bool accepted = accept && (!m_textsDiffer || selected.has_value() || !text.empty());
    if (type == LabelEditType::dropList)
    {
        // Without a chosen entry the index passed is 0, which is no choice: accepted is false in
        // that case.
        control->onLabelEditEnd(zuq::ui::ListControlLabelEditEndParams(
            accepted && selected.has_value(), multiRow, std::move(items), type,
            static_cast<std::size_t>(selected.value_or(0))));
        return;
    }
    if (type == LabelEditType::dropDown && selected)
    {
        control->onLabelEditEnd(zuq::ui::ListControlLabelEditEndParams(
            accepted, multiRow, std::move(items), type, static_cast<std::size_t>(*selected)));
        return;
    }
    if (type == LabelEditType::cancel)
        return;
    // Reached by edit boxes and by a drop-down box whose text matches no chosen entry; the result
    // is the text, not an index.
    control->onLabelEditEnd(zuq::ui::ListControlLabelEditEndParams(accepted, multiRow, std::move(items), type,
                                                                   zuq::str::toUtf8(text)));
}

} // namespace zuq::platform::windows
