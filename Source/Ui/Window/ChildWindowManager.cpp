#include "Ui/Window/ChildWindowManager.h"

#include "Core/Assert/Assert.h"
#include "Ui/Window/Window.h"

#include <unordered_map>
#include <vector>

namespace zuq::ui::details
{

ChildWindowManager::ChildWindowManager() = default;

ChildWindowManager::~ChildWindowManager()
{
    clear();
}

bool ChildWindowManager::boWindowAdd(std::string const& key, int id, std::shared_ptr<Window> child)
{
    if (child == nullptr || m_children.contains(key))
        return false;
    m_children.emplace(key, std::make_unique<Entry>(Entry{id, std::move(child)}));
    if (id != 0)
        m_ids.insert(id);
    return true;
}

bool ChildWindowManager::boWindowRemove(Window const& child)
{
    for (auto it = m_children.begin(); it != m_children.end(); ++it)
    {
        if (it->second->window.get() == &child)
        {
            m_ids.erase(it->second->id);
            m_children.erase(it);
            return true;
        }
    }
    return false;
}

void ChildWindowManager::vOnDetachFromWindow()
{
    // Detaching a child calls back into boWindowRemove: walk a copy.
    std::vector<std::shared_ptr<Window>> children;
    children.reserve(m_children.size());
    for (auto const& [key, entry] : m_children)
        children.push_back(entry->window);
    for (auto const& child : children)
        child->detach(false);
}

void ChildWindowManager::clear()
{
    m_children.clear();
    m_ids.clear();
}

std::shared_ptr<Window> ChildWindowManager::findById(int id) const
{
    for (auto const& [key, entry] : m_children)
    {
        if (entry->id == id)
            return entry->window;
    }
    return nullptr;
}

void ChildWindowManager::reportMissing()
{
    assert::fail("Window doesn't exist");
}

std::shared_ptr<Window> ChildWindowManager::emptyWindow(std::type_index type,
                                                        std::function<std::shared_ptr<Window>()> const& make)
{
    // One empty window per type for the whole process, defined here so that
    // every module shares it.
    static std::unordered_map<std::type_index, std::shared_ptr<Window>> s_empty;
    auto& slot = s_empty[type];
    if (slot == nullptr)
        slot = make();
    return slot;
}

} // namespace zuq::ui::details
