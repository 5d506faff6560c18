#include "Support/TestHost.h"

#include "Platform/Windows/ErrorCode.h"
#include "Platform/Windows/MessageBoxHandler.h"
#include "Platform/Windows/WinWndProc.h"

#include <atomic>
#include <thread>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::winMessageBoxHandler;
using Box = zuq::ui::MessageBox;

constexpr UINT s_probeMessage = WM_APP + 7;
constexpr LRESULT s_probeAnswer = 42;

LRESULT CALLBACK ownerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == s_probeMessage)
        return s_probeAnswer;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Polls from the driving thread, which has no windows of its own.
bool pollFor(std::function<bool()> const& condition)
{
    for (int i = 0; i < 500; ++i)
    {
        if (condition())
            return true;
        Sleep(10);
    }
    return false;
}

HWND waitForBox(wchar_t const* caption)
{
    HWND box = nullptr;
    pollFor(
        [&]
        {
            box = FindWindowW(nullptr, caption);
            return box != nullptr && IsWindowVisible(box) != FALSE;
        });
    return box;
}

void pressKey(HWND box, WORD key)
{
    SetForegroundWindow(box);
    pollFor([box] { return GetForegroundWindow() == box; });
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = key;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

void clickButton(HWND box, int id)
{
    HWND const button = GetDlgItem(box, id);
    RECT rect{};
    GetWindowRect(button, &rect);
    SetForegroundWindow(box);
    INPUT inputs[3] = {};
    for (auto& input : inputs)
    {
        input.type = INPUT_MOUSE;
        input.mi.dx = ((rect.left + rect.right) / 2 * 65535) / (GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = ((rect.top + rect.bottom) / 2 * 65535) / (GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    }
    inputs[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    SendInput(3, inputs, sizeof(INPUT));
}

struct NestedOutcome
{
    Box::ButtonHit outerHit = Box::ButtonHit::Cancel;
    Box::ButtonHit innerHit = Box::ButtonHit::Cancel;
    int outerHelps = 0;
    int innerHelps = 0;
    LRESULT probe = 0;
};

// A box with help whose help function shows a second box with help over the
// same owner: F1 in the inner box, a message to the owner while it is shown,
// then F1 in the outer box once the inner one has closed.
NestedOutcome runNestedBoxes(HWND owner)
{
    std::atomic<int> outerHelps = 0;
    std::atomic<int> innerHelps = 0;
    std::atomic<LRESULT> probe = 0;
    NestedOutcome outcome;
    Box::MessageInfo const inner{"Innen",
                                 "Innere Box",
                                 Box::Buttons::Ok,
                                 Box::Icon::Information,
                                 Box::DefaultButton::First,
                                 [&] { ++innerHelps; }};
    Box::MessageInfo const outer{"Aussen",
                                 "Aeussere Box",
                                 Box::Buttons::Ok,
                                 Box::Icon::Information,
                                 Box::DefaultButton::First,
                                 [&]
                                 {
                                     if (++outerHelps == 1)
                                         outcome.innerHit = winMessageBoxHandler(owner, inner);
                                 }};
    std::thread driver(
        [&]
        {
            HWND const outerBox = waitForBox(L"Aeussere Box");
            pressKey(outerBox, VK_F1);
            HWND const innerBox = waitForBox(L"Innere Box");
            probe = SendMessageW(owner, s_probeMessage, 0, 0);
            pressKey(innerBox, VK_F1);
            pollFor([&] { return innerHelps > 0; });
            pressKey(innerBox, VK_RETURN);
            pollFor([&] { return IsWindow(innerBox) == FALSE; });
            pressKey(outerBox, VK_F1);
            pollFor([&] { return outerHelps > 1; });
            pressKey(outerBox, VK_RETURN);
        });
    outcome.outerHit = winMessageBoxHandler(owner, outer);
    driver.join();
    outcome.outerHelps = outerHelps;
    outcome.innerHelps = innerHelps;
    outcome.probe = probe;
    return outcome;
}

class MessageBoxTest : public HostTest
{
protected:
    // The first top-level window and the first box with each icon make GDI
    // objects that live as long as the process: make them before counting.
    static void SetUpTestSuite()
    {
        DestroyWindow(createOwner());
        for (UINT const icon : std::initializer_list<UINT>{MB_ICONERROR, MB_ICONQUESTION, MB_ICONWARNING,
                                                           MB_ICONINFORMATION, 0})
        {
            std::thread driver([] { pressKey(waitForBox(L"Vorbereitung"), VK_RETURN); });
            MessageBoxW(nullptr, L"Vorbereitung", L"Vorbereitung",
                        MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_HELP | icon);
            driver.join();
        }
        warmUpNestedBoxes();
        pumpMessages();
    }

    // Wine keeps GDI objects from the first nested boxes of a process.
    static void warmUpNestedBoxes()
    {
        HWND const owner = createOwner();
        runNestedBoxes(owner);
        DestroyWindow(owner);
    }

    static HWND createOwner()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ownerProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ZuqMessageBoxOwner";
        RegisterClassW(&wc);
        return CreateWindowExW(0, wc.lpszClassName, L"Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                               300, 200, nullptr, nullptr, wc.hInstance, nullptr);
    }

    void SetUp() override
    {
        HostTest::SetUp();
        m_owner = createOwner();
        m_ownerProc = GetWindowLongPtrW(m_owner, GWLP_WNDPROC);
    }
    void TearDown() override
    {
        DestroyWindow(m_owner);
        HostTest::TearDown();
    }

    HWND m_owner = nullptr;
    LONG_PTR m_ownerProc = 0;
};

TEST_F(MessageBoxTest, ButtonsAnswerWhatWasClicked)
{
    struct Case
    {
        Box::Buttons buttons;
        int clicked;
        Box::ButtonHit expected;
    };
    Case const cases[] = {{Box::Buttons::RetryCancel, IDRETRY, Box::ButtonHit::Retry},
                          {Box::Buttons::OkCancel, IDCANCEL, Box::ButtonHit::Cancel},
                          {Box::Buttons::YesNo, IDNO, Box::ButtonHit::No},
                          {Box::Buttons::YesNoCancel, IDYES, Box::ButtonHit::Yes},
                          {Box::Buttons::CancelTryContinue, IDCONTINUE, Box::ButtonHit::Continue},
                          {Box::Buttons::CancelTryContinue, IDTRYAGAIN, Box::ButtonHit::TryAgain},
                          {static_cast<Box::Buttons>(9), IDOK, Box::ButtonHit::Ok}};
    for (auto const& [buttons, clicked, expected] : cases)
    {
        Box::MessageInfo info{"Welcher Knopf?", "Knopf-Test", buttons, Box::Icon::Question};
        std::atomic<bool> onlyOk = false;
        std::thread driver(
            [&, clicked]
            {
                HWND const box = waitForBox(L"Knopf-Test");
                onlyOk = GetDlgItem(box, IDCANCEL) == nullptr && GetDlgItem(box, IDNO) == nullptr;
                clickButton(box, clicked);
            });
        EXPECT_EQ(winMessageBoxHandler(m_owner, info), expected) << "button " << clicked;
        driver.join();
        if (static_cast<int>(buttons) == 9)
        {
            EXPECT_TRUE(onlyOk) << "an unknown button set shows OK alone";
        }
    }
}

TEST_F(MessageBoxTest, DefaultButtonTakesReturn)
{
    Box::MessageInfo info{"Dritter?", "Vorgabe-Test", Box::Buttons::YesNoCancel, static_cast<Box::Icon>(7),
                          Box::DefaultButton::Third};
    std::thread driver([] { pressKey(waitForBox(L"Vorgabe-Test"), VK_RETURN); });
    EXPECT_EQ(winMessageBoxHandler(nullptr, info), Box::ButtonHit::Cancel);
    driver.join();
}

TEST_F(MessageBoxTest, F1ReachesTheHelpFunctionAndTheProcedureComesBack)
{
    std::atomic<int> helps = 0;
    std::atomic<LONG_PTR> during = 0;
    std::atomic<LRESULT> probe = 0;
    std::atomic<bool> stayedOpen = false;
    Box::MessageInfo info{
        "Mit Hilfe",     "Hilfe-Test", Box::Buttons::Ok, Box::Icon::Information, Box::DefaultButton::First,
        [&] { ++helps; }};
    std::thread driver(
        [&]
        {
            HWND const box = waitForBox(L"Hilfe-Test");
            during = GetWindowLongPtrW(m_owner, GWLP_WNDPROC);
            probe = SendMessageW(m_owner, s_probeMessage, 0, 0);
            pressKey(box, VK_F1);
            pollFor([&] { return helps > 0; });
            stayedOpen = IsWindow(box) != FALSE;
            pressKey(box, VK_RETURN);
        });
    EXPECT_EQ(winMessageBoxHandler(m_owner, info), Box::ButtonHit::Ok);
    driver.join();
    // Wine sends WM_HELP twice for one F1; Windows once.
    EXPECT_GE(helps, 1);
    EXPECT_TRUE(stayedOpen);
    EXPECT_NE(during, m_ownerProc) << "the procedure was swapped while the box was shown";
    EXPECT_EQ(probe, s_probeAnswer) << "the owner's own procedure still answered";
    EXPECT_EQ(GetWindowLongPtrW(m_owner, GWLP_WNDPROC), m_ownerProc);
}

TEST_F(MessageBoxTest, NestedBoxesRouteToTheInnermostFirst)
{
    NestedOutcome const outcome = runNestedBoxes(m_owner);
    EXPECT_EQ(outcome.outerHit, Box::ButtonHit::Ok);
    EXPECT_EQ(outcome.innerHit, Box::ButtonHit::Ok);
    EXPECT_GE(outcome.innerHelps, 1);
    EXPECT_GE(outcome.outerHelps, 2) << "after the inner box closed, the outer one had the requests again";
    EXPECT_EQ(outcome.probe, s_probeAnswer) << "the procedure is not chained to itself";
    EXPECT_EQ(GetWindowLongPtrW(m_owner, GWLP_WNDPROC), m_ownerProc);
}

TEST_F(MessageBoxTest, HelpButtonWithoutOwnerAndNoneWithoutHelp)
{
    for (bool const withHelp : {true, false})
    {
        std::atomic<bool> hasHelpButton = false;
        std::atomic<LONG_PTR> during = 0;
        Box::MessageInfo info{"Knopf", "Ohne-Besitzer", Box::Buttons::Ok, Box::Icon::Warning};
        if (withHelp)
            info.help = [] {};
        std::thread driver(
            [&]
            {
                HWND const box = waitForBox(L"Ohne-Besitzer");
                hasHelpButton = GetDlgItem(box, IDHELP) != nullptr;
                during = GetWindowLongPtrW(m_owner, GWLP_WNDPROC);
                pressKey(box, VK_RETURN);
            });
        EXPECT_EQ(winMessageBoxHandler(withHelp ? nullptr : m_owner, info), Box::ButtonHit::Ok);
        driver.join();
        EXPECT_EQ(hasHelpButton, withHelp);
        EXPECT_EQ(during, m_ownerProc) << "no procedure is swapped";
    }
}

TEST_F(MessageBoxTest, EscapeOnAnOkBoxAnswersWhatTheSystemAnswers)
{
    // Windows answers IDOK here, Wine IDCANCEL: the handler maps whichever.
    std::thread systemDriver([] { pressKey(waitForBox(L"Escape-Test"), VK_ESCAPE); });
    int const systemAnswer = MessageBoxW(nullptr, L"Escape", L"Escape-Test", MB_OK);
    systemDriver.join();
    ASSERT_TRUE(systemAnswer == IDOK || systemAnswer == IDCANCEL) << systemAnswer;

    Box::MessageInfo const info{"Escape", "Escape-Test"};
    std::thread driver([] { pressKey(waitForBox(L"Escape-Test"), VK_ESCAPE); });
    Box::ButtonHit const hit = winMessageBoxHandler(nullptr, info);
    driver.join();
    EXPECT_EQ(hit, systemAnswer == IDOK ? Box::ButtonHit::Ok : Box::ButtonHit::Cancel);
}

TEST_F(MessageBoxTest, SwapOnAnInvalidWindowThrows)
{
    std::string const expected = zuq::platform::windows::ErrorCode(ERROR_INVALID_WINDOW_HANDLE).sMessage();
    try
    {
        zuq::platform::windows::WindowProc const swap(reinterpret_cast<HWND>(0x7FFF0), ownerProc);
        ADD_FAILURE() << "no exception";
    }
    catch (zuq::platform::windows::ErrorCodeException const& error)
    {
        EXPECT_EQ(error.code(), static_cast<unsigned long>(ERROR_INVALID_WINDOW_HANDLE));
        EXPECT_EQ(error.what(), expected);
    }
}

} // namespace
} // namespace zuq::test
