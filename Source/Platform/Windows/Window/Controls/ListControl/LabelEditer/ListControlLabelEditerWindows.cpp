// The editor windows over a cell: what they show and where.
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/LabelEditState.h"
#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/LabelEditShared.h"

#include <commctrl.h>

#include <algorithm>

namespace zuq::platform::windows
{

namespace
{
using zuq::ui::listlabeledit::LabelEditType;

// ES_AUTOHSCROLL lets the text scroll inside the box, so typing can go on past the box's right
// edge.
constexpr DWORD editStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD buttonStyle = WS_CHILD | WS_VISIBLE;
constexpr DWORD comboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_HASSTRINGS;
// Pixels taken from the cell's right end for the button: in a cell 120 wide the edit box gets 95
// and the button the last 25.
constexpr int buttonWidth = 25;
constexpr int cueMargin = 4;
// The height given to a combo box at creation takes in its dropped list. A cell 20 high gives 200,
// which is the closed field and the list together.
constexpr int dropHeightInCells = 10;
// A cell text is read in pieces of this size until it fits.
constexpr std::size_t textChunk = 1000;
// Doubling stops once the buffer has reached this size. From 1000 the sizes run up to 16,384,000,
// still below the limit, and then 32,768,000, which is the last one tried.
constexpr std::size_t longestText = std::size_t{1} << 24;

// Reads by list position, not by unsorted row, so callers have to convert a row first.
std::wstring cellText(HWND list, int position, int column)
{
    std::wstring text(textChunk, L'\0');
    for (;;)
    {
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        // The message returns the characters copied without the terminator. A text of 1500 fills
        // the first buffer with 999, and 999 + 1 is not below 1000, so it is read again into 2000,
        // where 1501 fits. A negative answer counts as an empty text.
        auto const copied = static_cast<std::size_t>(
            std::max<LRESULT>(0, SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(position),
                                              reinterpret_cast<LPARAM>(&item))));
        // A full buffer may hold a cut text: read again with more room.
        if (copied + 1 < text.size() || text.size() >= longestText)
        {
            text.resize(std::min(copied, text.size()));
            return text;
        }
        text.assign(text.size() * 2, L'\0');
    }
}

// Measures in pixels with the list's own font, which the editor windows are given as well, so the
// width fits what they show.
int stringWidth(HWND list, std::wstring const& text)
{
    return static_cast<int>(
        SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
} // namespace

// Gives the text shared by all the rows being edited, or no value as soon as two differ. An empty
// string is a real answer: the cells agree on being empty.
std::optional<std::wstring> ListControlLabelEditer::initialText()
{
    std::vector<std::size_t> rows = m_rows;
    if (rows.empty())
        rows.push_back(static_cast<std::size_t>(m_editedRow));
    auto* const list = m_control->listInterface();
    std::optional<std::wstring> common;
    for (auto const row : rows)
    {
        // m_rows and m_editedRow hold unsorted rows, while the list view's messages want the place
        // where the row is shown now.
        auto const position = static_cast<int>(list->getSortedItemIndexFromUnsorted(row));
        auto text = cellText(m_list, position, m_editedColumn);
        if (!common)
            common = std::move(text);
        else if (*common != text)
            return std::nullopt;
    }
    return common;
}

// Works out m_x, m_y, m_width and m_height in the list's client coordinates. `position` is where
// the row is shown; m_editedRow is the same row's unsorted index, which getItemRectangle() takes.
void ListControlLabelEditer::placeEditor(int position)
{
    RECT cell{};
    // The message reads its input from the rectangle it fills: the column goes in `top` and the
    // wanted part in `left`.
    cell.top = m_editedColumn;
    cell.left = LVIR_LABEL;
    SendMessageW(m_list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&cell));
    auto* const list = m_control->listInterface();
    auto const column = static_cast<std::size_t>(m_editedColumn);
    auto const rectangle = list->getItemRectangle(static_cast<std::size_t>(m_editedRow), column);
    m_x = rectangle.left;
    // One pixel is added above and one below for the editor's border: a cell from 40 to 58 gives
    // m_y 39 and m_height 20.
    m_y = cell.top - 1;
    m_width = rectangle.right - rectangle.left;
    m_height = cell.bottom - cell.top + 2;
    // Room for a check box at the cell's left.
    if (auto const checkBox = list->getCheckBoxColumn(column);
        checkBox && checkBox->alignment == zuq::ui::CheckBoxAlignment::left)
    {
        // The box is taken to be as wide as the editor is high. With m_x 100, width 80 and height
        // 20, the editor starts at 120 and is 60 wide.
        m_x += m_height;
        m_width -= m_height;
    }
}

// Expects no editor to be open. The text and placement come first because the create functions use
// them, then the window, its font, the focus and last the subclassing. After a false return
// m_editor may already be set, when only the button could not be made.
bool ListControlLabelEditer::createLabelEditControl(int position, LabelEditType type,
                                                    std::vector<std::string> const& strings)
{
    assert::check(m_editor == nullptr, "m_labelEditWindow not destroyed properly.");
    auto const initial = initialText();
    m_textsDiffer = !initial.has_value();
    std::wstring const text = initial.value_or(std::wstring());
    // The list view's own editor, when it made one, is never shown: it only
    // gets the same procedure and text.
    if (HWND const own = reinterpret_cast<HWND>(SendMessageW(m_list, LVM_GETEDITCONTROL, 0, 0));
        own != nullptr)
    {
        subclass(own);
        SetWindowTextW(own, text.c_str());
    }
    // Has to run before the windows are made, as they take their place from its results; m_type
    // likewise, because createComboBox() picks its style from it.
    placeEditor(position);
    m_widening = false;
    m_type = type;
    HINSTANCE const instance = m_state->getProgramInstance();
    bool made = false;
    switch (type)
    {
    case LabelEditType::cancel: assert::fail("Should never enter this function when type is Cancel."); break;
    case LabelEditType::editBox: made = createEditBox(text, false, false, instance); break;
    case LabelEditType::editBoxWithButton: made = createEditBox(text, false, true, instance); break;
    case LabelEditType::readOnlyEditBoxWithButton: made = createEditBox(text, true, true, instance); break;
    case LabelEditType::dropList:
    case LabelEditType::dropDown: made = createComboBox(text, strings, instance); break;
    default: assert::fail("Unknown label edit control type."); break;
    }
    if (!made)
        return false;
    bool const isEdit = type == LabelEditType::editBox || type == LabelEditType::editBoxWithButton ||
                        type == LabelEditType::readOnlyEditBoxWithButton;
    // TRUE keeps the cue visible while the box has the focus, which it gets a few lines further
    // on.
    if (isEdit && m_textsDiffer)
        SendMessageW(m_editor, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(cueText().c_str()));
    SendMessageW(m_editor, WM_SETFONT, SendMessageW(m_list, WM_GETFONT, 0, 0), TRUE);
    if (m_button != nullptr)
        SendMessageW(m_button, WM_SETFONT, SendMessageW(m_list, WM_GETFONT, 0, 0), TRUE);
    // The list view's own editor may lose the focus here. Its procedure lets that pass, since that
    // window is neither m_editor nor a child of it, so the new edit is not ended.
    SetFocus(m_editor);
    if (type == LabelEditType::editBox || type == LabelEditType::editBoxWithButton)
        SendMessageW(m_editor, EM_SETSEL, 0, -1);
    // From here on the editor's messages go through onEditorMessage(), which also holds it in
    // place; those sent while it was made and focused went to its class's procedure.
    subclass(m_editor);
    // In a drop-down the focus and the keys go to the edit field inside the combo box, so that
    // child needs the procedure too. Its focus loss is recognised by its parent being m_editor.
    if (type == LabelEditType::dropDown)
    {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        if (SendMessageW(m_editor, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)) && info.hwndItem)
            subclass(info.hwndItem);
    }
    return true;
}

bool ListControlLabelEditer::createEditBox(std::wstring const& text, bool readOnly, bool withButton,
                                           HINSTANCE instance)
{
    int width = m_width;
    if (withButton)
        width -= buttonWidth;
    else
    {
        RECT client{};
        GetClientRect(m_list, &client);
        // Without a button the box is as wide as its text needs, but ends inside the list: with a
        // client width of 300 and m_x 200 it gets at most 99.
        width = std::min(static_cast<int>(client.right) - m_x - 1,
                         stringWidth(m_list, text) + labeledit::textMargin);
        if (m_textsDiffer)
        {
            m_cueWidth = stringWidth(m_list, cueText()) + cueMargin;
            width = m_cueWidth;
        }
        m_widening = true;
    }
    DWORD const style = editStyle | (readOnly ? ES_READONLY : 0);
    m_editor = CreateWindowExW(0, WC_EDITW, text.c_str(), style, m_x, m_y, width, m_height, m_list, nullptr,
                               instance, nullptr);
    if (m_editor == nullptr)
        return false;
    if (withButton)
    {
        m_button = CreateWindowExW(0, WC_BUTTONW, L"...", buttonStyle, m_x + m_width - buttonWidth, m_y,
                                   buttonWidth, m_height, m_list, nullptr, instance, nullptr);
        if (m_button == nullptr)
            return false;
    }
    return true;
}

// Reads m_type and m_textsDiffer, so both must be set before the call.
bool ListControlLabelEditer::createComboBox(std::wstring const& text, std::vector<std::string> const& strings,
                                            HINSTANCE instance)
{
    DWORD const style = comboStyle | (m_type == LabelEditType::dropList ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
    m_editor = CreateWindowExW(0, WC_COMBOBOXW, L"", style, m_x, m_y, m_width, dropHeightInCells * m_height,
                               m_list, nullptr, instance, nullptr);
    if (m_editor == nullptr)
        return false;
    std::optional<int> match;
    for (auto const& entry : strings)
    {
        auto const wide = zuq::str::toUtf16(entry);
        auto const at =
            static_cast<int>(SendMessageW(m_editor, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())));
        if (!match && !m_textsDiffer && at >= 0 && wide == text)
            match = at;
    }
    // An index of -1 leaves the combo box with nothing selected.
    SendMessageW(m_editor, CB_SETCURSEL, static_cast<WPARAM>(match.value_or(-1)), 0);
    // A drop-down shows a text that is none of its entries as it stands.
    if (!match && !m_textsDiffer && m_type == LabelEditType::dropDown)
        SetWindowTextW(m_editor, text.c_str());
    return true;
}

} // namespace zuq::platform::windows
