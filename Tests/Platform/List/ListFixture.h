#pragma once

// The window tests' fixture serves here too: a started factory made current.
#include "../Window/PlatformFixture.h"

#include "Platform/Windows/Window/Controls/ListControl/ListControlNotificationProcessor.h"
#include "Ui/Controls/ListControl.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace zuq::test
{

// A dialog template in memory: a child dialog of 200 x 120 units holding one
// list view (`listStyle` added to WS_CHILD | WS_VISIBLE) with the id.
std::vector<WORD> listDialogTemplate(WORD listId, DWORD listStyle);

// The centre of a cell's label, in the list's client coordinates.
POINT cellCentre(HWND list, int position, int column);

// Texts "r<row>c<column>" when `cells` is still empty.
void fillCells(std::vector<std::vector<std::string>>& cells, std::size_t rows, std::size_t columns);
// Column names "C<column>" and the cells' texts (kept by reference) through
// the text event.
void addCellTexts(zuq::ui::ListControl& list, std::vector<std::vector<std::string>> const& cells);

// The item data of every list position, in order.
std::vector<std::size_t> itemDataOf(HWND list);

// A report-style list view in a parent that hands its notifications to the
// list's notification processor, as the dialog procedure does. The cell
// texts come from `cells` (row, then column), through the text event.
class ListTest : public PlatformTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Columns named "C0", "C1", ...; `rows` rows of texts "r<row>c<column>"
    // unless `cells` is filled first.
    void makeList(std::size_t columns, std::size_t rows, DWORD extraStyle = 0, bool emptyRecord = false);
    zuq::ui::ListControlInterface& control() { return *m_list->listInterface(); }
    zuq::ui::ListControl& list() { return *m_list; }
    std::shared_ptr<zuq::ui::ListControl> const& listPointer() const { return m_list; }
    HWND listHwnd() const { return m_listHwnd; }
    HWND headerHwnd() const { return ListView_GetHeader(m_listHwnd); }
    HWND parentHwnd() const { return m_parent; }
    // The unsorted row shown at each list position.
    std::vector<std::size_t> shownRows() const;
    std::wstring textAt(int position, int column) const;
    // Drags the header of the column shown first to the right end of the
    // column shown at `last`, with the real mouse, as a person moves a column.
    void dragFirstColumnBehind(int last);

    std::vector<std::vector<std::string>> cells;

private:
    HWND m_parent = nullptr;
    HWND m_listHwnd = nullptr;
    std::shared_ptr<zuq::ui::ListControl> m_list;
};

} // namespace zuq::test
