#pragma once

#include <functional>
#include <utility>

namespace zuq
{

// Calls its function once when destroyed (or earlier, through `run`). Move
// only, so that exactly one owner undoes a temporary change of state.
class ScopeGuard
{
public:
    ScopeGuard() = default;
    explicit ScopeGuard(std::function<void()> onExit)
        : m_onExit(std::move(onExit))
    {
    }
    ScopeGuard(ScopeGuard&& other) noexcept
        : m_onExit(std::exchange(other.m_onExit, nullptr))
    {
    }
    ScopeGuard& operator=(ScopeGuard&& other) noexcept
    {
        if (this != &other)
        {
            run();
            m_onExit = std::exchange(other.m_onExit, nullptr);
        }
        return *this;
    }
    ScopeGuard(ScopeGuard const&) = delete;
    ScopeGuard& operator=(ScopeGuard const&) = delete;
    ~ScopeGuard() { run(); }

    // Runs the function now rather than at the end of the scope.
    void run()
    {
        if (auto onExit = std::exchange(m_onExit, nullptr))
            onExit();
    }
    explicit operator bool() const { return static_cast<bool>(m_onExit); }

private:
    std::function<void()> m_onExit;
};

} // namespace zuq
