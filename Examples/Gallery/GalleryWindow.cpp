/*
 * Runs the main window, whose native messages reach the object through a window property set
 * during creation. Choosing a row in the list leads to showPage, which destroys the old page and
 * makes the new one inside the page area. Each list row carries its page's index as item data, so
 * rows can be removed without losing the link to pages(). The page area passes its size on to the
 * page, and events reported by the page end up in the status line.
 */
#include "GalleryWindow.h"

#include "Pages/Layout.h"
#include "Pages/PageList.h"
#include "Screenshot.h"

#include "Core/String/String.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace zuq::gallery
{
namespace
{

constexpr wchar_t s_className[] = L"ZuqGallery";
constexpr wchar_t s_pageAreaClassName[] = L"ZuqGalleryPageArea";
// Lengths at 96 DPI; the window scales them to the screen's.
constexpr int s_listWidth = 150;
constexpr int s_statusPadding = 6;
constexpr int s_margin = 8;
constexpr int s_pageListId = 1;
constexpr int s_windowWidth = 980;
constexpr int s_windowHeight = 680;

void registerClass(HINSTANCE instance, wchar_t const* name, WNDPROC procedure)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

// The area a page fills: the page, its only child, takes every size of it,
// so that a page is made at its final size and follows the window's.
LRESULT CALLBACK pageAreaProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE)
    {
        // There is no child yet when the area itself is created, nor while no page is shown.
        if (HWND const page = GetWindow(hwnd, GW_CHILD); page != nullptr)
            MoveWindow(page, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The window's size at this DPI, within the work area of the screen.
SIZE initialWindowSize()
{
    // Starts as the whole screen, which stands if the work area can't be read.
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // At 150% scaling the width of 980 becomes 1470; a work area 1366 wide cuts it to 1366.
    return {std::min<LONG>(scaled(s_windowWidth), work.right - work.left),
            std::min<LONG>(scaled(s_windowHeight), work.bottom - work.top)};
}

} // namespace

GalleryWindow::GalleryWindow(HINSTANCE instance)
    : m_instance(instance)
{
    registerClass(instance, s_className, &GalleryWindow::windowProcedure);
    registerClass(instance, s_pageAreaClassName, &pageAreaProcedure);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    // The font must exist before the window: CreateWindowExW sends WM_CREATE before it returns,
    // and onCreate hands the font to the controls.
    m_font = CreateFontIndirectW(&metrics.lfMessageFont);
    SIZE const size = initialWindowSize();
    m_hwnd =
        CreateWindowExW(0, s_className, L"Zuq Gallery", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                        CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr, instance, this);
}

GalleryWindow::~GalleryWindow()
{
    // Null when the user has already closed the window, because WM_DESTROY clears it. The font
    // goes last, after the controls that use it.
    if (m_hwnd != nullptr)
        DestroyWindow(m_hwnd);
    DeleteObject(m_font);
}

LRESULT CALLBACK GalleryWindow::windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        auto* self = static_cast<GalleryWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set here because CreateWindowExW hasn't returned yet, and onMessage already needs the
        // handle for WM_CREATE and for the default handling of this very message.
        self->m_hwnd = hwnd;
        SetPropW(hwnd, s_className, self);
    }
    auto* self = static_cast<GalleryWindow*>(GetPropW(hwnd, s_className));
    // Some messages come before WM_NCCREATE and some after WM_DESTROY has removed the property;
    // both kinds get the default handling.
    if (self == nullptr)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->onMessage(message, wParam, lParam);
}

LRESULT GalleryWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE: onCreate(); return 0;
    case WM_SIZE: onSize(); return 0;
    case WM_COMMAND: onCommand(wParam); return 0;
    case WM_DESTROY:
        RemovePropW(m_hwnd, s_className);
        m_hwnd = nullptr;
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

void GalleryWindow::onCreate()
{
    m_pageList = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTBOXW, L"",
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 0,
                                 0, 0, m_hwnd, reinterpret_cast<HMENU>(s_pageListId), m_instance, nullptr);
    m_status = CreateWindowExW(0, WC_STATICW, L"Pick a page.", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 0,
                               0, 0, 0, m_hwnd, nullptr, m_instance, nullptr);
    m_pageArea = CreateWindowExW(0, s_pageAreaClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                 0, 0, m_hwnd, nullptr, m_instance, nullptr);
    for (HWND child : {m_pageList, m_status})
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    // Measured once the font is known; onSize depends on it, and the first WM_SIZE arrives only
    // after WM_CREATE.
    m_statusHeight = textHeightOf(m_status, m_font) + scaled(s_statusPadding);
    for (std::size_t index = 0; index < pages().size(); ++index)
    {
        auto const row =
            SendMessageW(m_pageList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pages()[index].name));
        // The index is stored with the row because the two part ways as soon as keepToPages
        // deletes a row above.
        SendMessageW(m_pageList, LB_SETITEMDATA, static_cast<WPARAM>(row), static_cast<LPARAM>(index));
    }
}

void GalleryWindow::keepToPages(std::vector<std::size_t> const& kept)
{
    // Goes from the last row up, since a deletion moves the rows below it. An empty `kept` empties
    // the list, and rows removed by an earlier call don't come back.
    for (auto row = SendMessageW(m_pageList, LB_GETCOUNT, 0, 0) - 1; row >= 0; --row)
    {
        auto const index = static_cast<std::size_t>(SendMessageW(m_pageList, LB_GETITEMDATA, row, 0));
        if (std::ranges::find(kept, index) == kept.end())
            SendMessageW(m_pageList, LB_DELETESTRING, row, 0);
    }
}

int GalleryWindow::findRow(std::size_t index) const
{
    int const rows = static_cast<int>(SendMessageW(m_pageList, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row)
    {
        if (static_cast<std::size_t>(SendMessageW(m_pageList, LB_GETITEMDATA, row, 0)) == index)
            return row;
    }
    return LB_ERR;
}

void GalleryWindow::onSize()
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    int const margin = scaled(s_margin), listWidth = scaled(s_listWidth);
    // With a client area of 900 x 600 at 96 DPI and a status height of 22, the body is 600 - 22 -
    // 16 = 562 high, the page area starts at x = 166 and is 900 - 150 - 24 = 726 wide, and the
    // status line starts at 574. The limits at 0 keep a very small window from giving negative
    // sizes.
    int const bodyHeight = std::max(0, int(client.bottom) - m_statusHeight - 2 * margin);
    MoveWindow(m_pageList, margin, margin, listWidth, bodyHeight, TRUE);
    MoveWindow(m_status, margin, client.bottom - m_statusHeight - margin / 2,
               std::max(0, int(client.right) - 2 * margin), m_statusHeight, TRUE);
    MoveWindow(m_pageArea, listWidth + 2 * margin, margin,
               std::max(0, int(client.right) - listWidth - 3 * margin), bodyHeight, TRUE);
}

void GalleryWindow::onCommand(WPARAM wParam)
{
    // Only a changed selection in the page list counts; other notifications and controls are
    // ignored.
    if (LOWORD(wParam) != s_pageListId || HIWORD(wParam) != LBN_SELCHANGE)
        return;
    auto const row = SendMessageW(m_pageList, LB_GETCURSEL, 0, 0);
    if (row != LB_ERR)
        showPage(static_cast<std::size_t>(SendMessageW(m_pageList, LB_GETITEMDATA, row, 0)));
}

void GalleryWindow::showPage(std::size_t index)
{
    if (index >= pages().size())
        return;
    // The member is cleared before the window is destroyed, so code that runs during the
    // destruction finds no page. The old page must go first, as the page area resizes only its
    // first child.
    if (m_page != nullptr)
        DestroyWindow(std::exchange(m_page, nullptr));
    // Setting the selection by message sends no LBN_SELCHANGE, so this doesn't call showPage
    // again. For a page that isn't listed, findRow gives LB_ERR, which is -1 and clears the
    // selection.
    SendMessageW(m_pageList, LB_SETCURSEL, static_cast<WPARAM>(findRow(index)), 0);
    // Written before the page is made, so that an event the page reports while being created
    // replaces this line and not the other way round.
    showEvent(std::string("Showing the ") + zuq::str::toUtf8(pages()[index].name) + " page.");
    // Made inside the page area, a page starts at its final size.
    m_page =
        pages()[index].create(m_pageArea, m_instance, [this](std::string const& line) { showEvent(line); });
    // When a page can't be made, the area stays empty and page() answers null.
    if (m_page == nullptr)
        return;
    RECT area{};
    GetClientRect(m_pageArea, &area);
    MoveWindow(m_page, 0, 0, area.right, area.bottom, TRUE);
    ShowWindow(m_page, SW_SHOW);
}

void GalleryWindow::showNoPage()
{
    if (m_page != nullptr)
        DestroyWindow(std::exchange(m_page, nullptr));
    // An index of -1 clears the selection.
    SendMessageW(m_pageList, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void GalleryWindow::showEvent(std::string const& line)
{
    SetWindowTextW(m_status, (L"Last event: " + zuq::str::toUtf16(line)).c_str());
}

int GalleryWindow::writeScreenshots(std::filesystem::path const& folder)
{
    int written = 0;
    for (std::size_t i = 0; i < pages().size(); ++i)
    {
        // Goes through all of pages(), including those that keepToPages took off the list, and
        // leaves the last one shown.
        showPage(i);
        std::wstring name = pages()[i].name;
        // A page named "Tree View" would be written as tree-view.png.
        for (auto& c : name)
            c = c == L' ' ? L'-' : static_cast<wchar_t>(towlower(c));
        // The picture is of the whole gallery window, with list and status line. A failed write
        // isn't counted, and the loop goes on.
        if (writeWindowPng(m_hwnd, folder / (name + L".png")))
            ++written;
    }
    return written;
}

} // namespace zuq::gallery
