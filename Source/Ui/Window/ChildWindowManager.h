#pragma once

#include "Ui/Export.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

namespace zuq::ui
{

class Window;

namespace details
{

// The register of a window's child windows: each user-interface child is
// kept under a key (its control id, or its native identity when it has
// none), and each control id is registered once.
class ZUQ_UI_API ChildWindowManager
{
public:
    ChildWindowManager();
    ChildWindowManager(ChildWindowManager const&) = delete;
    ChildWindowManager& operator=(ChildWindowManager const&) = delete;
    ~ChildWindowManager();

    // Registers `child` under `key`; false when the key is taken.
    bool boWindowAdd(std::string const& key, int id, std::shared_ptr<Window> child);
    bool hasId(int id) const { return m_ids.contains(id); }
    // Forgets `child`; false when it was not registered.
    bool boWindowRemove(Window const& child);
    // Detaches every registered child window from its native window.
    void vOnDetachFromWindow();
    // Deletes every entry.
    void clear();
    std::size_t size() const { return m_children.size(); }

    // The child registered under `id` as a T. When there is none, asserts
    // "Window doesn't exist" and answers one empty T kept for the life of the
    // process, so that the answer is never null.
    template<typename T> std::shared_ptr<T> windowGet(int id) const
    {
        if (auto found = std::dynamic_pointer_cast<T>(findById(id)))
            return found;
        reportMissing();
        return std::static_pointer_cast<T>(emptyWindow(typeid(T), [] { return std::make_shared<T>(); }));
    }

    std::shared_ptr<Window> findById(int id) const;

private:
    struct Entry
    {
        int id;
        std::shared_ptr<Window> window;
    };
    static void reportMissing();
    static std::shared_ptr<Window> emptyWindow(std::type_index type,
                                               std::function<std::shared_ptr<Window>()> const& make);

    std::map<std::string, std::unique_ptr<Entry>> m_children;
    std::set<int> m_ids;
};

} // namespace details
} // namespace zuq::ui
