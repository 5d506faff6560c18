#pragma once

#include <windows.h>
#include <uxtheme.h>

// The visual-style data of one theme class, open for the owner's lifetime.
// Null when no visual style is active for the window (or for the process).
class ThemeData
{
public:
    ThemeData(HWND hwnd, wchar_t const* themeClass)
        : m_theme(OpenThemeData(hwnd, themeClass))
    {
    }
    ThemeData(ThemeData const&) = delete;
    ThemeData& operator=(ThemeData const&) = delete;
    ~ThemeData()
    {
        if (m_theme != nullptr)
            CloseThemeData(m_theme);
    }

    HTHEME get() const { return m_theme; }
    explicit operator bool() const { return m_theme != nullptr; }

private:
    HTHEME m_theme;
};
