#pragma once

#include "Platform/Windows/Utility/ExceptionGuard.h"

#include <windows.h>

#include <concepts>
#include <map>
#include <memory>

namespace zuq::gallery
{

// The page procedure of a page that shows one of the library's controls.
// Each open page keeps a `State` from add() until its window is gone; the
// state answers
//   void fit(HWND page, int width, int height)  on WM_SIZE: lays the control out,
//   void detach()                               on WM_DESTROY: lets the control go,
//   LRESULT notify(HWND page, NMHDR& header)    on WM_NOTIFY, if it has one.
template<typename State> class ControlPages
{
public:
    static State& add(HWND page, std::unique_ptr<State> state)
    {
        auto& added = *state;
        states()[page] = std::move(state);
        return added;
    }

    static LRESULT CALLBACK procedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return zuq::platform::windows::guardCall(LRESULT{0}, [&]
                                                 { return handleMessage(page, message, wParam, lParam); });
    }

private:
    static std::map<HWND, std::unique_ptr<State>>& states()
    {
        static std::map<HWND, std::unique_ptr<State>> s_states;
        return s_states;
    }

    static State* find(HWND page)
    {
        auto found = states().find(page);
        return found != states().end() ? found->second.get() : nullptr;
    }

    static LRESULT handleMessage(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_NOTIFY:
            if constexpr (s_notified)
                return onNotify(page, *reinterpret_cast<NMHDR*>(lParam));
            break;
        case WM_SIZE: onSize(page, LOWORD(lParam), HIWORD(lParam)); return 0;
        case WM_DESTROY: onDestroy(page); break;
        case WM_NCDESTROY: states().erase(page); break;
        default: break;
        }
        return DefWindowProcW(page, message, wParam, lParam);
    }

    static constexpr bool s_notified = requires(State& state, HWND page, NMHDR& header) {
        { state.notify(page, header) } -> std::same_as<LRESULT>;
    };

    static LRESULT onNotify(HWND page, NMHDR& header)
    {
        auto* state = find(page);
        return state != nullptr ? state->notify(page, header) : 0;
    }

    static void onSize(HWND page, int width, int height)
    {
        if (auto* state = find(page))
            state->fit(page, width, height);
    }

    static void onDestroy(HWND page)
    {
        if (auto* state = find(page))
            state->detach();
    }
};

} // namespace zuq::gallery
