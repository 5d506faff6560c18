#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zuq::gallery
{

// The gallery's main window: the list of pages on the left, the page
// shown on the right, and a line with the page's last event at the bottom.
class GalleryWindow
{
public:
    explicit GalleryWindow(HINSTANCE instance);
    GalleryWindow(GalleryWindow const&) = delete;
    GalleryWindow& operator=(GalleryWindow const&) = delete;
    ~GalleryWindow();

    HWND hwnd() const { return m_hwnd; }
    HWND pageList() const { return m_pageList; }
    // The page shown; null when none is.
    HWND page() const { return m_page; }
    void showPage(std::size_t index);
    // Closes the page shown, if any.
    void showNoPage();
    // Lists only the pages of these indices into pages().
    void keepToPages(std::vector<std::size_t> const& kept);
    // Shows each page in turn and writes a PNG of it into `folder`;
    // answers the number of pages written.
    int writeScreenshots(std::filesystem::path const& folder);

private:
    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void onSize();
    void onCommand(WPARAM wParam);
    void showEvent(std::string const& line);
    // The page list's row of a page; LB_ERR when it is not listed.
    int findRow(std::size_t index) const;

    HINSTANCE m_instance;
    HWND m_hwnd = nullptr;
    HWND m_pageList = nullptr;
    HWND m_status = nullptr;
    HWND m_pageArea = nullptr;
    HWND m_page = nullptr;
    int m_statusHeight = 0;
    HFONT m_font = nullptr;
};

} // namespace zuq::gallery
