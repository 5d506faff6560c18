#pragma once

#include "Ui/Export.h"

#include "Ui/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace zuq::ui
{

class WindowHandle;

// One entry of a popup menu. An entry with id 0 and no text is a separator.
class ZUQ_UI_API MenuEntry
{
public:
    MenuEntry(int id, std::string text, bool enabled = true, bool checked = false);
    virtual ~MenuEntry();

    int getId() const { return m_id; }
    // UTF-8.
    std::string const& getText() const { return m_text; }
    bool isEnabled() const { return m_enabled; }
    bool isChecked() const { return m_checked; }
    bool isSeparator() const { return m_id == 0 && m_text.empty(); }

private:
    int m_id;
    std::string m_text;
    bool m_enabled;
    bool m_checked;
};

// A popup menu that the factory shows modally (boPopupMenuShow_); it owns
// its entries.
class ZUQ_UI_API PopupMenu
{
public:
    PopupMenu();
    PopupMenu(PopupMenu const&) = delete;
    PopupMenu& operator=(PopupMenu const&) = delete;
    ~PopupMenu();

    // Appends one entry and answers its index; a null entry is not added
    // and answers -1.
    int iMenuElemAdd(std::unique_ptr<MenuEntry> entry);
    std::vector<std::unique_ptr<MenuEntry>> const& entries() const { return m_entries; }

    // Shows the menu modally at a screen position through the current
    // factory; true when an entry was chosen (its id in `chosen`).
    bool boShow(Position const& position, int& chosen, WindowHandle const& owner) const;
    // Whether the current factory is showing a popup menu owned by `window`;
    // false without a current factory.
    static bool isBeingShownByWindow(WindowHandle const& window);

private:
    std::vector<std::unique_ptr<MenuEntry>> m_entries;
};

} // namespace zuq::ui
