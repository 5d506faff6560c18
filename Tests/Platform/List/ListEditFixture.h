#pragma once

#include "ListFixture.h"

#include "Platform/Windows/Window/Controls/ListControl/LabelEditer/ListControlLabelEditer.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuq::test
{

using LabelEditType = zuq::ui::listlabeledit::LabelEditType;

// One end of an edit as the list control heard it.
struct EndedEdit
{
    bool accepted = false;
    bool multiRow = false;
    std::vector<std::size_t> rows;
    std::size_t column = 0;
    LabelEditType type = LabelEditType::cancel;
    std::string text;
    std::optional<std::size_t> index;
};

// An editable list (LVS_EDITLABELS) whose begin handler answers `type` and
// `entries` (or `typeFor` per unsorted row, when set) and records what it
// is told. A running edit ends with the list; its record still reaches
// `ends`.
class ListEditTest : public ListTest
{
protected:
    void makeEditableList(std::size_t columns, std::size_t rows, DWORD extraStyle = 0);
    // The recording handlers, on any list control.
    void addEditHandlers(zuq::ui::ListControl& target);
    zuq::platform::windows::ListControlLabelEditer& editer();
    HWND editor() { return editer().editorWindow(); }
    // Selects the single row and starts its edit with F2, as a person does.
    void editByKey(std::size_t row, std::size_t column);
    bool waitForEnds(std::size_t count);
    // {row, column} of each ended edit.
    using Cells = std::vector<std::pair<std::size_t, std::size_t>>;
    // From a running edit: Tab three times, Shift+Tab, Escape; the cells of
    // the five ends, or none when they do not all arrive.
    Cells tabThreeTimesBackOnceAndEscape();

    LabelEditType type = LabelEditType::editBox;
    std::vector<std::string> entries;
    std::function<LabelEditType(std::size_t)> typeFor;
    std::vector<std::vector<std::size_t>> begins;
    std::vector<EndedEdit> ends;
    std::vector<std::size_t> buttonRows;
};

// Where `child` stands in `parent`'s client coordinates, and a rectangle's
// centre.
RECT windowRectIn(HWND parent, HWND child);
POINT centreOf(RECT const& rect);

// The class name of a window, for telling the editor kinds apart.
std::wstring classNameOf(HWND hwnd);

} // namespace zuq::test
