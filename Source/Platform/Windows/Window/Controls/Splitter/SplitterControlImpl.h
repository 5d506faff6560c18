#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/Controls/SplitterControl.h"

#include <windows.h>

#include <memory>

namespace zuq::ui
{
class Dialog;
} // namespace zuq::ui

namespace zuq::platform::windows
{

// The window class "SplitterControl" and the stored position of one bar.
// The bar moves itself while dragged, in dialogs that allow it, and tells
// its dialog; the position is kept relative to the dialog's client area.
class ZUQ_PLATFORM_API SplitterControlImpl
{
public:
    explicit SplitterControlImpl(HWND hwnd)
        : m_hwnd(hwnd)
    {
    }

    static bool registerWindowClass(HINSTANCE instance);
    static LRESULT CALLBACK windowCallback(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // The settings stored for `id`; null when none or of another kind. Not
    // applied here.
    std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> loadSettings(zuq::ui::Dialog const& dialog,
                                                                                int id);
    std::unique_ptr<zuq::ui::DialogControlStoredSettingsInterface> getSettings();
    void saveSettings(zuq::ui::Dialog& dialog, int id);
    void updateFromSettings(zuq::ui::DialogControlStoredSettingsInterface const& settings);
    // Puts the bar back where the settings say, once the dialog's layout is ready.
    void onDialogResizerInitialized(zuq::ui::Dialog& dialog);

private:
    void updateRelativePosition();
    static LRESULT onCreate(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT onSetCursor(HWND hwnd);
    static LRESULT onLeftButtonDown(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT onLeftButtonUp();
    static void onMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam);
    static void onPaint(HWND hwnd);

    HWND m_hwnd;
    zuq::ui::SplitterControlStoredSettings m_settings;
};

} // namespace zuq::platform::windows
