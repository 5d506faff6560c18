#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// windows.h defines MessageBox as a macro, which would rename this class
// wherever it is used: the macro stays undefined after this header (use
// MessageBoxW by its own name).
#ifdef MessageBox
#undef MessageBox
#endif

namespace zuq::ui
{

// A message box as the platform shows it.
class MessageBox
{
public:
    enum class Buttons : std::int32_t
    {
        Ok = 0,
        OkCancel = 1,
        RetryCancel = 2,
        YesNo = 3,
        YesNoCancel = 4,
        CancelTryContinue = 5,
    };
    enum class Icon : std::int32_t
    {
        Error = 0,
        Question = 1,
        Warning = 2,
        Information = 3,
        None = 4,
    };
    enum class DefaultButton : std::int32_t
    {
        First = 0,
        Second = 1,
        Third = 2,
        Fourth = 3,
    };
    // The button that closed the box.
    enum class ButtonHit : std::int32_t
    {
        Ok = 0,
        Cancel = 1,
        Retry = 2,
        Yes = 3,
        No = 4,
        TryAgain = 5,
        Continue = 6,
    };

    // Texts are UTF-8 and must live while the box is shown. With a help
    // function the box has a Help button, and each help request calls it.
    struct MessageInfo
    {
        std::string_view text;
        std::string_view caption;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        DefaultButton defaultButton = DefaultButton::First;
        std::function<void()> help;
    };
};

} // namespace zuq::ui
