#include "Core/Assert/Assert.h"

#include <algorithm>
#include <cstdio>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

extern "C" __declspec(dllimport) void __stdcall OutputDebugStringA(char const*);

namespace zuq::assert
{
namespace
{

struct Registry
{
    bool enabled = true;
    Assert::ListenerId nextId = 1;
    std::vector<std::pair<Assert::ListenerId, Assert::Listener>> listeners;
};

Registry& registry()
{
    static Registry s_registry;
    return s_registry;
}

} // namespace

bool Assert::isEnabled()
{
    return registry().enabled;
}

void Assert::setEnabled(bool enabled)
{
    registry().enabled = enabled;
}

void Assert::addAssert(AssertInfo const& info)
{
    // A listener may add or remove listeners while it runs: walk a copy.
    auto const listeners = registry().listeners;
    if (listeners.empty())
    {
        std::string const text = std::string("Assertion: ") + std::string(info.message) + " in " +
                                 std::string(info.function) + " (" + std::string(info.file) + ":" +
                                 std::to_string(info.line) + ")\n";
        OutputDebugStringA(text.c_str());
        return;
    }
    for (auto const& [id, listener] : std::views::reverse(listeners))
    {
        if (listener)
            listener(info);
    }
}

Assert::ListenerId Assert::addListener(Listener listener)
{
    auto& r = registry();
    auto const id = r.nextId++;
    r.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Assert::removeListener(ListenerId id)
{
    auto& listeners = registry().listeners;
    std::erase_if(listeners, [id](auto const& entry) { return entry.first == id; });
}

void fail(std::string_view message, std::int32_t kind, std::source_location where)
{
    if (!Assert::isEnabled())
        return;
    Assert::addAssert(AssertInfo{kind, message, where.function_name(), where.file_name(),
                                 static_cast<std::int32_t>(where.line())});
}

} // namespace zuq::assert
