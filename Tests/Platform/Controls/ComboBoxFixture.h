/*
 * Creates a combo box with its platform object in the test dialog and reads back what the native
 * box holds through window messages. The tests change the box through the returned interface and
 * compare that with the rows and selection Windows reports, so a fault in the index mapping shows
 * up as a difference between the two. The helpers work on the box made last, so make must come
 * before them unless a test sets the members itself.
 */
#pragma once

#include "ControlsFixture.h"

#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxControl.h"
#include "Ui/Controls/ComboBox.h"

#include <memory>
#include <string>
#include <vector>

namespace zuq::test
{

// A combo box of the library's in the controls' dialog, and what its native
// box shows.
class ComboBoxTest : public ControlsTest
{
protected:
    // A second call redirects the handle and the shared pointer, and with them the helpers, to the
    // new box.
    zuq::ui::ComboBoxInterface& make(DWORD style, std::vector<std::string> const& items = {})
    {
        m_combo = createAttached<zuq::ui::ComboBox>(L"ComboBox", style | WS_VSCROLL, {10, 10, 200, 200});
        m_hwnd =
            zuq::platform::windows::WindowHandle::hWndFromHandle(m_combo->getInterface().getWindowHandle());
        auto& box = *m_combo->comboBoxInterface();
        // The true replaces whatever items there are instead of adding to them.
        box.addItems(items, true);
        return box;
    }
    // What the native box shows, in order.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> texts;
        auto const count = SendMessageW(m_hwnd, CB_GETCOUNT, 0, 0);
        for (LRESULT index = 0; index < count; ++index)
        {
            // The length leaves out the terminator that CB_GETLBTEXT also writes, hence one
            // character more in the buffer.
            auto const length = static_cast<std::size_t>(SendMessageW(m_hwnd, CB_GETLBTEXTLEN, index, 0));
            std::wstring text(length + 1, L'\0');
            SendMessageW(m_hwnd, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
            text.resize(length); // without the terminator
            texts.push_back(zuq::str::toUtf8(text));
        }
        return texts;
    }
    LRESULT selection() const { return SendMessageW(m_hwnd, CB_GETCURSEL, 0, 0); }
    void type(wchar_t character) { SendMessageW(m_hwnd, WM_CHAR, character, 0); }
    void drop()
    {
        SendMessageW(m_hwnd, CB_SHOWDROPDOWN, TRUE, 0);
        // A failed assertion here ends this helper and not the test that called it.
        ASSERT_NE(SendMessageW(m_hwnd, CB_GETDROPPEDSTATE, 0, 0), 0);
    }
    void closeUp() { SendMessageW(m_hwnd, CB_SHOWDROPDOWN, FALSE, 0); }
    void TearDown() override
    {
        // Handlers may refer to locals of the test body, which are gone by now, so they are
        // removed before the base class takes the windows down.
        if (m_combo)
            m_combo->selectionConfirmedEvent.clear();
        ControlsTest::TearDown();
    }

    HWND m_hwnd = nullptr;
    std::shared_ptr<zuq::ui::ComboBox> m_combo;
};

using Texts = std::vector<std::string>;

} // namespace zuq::test
