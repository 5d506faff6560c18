#include "GalleryWindow.h"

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
constexpr int s_listWidth = 150;
constexpr int s_statusHeight = 24;
constexpr int s_margin = 8;
constexpr int s_pageListId = 1;
constexpr int s_windowWidth = 980;
constexpr int s_windowHeight = 680;

void registerClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = s_className;
    RegisterClassExW(&wc);
}

} // namespace

GalleryWindow::GalleryWindow(HINSTANCE instance)
    : m_instance(instance)
{
    registerClass(instance, &GalleryWindow::windowProcedure);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    m_font = CreateFontIndirectW(&metrics.lfMessageFont);
    m_hwnd =
        CreateWindowExW(0, s_className, L"Zuq Gallery", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                        CW_USEDEFAULT, s_windowWidth, s_windowHeight, nullptr, nullptr, instance, this);
}

GalleryWindow::~GalleryWindow()
{
    if (m_hwnd != nullptr)
        DestroyWindow(m_hwnd);
    DeleteObject(m_font);
}

LRESULT CALLBACK GalleryWindow::windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        auto* self = static_cast<GalleryWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_hwnd = hwnd;
        SetPropW(hwnd, s_className, self);
    }
    auto* self = static_cast<GalleryWindow*>(GetPropW(hwnd, s_className));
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
    for (HWND child : {m_pageList, m_status})
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    for (std::size_t index = 0; index < pages().size(); ++index)
    {
        auto const row =
            SendMessageW(m_pageList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pages()[index].name));
        SendMessageW(m_pageList, LB_SETITEMDATA, static_cast<WPARAM>(row), static_cast<LPARAM>(index));
    }
}

void GalleryWindow::keepToPages(std::vector<std::size_t> const& kept)
{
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
    int const bodyHeight = client.bottom - s_statusHeight - 2 * s_margin;
    MoveWindow(m_pageList, s_margin, s_margin, s_listWidth, bodyHeight, TRUE);
    MoveWindow(m_status, s_margin, client.bottom - s_statusHeight, client.right - 2 * s_margin,
               s_statusHeight - 4, TRUE);
    if (m_page != nullptr)
        MoveWindow(m_page, s_listWidth + 2 * s_margin, s_margin, client.right - s_listWidth - 3 * s_margin,
                   bodyHeight, TRUE);
}

void GalleryWindow::onCommand(WPARAM wParam)
{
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
    if (m_page != nullptr)
        DestroyWindow(std::exchange(m_page, nullptr));
    SendMessageW(m_pageList, LB_SETCURSEL, static_cast<WPARAM>(findRow(index)), 0);
    showEvent(std::string("Showing the ") + zuq::str::toUtf8(pages()[index].name) + " page.");
    m_page = pages()[index].create(m_hwnd, m_instance, [this](std::string const& line) { showEvent(line); });
    onSize();
    if (m_page != nullptr)
        ShowWindow(m_page, SW_SHOW);
}

void GalleryWindow::showNoPage()
{
    if (m_page != nullptr)
        DestroyWindow(std::exchange(m_page, nullptr));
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
        showPage(i);
        std::wstring name = pages()[i].name;
        for (auto& c : name)
            c = c == L' ' ? L'-' : static_cast<wchar_t>(towlower(c));
        if (writeWindowPng(m_hwnd, folder / (name + L".png")))
            ++written;
    }
    return written;
}

} // namespace zuq::gallery
