#pragma once

namespace zuq::ui
{

// What a handler answers about a message it saw: `handled` consumes it,
// `notHandled` lets the window go on with its own behaviour.
enum class EventHandlerResult : int
{
    handled = 0,
    notHandled = 1,
};

} // namespace zuq::ui
