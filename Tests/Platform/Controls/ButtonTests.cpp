#include "ControlsFixture.h"

#include "Platform/Windows/Window/Controls/CheckBox/CheckBoxImpl.h"
#include "Platform/Windows/Window/Controls/Button/SplitButtonDropDown.h"
#include "Ui/Controls/CheckBox.h"
#include "Ui/Controls/SplitButton.h"
#include "Core/Attributes/Colour.h"
#include "Core/Image/Image.h"
#include "Core/Image/ImageInterface.h"

#include <chrono>
#include <thread>

using zuq::platform::windows::CheckBoxImpl;
using zuq::platform::windows::WindowHandle;
using zuq::ui::CheckState;

namespace zuq::test
{
namespace
{

LONG_PTR buttonKind(HWND hwnd)
{
    return GetWindowLongPtrW(hwnd, GWL_STYLE) & BS_TYPEMASK;
}

// A button that answers BM_GETCHECK with a value no button knows.
LRESULT CALLBACK oddCheckProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    constexpr LRESULT unknownCheckValue = 3;
    if (message == BM_GETCHECK)
        return unknownCheckValue;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(ControlsTest, RadioButtonReadsAndSetsItsCheck)
{
    HWND const hwnd = createControl(L"Button", BS_AUTORADIOBUTTON);
    auto radio = attach(hwnd, std::make_shared<zuq::ui::RadioButton>());
    EXPECT_FALSE(radio->isChecked());
    SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(radio->isChecked());
    radio->setChecked(false);
    EXPECT_EQ(SendMessageW(hwnd, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    radio->setChecked(true);
    EXPECT_EQ(SendMessageW(hwnd, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(ControlsTest, IndeterminateMakesAnAutomaticThreeStateBox)
{
    struct Case
    {
        DWORD style;
    } const cases[] = {{BS_AUTOCHECKBOX}, {BS_CHECKBOX}, {BS_3STATE}};
    for (auto const& c : cases)
    {
        HWND const hwnd = createControl(L"Button", c.style);
        auto box = attach(hwnd, std::make_shared<zuq::ui::CheckBox>());
        box->setCheckState(CheckState::indeterminate);
        EXPECT_EQ(buttonKind(hwnd), BS_AUTO3STATE) << c.style;
        EXPECT_EQ(box->getCheckState(), CheckState::indeterminate);
        box->setCheckState(CheckState::checked);
        EXPECT_EQ(box->getCheckState(), CheckState::checked);
        EXPECT_EQ(buttonKind(hwnd), BS_AUTO3STATE) << "the three-state style stays";
        box->setCheckState(CheckState::unchecked);
        EXPECT_EQ(box->getCheckState(), CheckState::unchecked);
    }
}

TEST_F(ControlsTest, AClickedThreeStateBoxBecomesTwoStateAndReportsItsState)
{
    HWND const hwnd = createControl(L"Button", BS_AUTOCHECKBOX);
    auto box = attach(hwnd, std::make_shared<zuq::ui::CheckBox>());
    std::vector<CheckState> reported;
    box->checkStateChangedEvent.add([&](auto&, CheckState state) { reported.push_back(state); });
    CheckBoxImpl::enableTriStateMode(WindowHandle(hwnd), true);
    EXPECT_EQ(buttonKind(hwnd), BS_AUTO3STATE);
    click(hwnd, {8, 15});
    ASSERT_TRUE(waitFor([&] { return !reported.empty(); }));
    EXPECT_EQ(reported, std::vector<CheckState>{CheckState::checked});
    EXPECT_EQ(buttonKind(hwnd), BS_AUTOCHECKBOX) << "the dialog makes a clicked three-state box two-state";
    click(hwnd, {8, 15});
    ASSERT_TRUE(waitFor([&] { return reported.size() == 2; }));
    EXPECT_EQ(reported.back(), CheckState::unchecked);
    CheckBoxImpl::enableTriStateMode(WindowHandle(hwnd), true);
    CheckBoxImpl::enableTriStateMode(WindowHandle(hwnd), false);
    EXPECT_EQ(buttonKind(hwnd), BS_AUTOCHECKBOX);
    box->checkStateChangedEvent.clear();
}

TEST_F(ControlsTest, UnknownAndUnattachedCheckStatesReadAsUnchecked)
{
    registerClass(L"ZuqOddCheck", oddCheckProc);
    HWND const odd = createControl(L"ZuqOddCheck", 0);
    expectAssert("Unknown checkbox state.");
    EXPECT_EQ(CheckBoxImpl::getCheckState(WindowHandle(odd)), CheckState::unchecked);
    DestroyWindow(odd);

    expectAssert("Not attached to a check box.");
    expectAssert("Checkbox state is invalid");
    EXPECT_EQ(CheckBoxImpl::getCheckState(WindowHandle()), CheckState::unchecked);
    expectAssert("Unknown checkbox state");
    CheckBoxImpl::setCheckState(WindowHandle(), static_cast<CheckState>(7));
}

class SplitButtonTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        m_hwnd = createControl(L"Button", BS_SPLITBUTTON, {10, 10, 130, 40}, 7);
        m_button = attach(m_hwnd, std::make_shared<zuq::ui::SplitButton>());
        m_button->displayPopupMenuEvent.add(
            [](auto&)
            {
                zuq::ui::SplitButton::MenuEntries entries;
                entries.push_back(std::make_unique<zuq::ui::MenuEntry>(41, "First"));
                entries.push_back(std::make_unique<zuq::ui::MenuEntry>(42, "Second"));
                return entries;
            });
        m_button->popupMenuEntrySelectedEvent.add([this](auto&, int id) { chosen.push_back(id); });
    }
    void TearDown() override
    {
        m_button->displayPopupMenuEvent.clear();
        m_button->popupMenuEntrySelectedEvent.clear();
        ControlsTest::TearDown();
    }
    // Presses the drop-down arrow with the mouse.
    void clickArrow()
    {
        RECT client{};
        GetClientRect(m_hwnd, &client);
        click(m_hwnd, {client.right - 6, client.bottom / 2});
    }
    void dropDown() { zuq::platform::windows::onSplitButtonDropDown(WindowHandle(m_hwnd)); }

    HWND m_hwnd = nullptr;
    std::shared_ptr<zuq::ui::SplitButton> m_button;
    std::vector<int> chosen;
};

TEST_F(SplitButtonTest, TheArrowsMenuDeliversTheChosenId)
{
    factory().whileMenuShown = [] { sendKeys({VK_DOWN, VK_DOWN, VK_RETURN}); };
    clickArrow();
    ASSERT_TRUE(waitFor([&] { return !chosen.empty(); }));
    EXPECT_EQ(chosen, std::vector<int>{42});
    EXPECT_EQ(factory().menusShown, 1);
}

TEST_F(SplitButtonTest, TheClickThatClosesTheMenuDoesNotReopenIt)
{
    factory().whileMenuShown = [] { sendKeys({VK_ESCAPE}); };
    dropDown();
    auto const dismissed = std::chrono::steady_clock::now();
    EXPECT_EQ(factory().menusShown, 1);
    dropDown();
    bool const withinWindow = std::chrono::steady_clock::now() - dismissed < std::chrono::milliseconds(20);
    if (withinWindow)
    {
        EXPECT_EQ(factory().menusShown, 1) << "a drop-down within 20 ms of the dismissal shows nothing";
    }
    waitFor([&] { return std::chrono::steady_clock::now() - dismissed > std::chrono::milliseconds(25); });
    dropDown();
    EXPECT_EQ(factory().menusShown, withinWindow ? 2 : 3);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(SplitButtonTest, ADropDownWhileTheMenuIsOpenOnlyClosesIt)
{
    factory().whileMenuShown = [this]
    {
        factory().whileMenuShown = nullptr;
        dropDown(); // the synthetic press outside the menu ends its loop
    };
    moveMouse(parentWindow(), {300, 200}); // away from where the menu opens
    dropDown();
    releaseButton(MouseButton::left); // the synthetic press has no release
    EXPECT_EQ(factory().menusShown, 1);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(SplitButtonTest, AThrowingHandlerLeavesTheMenuUsable)
{
    m_button->displayPopupMenuEvent.add([](auto&) -> zuq::ui::SplitButton::MenuEntries
                                        { throw std::runtime_error("entries failed"); });
    EXPECT_THROW(dropDown(), std::runtime_error);
    m_button->displayPopupMenuEvent.clear();
    m_button->displayPopupMenuEvent.add(
        [](auto&)
        {
            zuq::ui::SplitButton::MenuEntries entries;
            entries.push_back(std::make_unique<zuq::ui::MenuEntry>(5, "Only"));
            return entries;
        });
    factory().whileMenuShown = [] { sendKeys({VK_DOWN, VK_RETURN}); };
    dropDown();
    EXPECT_EQ(chosen, std::vector<int>{5});
}

} // namespace
} // namespace zuq::test

namespace zuq::test
{
namespace
{

TEST_F(ControlsTest, ButtonImagesAreOwnedAndFreed)
{
    if (buttonsKeepACopyOfEveryImage())
        GTEST_SKIP() << "this system's buttons keep a copy of every bitmap they are given and never free it, "
                        "so no count of GDI objects can stay flat";
    HWND const hwnd = createControl(L"Button", BS_PUSHBUTTON | BS_BITMAP, {10, 10, 60, 40});
    auto button = attach(hwnd, std::make_shared<zuq::ui::Button>());
    auto const red = makeSolidImage(zuq::attr::Colour(255, 0, 0));
    button->setImage(red);
    auto const shown = reinterpret_cast<HBITMAP>(SendMessageW(hwnd, BM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(shown, nullptr);
    BITMAP info{};
    EXPECT_NE(GetObjectW(shown, sizeof(info), &info), 0) << "the shown bitmap lives";
    EXPECT_EQ(info.bmWidth, 16);

    int const before = countGdiObjects();
    for (int round = 0; round < 1000; ++round)
        button->setImage(red);
    EXPECT_EQ(countGdiObjects(), before);

    zuq::Image empty(nullptr); // not a platform image: ignored
    auto const current = SendMessageW(hwnd, BM_GETIMAGE, IMAGE_BITMAP, 0);
    button->setImage(empty);
    EXPECT_EQ(SendMessageW(hwnd, BM_GETIMAGE, IMAGE_BITMAP, 0), current);

    button->detach(false);
    EXPECT_EQ(SendMessageW(hwnd, BM_GETIMAGE, IMAGE_BITMAP, 0), 0) << "detaching takes the bitmap off";
    EXPECT_EQ(countGdiObjects(), before - 1);
    DestroyWindow(hwnd);
}

} // namespace
} // namespace zuq::test
