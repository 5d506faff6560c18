#pragma once

// A real modal dialog worked with real mouse and keys: the dialog's own loop
// runs on the test's thread while a script runs on a second thread, typing
// as a person would and asking the dialog's thread for what it sees.
#include "Support/DialogTemplate.h"

#include <windows.h>

#include <functional>
#include <thread>
#include <utility>

namespace zuq::test
{

inline constexpr UINT s_runOnDialogThread = WM_APP + 7;
// What runDialog answers when the script, not the dialog, ended it.
inline constexpr INT_PTR s_closedByTest = 99;

class ScriptedDialog
{
public:
    ScriptedDialog() = default;
    ScriptedDialog(ScriptedDialog const&) = delete;
    ScriptedDialog& operator=(ScriptedDialog const&) = delete;
    virtual ~ScriptedDialog() { joinScript(); }

    // Runs `work` on the dialog's thread and waits for it.
    void onDialog(std::function<void()> const& work) const
    {
        SendMessageW(m_dialog, s_runOnDialogThread, 0, reinterpret_cast<LPARAM>(&work));
    }
    template<typename Result> Result askDialog(std::function<Result()> const& question) const
    {
        Result answer{};
        onDialog([&] { answer = question(); });
        return answer;
    }

    // Shows the OK dialog of okDialogTemplate over `owner` until `script`
    // is done; the dialog then ends with s_closedByTest.
    INT_PTR runScriptedDialog(HWND owner, std::function<void()> script)
    {
        joinScript();
        m_script = std::move(script);
        auto const words = okDialogTemplate();
        return DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                       reinterpret_cast<DLGTEMPLATE const*>(words.data()), owner, &procedure,
                                       reinterpret_cast<LPARAM>(this));
    }
    void joinScript()
    {
        if (m_worker.joinable())
            m_worker.join();
    }

protected:
    // Fills the dialog before the script starts.
    virtual void onDialogStart(HWND dialog) = 0;
    // The dialog is being destroyed.
    virtual void onDialogEnd() {}

    HWND m_dialog = nullptr;
    // Set when OK, Enter or Escape reached the dialog itself.
    bool m_closedByDialog = false;

private:
    static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG)
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        auto* const self = reinterpret_cast<ScriptedDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (self == nullptr)
            return FALSE;
        switch (message)
        {
        case WM_INITDIALOG: self->start(dialog); return FALSE;
        case s_runOnDialogThread: (*reinterpret_cast<std::function<void()> const*>(lParam))(); return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
                self->m_closedByDialog = true;
            return TRUE;
        case WM_DESTROY: self->onDialogEnd(); return FALSE;
        default: return FALSE;
        }
    }

    void start(HWND dialog)
    {
        m_dialog = dialog;
        onDialogStart(dialog);
        m_worker = std::thread(
            [this]
            {
                m_script();
                // Wakes the dialog's loop should it be waiting for input.
                PostMessageW(m_dialog, WM_NULL, 0, 0);
                onDialog([this] { EndDialog(m_dialog, s_closedByTest); });
            });
    }

    std::function<void()> m_script;
    std::thread m_worker;
};

} // namespace zuq::test
