/*
 * Builds a dialog with one control of each listed window kind, destroys the dialog's window and
 * checks that no control object survives. The test holds the controls through weak pointers only,
 * so once the factory and the test have let the dialog go, anything still alive is held by
 * something else.
 */
#include "ControlsFixture.h"

#include "Core/String/String.h"
#include "Ui/Controls/Button.h"
#include "Ui/Controls/ImageControl.h"
#include "Ui/Controls/OwnerDrawControl.h"
#include "Ui/Controls/Trackbar.h"

#include <commctrl.h>

using zuq::platform::windows::WindowHandle;

namespace zuq::test
{
namespace
{

// A row's position fixes its control's id: row 0 gets 300 and row 14 gets 314.
struct Child
{
    wchar_t const* className;
    DWORD style;
};

// One window of every standard kind a dialog makes a control for.
Child const s_children[] = {
    {L"Button", BS_PUSHBUTTON},      {L"Button", BS_SPLITBUTTON},     {L"Button", BS_AUTOCHECKBOX},
    {L"Button", BS_AUTORADIOBUTTON}, {L"ComboBox", CBS_DROPDOWNLIST}, {L"ComboBox", CBS_DROPDOWN},
    {L"Edit", ES_MULTILINE},         {L"ListBox", LBS_NOTIFY},        {L"Static", SS_BITMAP},
    {L"Static", SS_OWNERDRAW},       {L"SysDateTimePick32", 0},       {L"msctls_trackbar32", 0},
    {L"msctls_updown32", 0},         {L"SplitterControl", 0},         {L"OwnerDrawControl", 0},
};

TEST_F(ControlsTest, EveryControlIsFreedWithItsDialog)
{
    HWND const page = createDialogWindow(parentWindow());
    auto dialog = std::make_shared<zuq::ui::Dialog>();
    auto const fixtureDialog = factory().dialog;
    // The factory finds a dialog by comparing handles with this pair, so the new page must be
    // entered before it is attached. The fixture's pair is kept to be put back later.
    factory().dialog = {page, dialog};
    dialog->attach(WindowHandle(page), false);

    std::vector<std::weak_ptr<zuq::ui::Window>> controls;
    int id = 300;
    for (auto const& child : s_children)
    {
        HWND const hwnd = CreateWindowExW(0, child.className, L"", WS_CHILD | WS_VISIBLE | child.style, 10,
                                          10, 80, 30, page, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                          GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(hwnd, nullptr) << zuq::str::toUtf8(child.className);
        dialog->addDialogControl(WindowHandle(hwnd));
        // Strong only within this pass of the loop; the list keeps a weak pointer.
        auto const control = dialog->findControlWindow(id);
        ASSERT_NE(control, nullptr) << zuq::str::toUtf8(child.className);
        EXPECT_TRUE(control->isAttached()) << zuq::str::toUtf8(child.className);
        controls.push_back(control);
        ++id;
    }
    // Each kind gets its own control type, so that its events reach it.
    EXPECT_NE(dialog->findControl<zuq::ui::Trackbar>(311), nullptr);
    // The ids follow the table: the trackbar is row 11, the owner-drawn control row 14.
    EXPECT_NE(dialog->findControl<zuq::ui::OwnerDrawControl>(314), nullptr);
    // Controls that own bitmaps give them back too.
    {
        // The strong pointers below end with this block. Held any longer, they would keep three
        // controls alive past the final check. Ids 308 and 309 are the bitmap static and the
        // owner-drawn static.
        zuq::Image const image = makeSolidImage({200, 30, 30});
        auto const button = dialog->findControl<zuq::ui::Button>(300);
        auto const plainImage = dialog->findControl<zuq::ui::ImageControl>(308);
        auto const drawnImage = dialog->findControl<zuq::ui::ImageControl>(309);
        ASSERT_TRUE(button != nullptr && plainImage != nullptr && drawnImage != nullptr);
        // Where buttons keep a copy of every bitmap, the copy would count as ours.
        if (!buttonsKeepACopyOfEveryImage())
            button->setImage(image);
        plainImage->imageControlInterface()->setImage(image);
        drawnImage->imageControlInterface()->setImage(image);
    }
    DestroyWindow(page);
    // The factory's pair also owns the dialog, so it must be replaced before the reset below can
    // drop the last reference held here.
    factory().dialog = fixtureDialog;
    dialog.reset();
    for (std::size_t index = 0; index < controls.size(); ++index)
        EXPECT_TRUE(controls[index].expired())
            << zuq::str::toUtf8(s_children[index].className) << " " << s_children[index].style;
}

} // namespace
} // namespace zuq::test
