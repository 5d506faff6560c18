#pragma once

#include "ListFixture.h"
#include "Support/PlatformDrawing.h"

#include <functional>
#include <memory>

namespace zuq::test
{

// An owner-drawn report list in a dialog on the library's dialog procedure,
// so that its rows are drawn as a host's are. Texts "r<row>c<column>" unless
// `cells` is filled first; columns `columnWidth` pixels wide.
class ListDrawTest : public PlatformTest
{
protected:
    void TearDown() override;

    void makeList(std::size_t columns, std::size_t rows, bool emptyRecord = false, int columnWidth = 120);
    // A list view in icon view from its creation on, as a host makes an
    // image view; no columns, no rows.
    void makeIconList();
    zuq::ui::ListControl& list() { return *m_list; }
    zuq::ui::ListControlInterface& control() { return *m_list->listInterface(); }
    HWND listHwnd() const { return m_listHwnd; }
    // Repaints the list and waits until it is on the screen.
    void repaint() const;
    // The label rectangle of a cell, client coordinates.
    RECT cellRect(int position, int column) const;
    // The pixels of a client area of the list that `test` accepts.
    int countPixels(RECT const& area, std::function<bool(COLORREF)> const& test) const;
    // The leftmost and rightmost columns holding such pixels; {-1, -1} when none.
    std::pair<int, int> horizontalExtent(RECT const& area, std::function<bool(COLORREF)> const& test) const;

    std::vector<std::vector<std::string>> cells;

private:
    void makeDialog(DWORD listStyle);

    HWND m_dialog = nullptr;
    HWND m_listHwnd = nullptr;
    std::shared_ptr<zuq::ui::Dialog> m_uiDialog;
    std::shared_ptr<zuq::ui::ListControl> m_list;
};

// Whether a pixel is dark: drawn text, not a background.
bool isDark(COLORREF colour);

} // namespace zuq::test
