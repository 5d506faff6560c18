#include "Ui/Menu/PopupMenu.h"

#include "Ui/Factory/WindowInterfaceFactory.h"

namespace zuq::ui
{

MenuEntry::MenuEntry(int id, std::string text, bool enabled, bool checked)
    : m_id(id)
    , m_text(std::move(text))
    , m_enabled(enabled)
    , m_checked(checked)
{
}

MenuEntry::~MenuEntry() = default;

PopupMenu::PopupMenu() = default;

PopupMenu::~PopupMenu() = default;

int PopupMenu::iMenuElemAdd(std::unique_ptr<MenuEntry> entry)
{
    if (entry == nullptr)
        return -1;
    m_entries.push_back(std::move(entry));
    return static_cast<int>(m_entries.size()) - 1;
}

bool PopupMenu::boShow(Position const& position, int& chosen, WindowHandle const& owner) const
{
    return details::WindowInterfaceFactory::boPopupMenuShow_(*this, position, chosen, owner);
}

bool PopupMenu::isBeingShownByWindow(WindowHandle const& window)
{
    details::WindowInterfaceFactory* const factory = details::WindowInterfaceFactory::getCurrent();
    return factory != nullptr && factory->isPopupMenuBeingShown(&window);
}

} // namespace zuq::ui
