#pragma once

// The grid in a real modal dialog, worked with real mouse and keys: the
// dialog's own loop runs on this thread; a second thread types, as a person
// would, and asks the dialog's thread for what it sees.
#include "GridFixture.h"

#include "Support/ScriptedDialog.h"

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zuq::test
{

inline constexpr int s_rowCount = 12;

class GridDialogTest : public GridTest, public ScriptedDialog
{
protected:
    bool editing(int row) const
    {
        return askDialog<bool>([&] { return m_rows[row].isBeingEdited(); });
    }
    bool noneEditing() const
    {
        return askDialog<bool>([&] { return !m_grid->propertyGridInterface()->isPropertyBeingEdited(); });
    }
    int intValue(int row) const
    {
        return askDialog<int>(
            [&]
            {
                int value = 0;
                m_rows[row].getIntValue(value);
                return value;
            });
    }
    std::wstring focusText() const
    {
        return askDialog<std::wstring>(
            [&]
            {
                wchar_t text[256] = {};
                GetWindowTextW(GetFocus(), text, 256);
                return std::wstring(text);
            });
    }
    // Selects all of the editor's text and types over it.
    static void replaceText(std::wstring const& text)
    {
        pressKey(VK_HOME);
        pressKey(VK_END, VK_SHIFT);
        typeText(text);
    }
    // A person's click on a row's value.
    void clickValue(int row) const
    {
        auto const at = askDialog<POINT>([&] { return valuePoint(*m_grid, m_rows[row]); });
        click(m_gridWindow, at);
    }

    // Runs the dialog until `script` (on the second thread) is done.
    INT_PTR runDialog(std::function<void()> script, HWND owner = nullptr)
    {
        return runScriptedDialog(owner != nullptr ? owner : hostWindow(), std::move(script));
    }

    void SetUp() override
    {
        warmUpDialogs();
        GridTest::SetUp();
    }
    // The first grid that scrolls with an editor open in a dialog fills
    // the system's caches of window DCs: done once, before GDI objects are
    // counted.
    void warmUpDialogs()
    {
        static bool s_done = false;
        if (std::exchange(s_done, true))
            return;
        warmUpGrids();
        GridFactory warmUpFactory;
        zuq::ui::details::WindowInterfaceFactory::setCurrent(&warmUpFactory);
        warmUpFactory.vSystemStart();
        HWND const owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                           nullptr, nullptr, nullptr);
        runDialog(
            [this]
            {
                onDialog([this] { m_grid->propertyGridInterface()->editProperty(m_rows[0]); });
                waitFor([this] { return editing(0); });
                for (int i = 1; i < s_rowCount; ++i)
                {
                    pressKey(VK_TAB);
                    waitFor([this, i] { return editing(i); });
                }
                pressKey(VK_ESCAPE);
            },
            owner);
        joinScript();
        DestroyWindow(owner);
        m_closedByDialog = false;
        warmUpFactory.vSystemStop();
        zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
        pumpMessages();
    }
    void TearDown() override
    {
        joinScript();
        GridTest::TearDown();
    }

    // Rows 0 to s_rowCount - 1 hold their index; the grid shows only some.
    std::function<void(zuq::ui::PropertyGridControl&)> m_addRows;
    std::shared_ptr<zuq::ui::PropertyGridControl> m_grid;
    HWND m_gridWindow = nullptr;
    std::vector<zuq::ui::PropertyGridProperty> m_rows;

private:
    void onDialogStart(HWND dialog) override
    {
        m_grid = createGrid(dialog, {8, 8, 300, 150});
        m_gridWindow = hwndOf(*m_grid);
        SetWindowPos(m_gridWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        if (m_addRows)
            m_addRows(*m_grid);
        else
            for (int i = 0; i < s_rowCount; ++i)
                m_rows.push_back(addRow(*m_grid, makeRow("Row " + std::to_string(i), i)));
        if (!m_rows.empty())
            m_grid->propertyGridInterface()->selectProperty(m_rows[0], true);
        SetFocus(m_gridWindow);
    }
    void onDialogEnd() override
    {
        m_rows.clear();
        if (m_grid != nullptr)
            m_grid->detach(true);
        m_grid.reset();
    }
};

} // namespace zuq::test
