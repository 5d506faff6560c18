// Filling a sorted combo box and one keystroke of its type-ahead filter,
// against the bare messages a program without the library would send.
#include "Rows.h"
#include "Timing.h"

#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxImpl.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zuq::bench
{
namespace
{

using platform::windows::ComboBoxData;
using platform::windows::ComboBoxFilterer;
using platform::windows::ComboBoxImpl;
using platform::windows::ComboBoxItems;
using platform::windows::CompareStrings;
using platform::windows::WindowHandle;

constexpr std::size_t s_items = 20'000;
// Targets are the lowest accepted bare time divided by library time, so 1.0 / 1.5 lets the library
// take up to one and a half times as long as the bare code.
constexpr double s_fillTarget = 1.0 / 1.5;
constexpr double s_filterTarget = 1.0 / 1.3;

// Texts in no order, with repeats, as a host's data comes.
std::vector<std::string> makeTexts()
{
    std::vector<std::string> texts;
    texts.reserve(s_items);
    for (std::size_t index = 0; index < s_items; ++index)
    {
        // 7919 shares no factor with 20,000, so the product modulo 20,000 takes each value from 0
        // to 19,999 once, in scattered order. Index 3 gives 23,757 % 20,000 = 3,757, hence the
        // letter 'a' + 13 and the text "nitem 3757".
        std::size_t const mixed = index * 7919 % s_items;
        std::string text(1, static_cast<char>('a' + mixed % 26));
        text += "item " + std::to_string(mixed % (s_items / 2));
        texts.push_back(std::move(text));
    }
    return texts;
}

struct Combo
{
    Combo()
    {
        // A combo box needs an owner for its notifications.
        owner = CreateWindowExW(0, L"Static", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 420, nullptr,
                                nullptr, nullptr, nullptr);
        // Without CBS_SORT the control keeps its strings in the order they are added, so the order
        // that shown() reads back is the order the filling code produced.
        window =
            CreateWindowExW(0, L"ComboBox", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 0,
                            0, 300, 400, owner, nullptr, nullptr, nullptr);
    }
    // Windows destroys child windows with their parent, so the combo box needs no call of its own.
    ~Combo() { DestroyWindow(owner); }
    std::vector<std::wstring> shown() const
    {
        std::vector<std::wstring> texts;
        auto const count = SendMessageW(window, CB_GETCOUNT, 0, 0);
        for (LRESULT index = 0; index < count; ++index)
        {
            // CB_GETLBTEXTLEN leaves out the terminator that CB_GETLBTEXT writes, hence the extra
            // character. Copying through c_str() below drops it again, so that it does not count
            // in comparisons.
            std::wstring text(static_cast<std::size_t>(SendMessageW(window, CB_GETLBTEXTLEN, index, 0)) + 1,
                              L'\0');
            SendMessageW(window, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
            texts.emplace_back(text.c_str());
        }
        return texts;
    }
    HWND owner = nullptr;
    HWND window = nullptr;
};

void fillBare(HWND combo, std::vector<std::wstring> const& texts)
{
    SendMessageW(combo, WM_SETREDRAW, FALSE, 0);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (auto const& text : texts)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(combo, WM_SETREDRAW, TRUE, 0);
    // Switching redraw back on does not by itself show the new contents, so the window is
    // invalidated too.
    InvalidateRect(combo, nullptr, TRUE);
}

// Widens character by character, which is right only for ASCII texts such as those of makeTexts.
std::vector<std::wstring> wide(std::vector<std::string> const& texts)
{
    std::vector<std::wstring> result;
    for (auto const& text : texts)
        result.emplace_back(text.begin(), text.end());
    return result;
}

Measurement fillSorted()
{
    auto const texts = makeTexts();
    Measurement measurement;
    Combo library, bare;
    WindowHandle const handle(library.window);
    ComboBoxItems items;
    std::unique_ptr<ComboBoxFilterer> filterer = std::make_unique<ComboBoxFilterer>(library.window);
    // Takes the addresses of the locals above, which therefore have to outlive the call to
    // addItems.
    ComboBoxData const data{&handle, true, &items, &filterer};
    measurement.libraryMs = millisecondsOf([&] { ComboBoxImpl::addItems(data, texts, true); });
    measurement.bareMs = millisecondsOf(
        [&]
        {
            // Widening and sorting count towards the bare time, because the library is also handed
            // the narrow, unsorted texts.
            auto sorted = wide(texts);
            std::stable_sort(sorted.begin(), sorted.end(), CompareStrings{});
            fillBare(bare.window, sorted);
        });
    measurement.sameResult = library.shown() == bare.shown();
    return measurement;
}

Measurement filterKeystroke()
{
    auto const texts = wide(makeTexts());
    constexpr wchar_t typed = L'k';
    std::vector<std::wstring> matching;
    // Selected outside the timed part, so the bare side pays only for refilling its list. The
    // letter 'k' stands for the remainder 10 modulo 26, which leaves 769 of the 20,000 texts.
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(matching),
                 [](std::wstring const& text) { return text.front() == typed; });
    Measurement measurement;
    Combo library, bare;
    ComboBoxFilterer filterer(library.window);
    filterer.setItems(texts);
    fillBare(library.window, texts);
    fillBare(bare.window, texts);
    filterer.onShowListBox();
    measurement.libraryMs = millisecondsOf([&] { filterer.onCharacterKeyPressed(typed); });
    measurement.bareMs = millisecondsOf([&] { fillBare(bare.window, matching); });
    // Compared before onHideListBox, so that the list is read as the keystroke left it.
    measurement.sameResult = library.shown() == bare.shown();
    filterer.onHideListBox();
    return measurement;
}

RowRegistration const s_fill{"combo box, fill 20,000 sorted", s_fillTarget, fillSorted};
RowRegistration const s_filter{"combo box, one filter keystroke over 20,000", s_filterTarget,
                               filterKeystroke};

} // namespace
} // namespace zuq::bench
