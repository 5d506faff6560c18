#pragma once

#include "Core/Assert/Assert.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace zuq
{

template<typename Signature> class EventHandlerContainer;

// Where a handler stands in its event's chain: built when the event fires,
// starting at the number of handlers. A handler that wants the behaviour of
// the handler added before it calls `callPrevious`.
template<typename Signature> class EventHandlerChainPosition;

template<typename R, typename... Args> class EventHandlerChainPosition<R(Args...)>
{
public:
    using Container = EventHandlerContainer<R(Args...)>;
    using Handler = typename Container::Handler;

    EventHandlerChainPosition(Container const& container, std::size_t index)
        : m_container(&container)
        , m_index(index)
    {
    }

    Container const& container() const { return *m_container; }
    std::size_t index() const { return m_index; }

    // Moves to the previous handler and answers it; null at index 0.
    Handler const* pEventHandlerFromInd()
    {
        if (m_index == 0)
            return nullptr;
        --m_index;
        return m_container->handlerAt(m_index);
    }

    // Calls the handler before this one, if any.
    std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> callPrevious(Args... args)
    {
        while (Handler const* handler = pEventHandlerFromInd())
        {
            if (!*handler)
                continue;
            EventHandlerChainPosition next(*m_container, m_index);
            if constexpr (std::is_void_v<R>)
            {
                (*handler)(next, std::forward<Args>(args)...);
                return true;
            }
            else
            {
                return (*handler)(next, std::forward<Args>(args)...);
            }
        }
        return std::nullopt;
    }

private:
    Container const* m_container;
    std::size_t m_index;
};

// The event member of user-interface objects: handlers in the order they
// were added. Firing calls only the most recently added handler; it may pass
// the event on down the chain through its position.
template<typename R, typename... Args> class EventHandlerContainer<R(Args...)>
{
public:
    using Position = EventHandlerChainPosition<R(Args...)>;
    using Handler = std::function<R(Position&, Args...)>;
    using HandlerId = std::uint64_t;

    HandlerId add(Handler handler)
    {
        auto const id = m_nextId++;
        m_handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void remove(HandlerId id)
    {
        std::erase_if(m_handlers, [id](auto const& entry) { return entry.id == id; });
    }
    void clear() { m_handlers.clear(); }
    std::size_t size() const { return m_handlers.size(); }
    bool empty() const { return m_handlers.empty(); }
    bool hasHandlers() const { return !m_handlers.empty(); }

    Handler const* handlerAt(std::size_t index) const
    {
        if (!assert::check(index < m_handlers.size(), "Index out of range"))
            return nullptr;
        return m_handlers[index].handler.get();
    }

    // Calls the most recent handler; empty when there is none or it holds no
    // function. The handler is kept alive while it runs, even if it removes
    // itself.
    auto fire(Args... args) const
    {
        using Result = std::conditional_t<std::is_void_v<R>, bool, R>;
        if (m_handlers.empty())
            return std::optional<Result>{};
        auto const handler = m_handlers.back().handler;
        Position position(*this, m_handlers.size());
        position.pEventHandlerFromInd();
        if (!*handler)
            return std::optional<Result>{};
        if constexpr (std::is_void_v<R>)
        {
            (*handler)(position, std::forward<Args>(args)...);
            return std::optional<Result>{true};
        }
        else
        {
            return std::optional<Result>{(*handler)(position, std::forward<Args>(args)...)};
        }
    }

    // The answer of the most recent handler, or `fallback` without one.
    template<typename T = R>
        requires(!std::is_void_v<T>)
    T fireOr(T fallback, Args... args) const
    {
        auto answer = fire(std::forward<Args>(args)...);
        return answer ? std::move(*answer) : std::move(fallback);
    }

    // Calls every handler, oldest first, each with the position {this,
    // number of handlers}. A handler entry without a function throws
    // std::bad_function_call, as a plain call would.
    void fireAll(Args... args) const
    {
        auto const handlers = m_handlers; // a handler may add or remove others
        for (auto const& entry : handlers)
        {
            Position position(*this, handlers.size());
            (*entry.handler)(position, args...);
        }
    }

private:
    struct Entry
    {
        HandlerId id;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> m_handlers;
    HandlerId m_nextId = 1;
};

} // namespace zuq
