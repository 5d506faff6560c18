// What a dialog paints, read back from the screen, and what its platform
// object answers.
#include "DialogFixture.h"

#include "DialogResources.h"
#include "Platform/Windows/Window/Dialog/Dialog.h"
#include "Ui/Controls/Button.h"
#include "Ui/Menu/ContextMenuInfo.h"

namespace zuq::test
{
namespace
{

COLORREF rgb(zuq::attr::Colour const& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

void repaint(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pumpMessages();
}

TEST_F(DialogTest, BackgroundAndLabelColoursArePainted)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    auto* const platform = dynamic_cast<zuq::platform::windows::Dialog*>(uiDialog(dialog).interfacePointer());
    ASSERT_NE(platform, nullptr);
    zuq::attr::Colour const background{40, 160, 90, 0}; // the alpha is not used
    zuq::attr::Colour const label{200, 30, 30};
    platform->overrideDefaultBackgroundColour({1, 2, 3});
    expectAssert("Background colour brush already created.");
    platform->overrideDefaultBackgroundColour(background); // the first brush is deleted
    auto const text = uiDialog(dialog).findControl<zuq::ui::StaticControlBase>(IDC_LABEL);
    ASSERT_NE(text, nullptr);
    text->setBackgroundColour(label);

    repaint(dialog);
    RECT labelRect{};
    GetClientRect(GetDlgItem(dialog, IDC_LABEL), &labelRect);
    // A spot of the label beyond its text, and one of the dialog beside it.
    EXPECT_EQ(pixelAt(GetDlgItem(dialog, IDC_LABEL), {labelRect.right - 2, labelRect.bottom - 2}),
              rgb(label));
    EXPECT_EQ(pixelAt(dialog, {2, 2}), rgb(background));
}

TEST_F(DialogTest, PropertySheetButtonsAnswerTheRegisteredButtonOrOneEmptyButton)
{
    HWND const dialog = createDialog(IDD_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    auto* const platform = dynamic_cast<zuq::platform::windows::Dialog*>(uiDialog(dialog).interfacePointer());
    ASSERT_NE(platform, nullptr);
    using Button = zuq::ui::DialogInterface::PropertySheetButton;
    auto const ok = platform->getPropertySheetButton(Button::ok);
    EXPECT_EQ(ok, uiDialog(dialog).findControl<zuq::ui::Button>(IDOK));
    EXPECT_EQ(platform->getPropertySheetButton(Button::finish), ok);
    EXPECT_EQ(platform->getPropertySheetButton(static_cast<Button>(17)), ok);

    expectAssert("Window doesn't exist", 2);
    auto const apply = platform->getPropertySheetButton(Button::apply);
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(platform->getPropertySheetButton(Button::help), apply);
    EXPECT_FALSE(apply->isAttached());
}

TEST_F(DialogTest, DialogWithoutContextMenuHandlerDeclinesTheMenu)
{
    HWND const dialog = createDialog(IDD_PLAIN);
    ASSERT_NE(dialog, nullptr);
    auto& ui = uiDialog(dialog);
    zuq::ui::Position position{3, 4};
    std::unique_ptr<zuq::ui::ContextMenuInfo> info;
    EXPECT_EQ(ui.getInterface().onContextMenuPreProcess(position, info), (std::pair{false, false}));
    EXPECT_EQ(info, nullptr);

    ui.contextMenuEvent.add([](auto&, zuq::ui::Position, zuq::ui::ContextMenuInfo*) {});
    EXPECT_EQ(ui.getInterface().onContextMenuPreProcess(position, info), (std::pair{true, false}));
    EXPECT_NE(info, nullptr);
}

} // namespace
} // namespace zuq::test
