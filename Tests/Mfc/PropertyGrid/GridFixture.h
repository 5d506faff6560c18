#pragma once

#include "Support/Input.h"
#include "Support/TestHost.h"

#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Mfc/VisualManager/GlobalData.h"

#include <functional>
#include <utility>
#include <memory>

namespace zuq::test
{

constexpr UINT s_gridId = 100;

// The layer's shared fonts and the system's caches for scroll bars,
// cursors and drop-down lists live for the process: they are made once
// before a test counts GDI objects.
inline void warmUpSharedFonts()
{
    static bool s_done = false;
    if (std::exchange(s_done, true))
        return;
    GetGlobalData();
    LoadCursorW(nullptr, IDC_SIZEWE);
    LoadCursorW(nullptr, IDC_SIZENS);
    HWND const host = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                      nullptr, nullptr, nullptr);
    // The sizes of the tests' grids: scroll bars are drawn per size.
    for (CRect const& rect : {CRect(10, 10, 310, 250), CRect(0, 0, 200, 200), CRect(0, 0, 300, 200)})
    {
        CMFCPropertyGridCtrl grid;
        grid.Create(WS_VISIBLE, rect, CWnd::FromHandle(host), s_gridId);
        auto* const choice = new CMFCPropertyGridProperty(L"Choice", COleVariant(L"a"));
        choice->AddOption(L"a");
        grid.AddProperty(choice);
        for (int i = 0; i < 1000; ++i)
            grid.AddProperty(new CMFCPropertyGridProperty(L"Row", COleVariant(i)));
        grid.EnableHeaderCtrl(TRUE);
        grid.EnableDescriptionArea(TRUE);
        UpdateWindow(grid.m_hWnd);
        grid.EditItem(choice);
        choice->OnClickButton(CPoint());
        pumpMessages();
        grid.EndEditItem(FALSE);
        grid.EnsureVisible(grid.GetProperty(1000));
        UpdateWindow(grid.m_hWnd);
        pumpMessages();
    }
    DestroyWindow(host);
    pumpMessages();
}

// A row made for a test; the grid owns it once added.
inline CMFCPropertyGridProperty* makeRow(wchar_t const* name, COleVariant const& value)
{
    return new CMFCPropertyGridProperty(name, value, L"About " + std::wstring(name));
}

// Where a person clicks a row: its name or its value cell, mid-height.
inline POINT cellPoint(CMFCPropertyGridCtrl const& grid, CMFCPropertyGridProperty const& row, bool value)
{
    CRect const rect = row.GetRect();
    // Right of a group's expand box.
    int const x = value ? grid.GetLeftColumnWidth() + 20 : rect.left + rect.Height() + 10;
    return {x, rect.top + rect.Height() / 2};
}

// Calls `handler` for each change the grid reports to `parent`.
class ChangeListener
{
public:
    explicit ChangeListener(HWND parent)
        : m_parent(parent)
    {
        SetWindowSubclass(parent, &procedure, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ChangeListener(ChangeListener const&) = delete;
    ChangeListener& operator=(ChangeListener const&) = delete;
    ~ChangeListener() { RemoveWindowSubclass(m_parent, &procedure, 1); }

    int count = 0;
    std::function<void(CMFCPropertyGridProperty&)> handler;

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data)
    {
        if (message == CMFCPropertyGridCtrl::getPropertyChangedMessage())
        {
            auto& self = *reinterpret_cast<ChangeListener*>(data);
            ++self.count;
            if (self.handler)
                self.handler(*reinterpret_cast<CMFCPropertyGridProperty*>(lParam));
            return 0;
        }
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }

    HWND m_parent;
};

// A grid in the host window with a string, an int, a double and an option
// row in one group.
class GridTest : public HostTest
{
protected:
    void SetUp() override
    {
        warmUpSharedFonts();
        HostTest::SetUp();
        HWND const host = hostWindow(400, 300);
        m_grid = std::make_unique<CMFCPropertyGridCtrl>();
        ASSERT_TRUE(m_grid->Create(WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 310, 250), CWnd::FromHandle(host),
                                   s_gridId));
        m_grid->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)));
        m_listener = std::make_unique<ChangeListener>(host);
    }
    void TearDown() override
    {
        m_listener.reset();
        m_grid.reset();
        pumpMessages();
        HostTest::TearDown();
    }

    void addSampleRows()
    {
        m_group = new CMFCPropertyGridProperty(L"Group");
        m_text = makeRow(L"Text", COleVariant(L"hello"));
        m_number = makeRow(L"Number", COleVariant(7));
        m_real = makeRow(L"Real", COleVariant(1.5));
        m_choice = makeRow(L"Choice", COleVariant(L"red"));
        for (wchar_t const* option : {L"red", L"green", L"blue"})
            m_choice->AddOption(option);
        m_choice->AllowEdit(FALSE);
        for (CMFCPropertyGridProperty* row : {m_text, m_number, m_real, m_choice})
            m_group->AddSubItem(row);
        m_grid->AddProperty(m_group);
        UpdateWindow(m_grid->m_hWnd);
        pumpMessages();
    }

    HWND gridWindow() const { return m_grid->m_hWnd; }
    CWnd* editorOf() const { return CWnd::FromHandle(GetFocus()); }
    std::wstring focusText() const
    {
        wchar_t text[256] = {};
        GetWindowTextW(GetFocus(), text, 256);
        return text;
    }

    std::unique_ptr<CMFCPropertyGridCtrl> m_grid;
    std::unique_ptr<ChangeListener> m_listener;
    CMFCPropertyGridProperty* m_group = nullptr;
    CMFCPropertyGridProperty* m_text = nullptr;
    CMFCPropertyGridProperty* m_number = nullptr;
    CMFCPropertyGridProperty* m_real = nullptr;
    CMFCPropertyGridProperty* m_choice = nullptr;
};

} // namespace zuq::test
