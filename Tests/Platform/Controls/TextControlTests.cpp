/*
 * Exercises edit boxes, date-time pickers and DateTime, the controls through real Windows windows.
 * A control test creates a window, attaches a user-interface object to it and compares that
 * object's answers with the styles or messages of the window itself; static Impl calls with an
 * empty handle cover the unattached case. The Escape tests build a page with an edit box on it,
 * and sheetProc counts the commands that arrive at the sheet in the shared s_cancels. The helper
 * utc() supplies times to the picker tests and to the calendar test, which needs no window.
 */
#include "ControlsFixture.h"

#include "Platform/Windows/Window/Controls/DateTimePicker/DateTimePickerImpl.h"
#include "Platform/Windows/Window/Controls/EditBox/EditBoxImpl.h"
#include "Ui/Controls/DateTimePicker.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Dialog/Dialog.h"

using zuq::datetime::DateTime;
using zuq::platform::windows::DateTimePickerImpl;
using zuq::platform::windows::EditBoxImpl;
using zuq::platform::windows::WindowHandle;

namespace zuq::test
{
namespace
{

TEST_F(ControlsTest, EditBoxStyleWordNamesAlignmentAndModes)
{
    struct Case
    {
        DWORD style;
        // Expected sum of the flags in the word. A control with both ES_CENTER and ES_RIGHT must
        // answer 2, as for centre alone, and not a sum of two alignments.
        unsigned word;
    } const cases[] = {
        {0, 0},
        {ES_CENTER | ES_READONLY | ES_MULTILINE, 2 + 8 + 32},
        {ES_CENTER | ES_RIGHT, 2},
        {ES_RIGHT | ES_NOHIDESEL, 4 + 16},
    };
    for (auto const& c : cases)
    {
        HWND const hwnd = createControl(L"Edit", c.style);
        auto edit = attach(hwnd, std::make_shared<zuq::ui::EditBox>());
        EXPECT_EQ(edit->editBoxInterface()->wStyle(), c.word) << c.style;
        EXPECT_EQ(edit->editBoxInterface()->boMultiLine(), (c.style & ES_MULTILINE) != 0);
        EXPECT_EQ(edit->editBoxInterface()->boReadOnly(), (c.style & ES_READONLY) != 0);
    }
}

TEST_F(ControlsTest, EditBoxSelectsLimitsAndCountsText)
{
    HWND const hwnd = createControl(L"Edit", ES_AUTOHSCROLL);
    auto& edit = *attach(hwnd, std::make_shared<zuq::ui::EditBox>())->editBoxInterface();
    EXPECT_EQ(edit.selection(), (std::pair<std::size_t, std::size_t>{0, 0}));
    SetWindowTextW(hwnd, L"abcdefgh");
    EXPECT_EQ(edit.iTextLength(), 8u);
    // Without an end the selection runs to the end of the text, so 3 becomes {3, 8} for the eight
    // characters.
    edit.vSelect(3, std::nullopt);
    EXPECT_EQ(edit.selection(), (std::pair<std::size_t, std::size_t>{3, 8}));
    // The second argument is an end position, not a length: {1, 2} covers only the "b", while a
    // length of 2 would have given {1, 3}.
    edit.vSelect(1, 2);
    EXPECT_EQ(edit.selection(), (std::pair<std::size_t, std::size_t>{1, 2}));
    edit.vMaxLengthSet(20);
    EXPECT_EQ(edit.iMaxLength(), 20u);
    edit.vReadOnlySet(true);
    EXPECT_TRUE(edit.boReadOnly());
    edit.vSetCueBanner("Name", true);
    std::wstring banner(16, L'\0');
    SendMessageW(hwnd, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(banner.data()), 16);
    // The comparison stops at the first terminator; comparing the whole 16-character string would
    // include its zero padding.
    EXPECT_STREQ(banner.c_str(), L"Name");

    // One assertion is expected for each of the two calls on an empty handle, which still answer
    // zero length and an empty selection.
    expectAssert("Not attached to an edit box control", 2);
    EXPECT_EQ(EditBoxImpl::iTextLength(WindowHandle()), 0u);
    EXPECT_EQ(EditBoxImpl::selection(WindowHandle()), (std::pair<std::size_t, std::size_t>{0, 0}));
}

// A stand-in property sheet: counts the Cancel commands posted to it.
int s_cancels = 0;
LRESULT CALLBACK sheetProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A zero lParam means that the command names no control as its sender, so a click on a Cancel
    // button would not be counted.
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && lParam == 0)
        ++s_cancels;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The user-interface dialog of a page window, on the platform's own window.
std::shared_ptr<zuq::ui::Dialog> attachPage(HWND page)
{
    auto dialog = std::make_shared<zuq::ui::Dialog>();
    // The platform interface is set first because the attach below needs an object to work
    // through.
    dialog->setInterface(
        std::make_unique<zuq::platform::windows::DialogControl<zuq::platform::windows::Window>>());
    // The flag is repeated at detach: false for the page, whose window the tests destroy
    // themselves, and true for the edit boxes, which have no DestroyWindow of their own here.
    dialog->attach(WindowHandle(page), false);
    return dialog;
}

// An edit box of `style` on the page, attached and owned by its dialog.
std::shared_ptr<zuq::ui::EditBox> attachEdit(HWND page, DWORD style,
                                             std::shared_ptr<zuq::ui::Dialog> const& dialog)
{
    HWND const hwnd = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | style, 10, 10, 100, 40, page,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
    auto edit = std::make_shared<zuq::ui::EditBox>();
    edit->setOwner(dialog);
    edit->attach(WindowHandle(hwnd), true);
    return edit;
}

// Escape is expected to cancel only when both conditions hold: the edit box is multi-line and its
// dialog is marked as a property sheet page. The second and third cases each drop one condition
// and expect a count of 0.
TEST_F(ControlsTest, EscapeInAMultiLineEditCancelsTheSheetOfItsPage)
{
    registerClass(L"ZuqTestSheet", sheetProc);
    HWND const sheet = CreateWindowExW(0, L"ZuqTestSheet", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200,
                                       parentWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
    HWND const page = CreateWindowExW(0, WC_DIALOG, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, sheet,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
    auto dialog = attachPage(page);

    struct Case
    {
        DWORD style;
        bool page;
        int cancels;
    } const cases[] = {{ES_MULTILINE, true, 1}, {0, true, 0}, {ES_MULTILINE, false, 0}};
    for (auto const& c : cases)
    {
        // The counter is shared by the whole program, so each case has to start from zero.
        s_cancels = 0;
        dialog->setPropertySheetPage(c.page);
        auto edit = attachEdit(page, c.style, dialog);
        ASSERT_TRUE(focusWindow(WindowHandle::hWndFromHandle(edit->getInterface().getWindowHandle())));
        pressKey(VK_ESCAPE);
        // The Cancel command is posted, not sent, so it reaches sheetProc only once the queue is
        // pumped; checking the count earlier could miss it.
        pumpMessages();
        EXPECT_EQ(s_cancels, c.cancels) << c.style << " " << c.page;
        edit->detach(true);
    }
    dialog->detach(false);
    // The page is a child of the sheet and goes with it, which is why the dialog is detached from
    // the page beforehand.
    DestroyWindow(sheet);
}

// The page is marked as a property sheet page but is a popup without a parent, so the search for
// the sheet fails. Two assertions are expected from the one key press, and no Cancel command.
TEST_F(ControlsTest, EscapeOnAPageWithoutASheetPostsNothing)
{
    // A page of its own, with no sheet around it.
    HWND const page = CreateWindowExW(0, WC_DIALOG, L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
    auto dialog = attachPage(page);
    dialog->setPropertySheetPage(true);
    auto edit = attachEdit(page, ES_MULTILINE, dialog);
    ASSERT_TRUE(focusWindow(WindowHandle::hWndFromHandle(edit->getInterface().getWindowHandle())));
    expectAssert("Unable to obtain property sheet window handle.");
    expectAssert("Not a zuq::platform::windows::WindowHandle.");
    pressKey(VK_ESCAPE);
    // The key press is handled through the message queue, so the test waits until both assertions
    // are recorded before it looks for a posted command.
    EXPECT_TRUE(waitFor([&] { return assertions().size() == 2; }));
    MSG message{};
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE)) << "nothing was posted";
    edit->detach(true);
    dialog->detach(false);
    DestroyWindow(page);
}

// The picker shows local time; these cases only mean something away from UTC.
bool awayFromUtc()
{
    TIME_ZONE_INFORMATION zone{};
    GetTimeZoneInformation(&zone);
    return zone.Bias != 0 || zone.DaylightBias != 0;
}

// Builds a DateTime from ordinary calendar numbers. The tm structure counts years from 1900 and
// months from 0, so July 2024 is stored as year 124 and month 6; the weekday stays 0 and is not an
// input.
DateTime utc(int year, int month, int day, int hour, int minute, int second)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return DateTime(time);
}

TEST_F(ControlsTest, PickerRoundTripsUtcThroughLocalTime)
{
    if (!awayFromUtc())
        GTEST_SKIP() << "the process runs in UTC; the local-time conversion cannot be told apart";
    HWND const hwnd =
        createControl(DATETIMEPICK_CLASSW, DTS_SHOWNONE | DTS_LONGDATEFORMAT, {10, 10, 250, 40});
    auto picker = attach(hwnd, std::make_shared<zuq::ui::DateTimePicker>());
    // Counted in ticks and smaller than one second. The picker holds whole seconds, so a value set
    // with this excess must come back without it.
    constexpr std::int64_t milliseconds = 7'890'000;
    for (auto const& value :
         {utc(2024, 7, 15, 12, 34, 56), utc(2024, 1, 3, 23, 30, 0), utc(1999, 12, 31, 0, 0, 1)})
    {
        ASSERT_TRUE(picker->setDateTime(DateTime(value.getTicks() + milliseconds)));
        SYSTEMTIME shown{};
        // Asks the control directly, bypassing the picker object, so that an error made equally in
        // both directions of the conversion cannot hide in the round trip.
        ASSERT_EQ(SendMessageW(hwnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)), GDT_VALID);
        EXPECT_NE(shown.wHour, value.toUtcCalendarTime().tm_hour) << "the picker shows local time";
        DateTime back;
        ASSERT_TRUE(picker->getDateTime(back));
        EXPECT_EQ(back, value) << "same to the second";
    }
    picker->setNone();
    // The 42 is a marker: when the picker holds no date, getDateTime must answer false and leave
    // the caller's value as it was.
    DateTime untouched(42);
    EXPECT_FALSE(picker->getDateTime(untouched));
    EXPECT_EQ(untouched.getTicks(), 42);
}

// A picker that cannot answer a value.
LRESULT CALLBACK failingPickerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == DTM_GETSYSTEMTIME)
        return GDT_ERROR;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(ControlsTest, PickerErrorsAndUnshowableDatesAnswerFalse)
{
    registerClass(L"ZuqFailingPicker", failingPickerProc);
    HWND const failing = createControl(L"ZuqFailingPicker", 0);
    DateTime value(42);
    // The static function is called on the bare window because this class is no real picker;
    // GDT_ERROR must count as a failure just as an empty picker does.
    EXPECT_FALSE(DateTimePickerImpl::getDateTime(value, WindowHandle(failing)));
    EXPECT_EQ(value.getTicks(), 42);
    DestroyWindow(failing);

    HWND const hwnd = createControl(DATETIMEPICK_CLASSW, 0, {10, 10, 250, 40});
    auto picker = attach(hwnd, std::make_shared<zuq::ui::DateTimePicker>());
    EXPECT_FALSE(picker->setDateTime(utc(1500, 1, 1, 0, 0, 0))) << "before 1601 Windows has no date";
    SYSTEMTIME invalid{};
    invalid.wYear = 2024;
    invalid.wMonth = 13;
    invalid.wDay = 40;
    // Month 13 and day 40 form no date, so the conversion must answer an empty optional and not
    // roll over into 2025.
    EXPECT_FALSE(DateTimePickerImpl::getDateTimeFromSystemTime(invalid).has_value());

    // One assertion for the read and one for the write on an empty handle.
    expectAssert("Not attached to date time picker control.", 2);
    EXPECT_FALSE(DateTimePickerImpl::getDateTime(value, WindowHandle()));
    EXPECT_FALSE(DateTimePickerImpl::setDateTime(value, WindowHandle()));
}

TEST(DateTime, CalendarTimesAndTicksAgree)
{
    struct Case
    {
        int year, month, day, hour, minute, second;
        // Seconds from the start of 1970, negative before it. The leap day 29 February 2000 begins
        // at 951,782,400, and twelve hours add 43,200 to make 951,825,600.
        std::int64_t seconds;
        int weekday;
    } const cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 4},
        {2000, 2, 29, 12, 0, 0, 951'825'600, 2},
        {1969, 12, 31, 23, 59, 59, -1, 3},
        {1601, 1, 1, 0, 0, 0, -11'644'473'600, 1},
    };
    for (auto const& c : cases)
    {
        auto const value = utc(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(value.getTicks(), c.seconds * DateTime::ticksPerSecond) << c.year;
        // The way back must round towards the past for negative ticks: -1 second is 23:59:59 on 31
        // December 1969, not a time in 1970.
        auto const back = value.toUtcCalendarTime();
        EXPECT_EQ(back.tm_year + 1900, c.year);
        EXPECT_EQ(back.tm_mon + 1, c.month);
        EXPECT_EQ(back.tm_mday, c.day);
        EXPECT_EQ(back.tm_sec, c.second);
        // Weekdays count from Sunday as 0, so 1 January 1970, a Thursday, gives 4. As utc() never
        // sets the weekday, it has to be worked out from the ticks.
        EXPECT_EQ(back.tm_wday, c.weekday);
    }
    std::tm overflowing{};
    overflowing.tm_year = 2023 - 1900;
    overflowing.tm_mon = 12; // January of the next year
    overflowing.tm_mday = 1;
    EXPECT_EQ(DateTime(overflowing), utc(2024, 1, 1, 0, 0, 0));
}

} // namespace
} // namespace zuq::test
