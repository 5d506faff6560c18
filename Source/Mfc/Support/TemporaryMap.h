#pragma once

#include "Mfc/Export.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace zuq::mfc
{

// Frees, in every map of temporary wrapper objects (windows, DCs, GDI
// objects), the objects whose handles no longer live. The maps do this by
// themselves as they grow; a host may call it where it counts what the
// process holds, so that a cache of bounded size does not look like a leak.
ZUQ_MFC_API void freeTemporariesOfDeadHandles();

namespace details
{

// Enrols a map of temporaries for freeTemporariesOfDeadHandles while it
// lives.
class ZUQ_MFC_API TemporaryMapBase
{
public:
    TemporaryMapBase();
    TemporaryMapBase(TemporaryMapBase const&) = delete;
    TemporaryMapBase& operator=(TemporaryMapBase const&) = delete;
    virtual ~TemporaryMapBase();

    // Frees the objects of handles that no longer live.
    virtual void sweep() = 0;
};

} // namespace details

// Wrapper objects handed out for handles that nobody wrapped permanently.
// One object per handle is kept and reused; there is no idle loop to free
// them, so whenever the map has doubled since its last sweep, the objects of
// handles that no longer live are freed. A caller may use a temporary object
// while its handle lives, never after.
template<typename Handle, typename Object> class TemporaryMap final : public details::TemporaryMapBase
{
public:
    using IsAlive = bool (*)(Handle);

    explicit TemporaryMap(IsAlive isAlive)
        : m_isAlive(isAlive)
    {
    }

    // The temporary object of `handle`, made by `make` when there is none.
    template<typename Make> Object* find(Handle handle, Make make)
    {
        auto found = m_objects.find(handle);
        if (found != m_objects.end())
            return found->second.get();
        if (m_objects.size() >= m_sweepAt)
            sweep();
        auto [inserted, added] = m_objects.emplace(handle, make());
        return inserted->second.get();
    }

    // Frees the temporary object of `handle`, when one exists.
    void erase(Handle handle) { m_objects.erase(handle); }

    std::size_t size() const { return m_objects.size(); }

    void sweep() override
    {
        std::erase_if(m_objects, [this](auto const& entry) { return !m_isAlive(entry.first); });
        m_sweepAt = m_objects.size() * 2 < s_minimumSweep ? s_minimumSweep : m_objects.size() * 2;
    }

private:
    static constexpr std::size_t s_minimumSweep = 64;

    IsAlive m_isAlive;
    std::size_t m_sweepAt = s_minimumSweep;
    std::unordered_map<Handle, std::unique_ptr<Object>> m_objects;
};

} // namespace zuq::mfc
