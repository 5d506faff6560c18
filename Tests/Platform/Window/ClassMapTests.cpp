/*
 * Creates a native window for each class name in a table of expectations, through the front-end
 * objects a host uses, and checks the window, its recognised class and the platform object behind
 * it. classRows() holds the table, expectCreated() runs one row, and the single test runs the
 * table before and after a stop and restart of the factory. The same table is compared with the
 * factory's own class map, so neither may hold a name the other lacks. Where the system cannot
 * create a browser object, that one row is left out and the test ends as skipped.
 */
#include "PlatformFixture.h"
#include "Mfc/VisualManager/GlobalData.h"

#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/Button/ButtonControls.h"
#include "Platform/Windows/Window/Controls/ComboBox/ComboBoxControl.h"
#include "Platform/Windows/Window/Controls/EditBox/TextControls.h"
#include "Platform/Windows/Window/Controls/HtmlControl/HtmlControl.h"
#include "Platform/Windows/Window/Controls/ImageControl/ImageControl.h"
#include "Platform/Windows/Window/Controls/LinkControl/LinkControl.h"
#include "Platform/Windows/Window/Controls/ListBox/ListBoxControl.h"
#include "Platform/Windows/Window/Controls/OwnerDrawControl/OwnerDrawControl.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControl.h"
#include "Platform/Windows/Window/Controls/Splitter/SplitterControl.h"
#include "Platform/Windows/Window/Controls/Trackbar/TrackbarControl.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeControl.h"
#include "Ui/Controls/Button.h"
#include "Ui/Controls/CheckBox.h"
#include "Ui/Controls/ComboBox.h"
#include "Ui/Controls/DateTimePicker.h"
#include "Ui/Controls/EditBox.h"
#include "Ui/Controls/HtmlControl.h"
#include "Ui/Controls/ImageControl.h"
#include "Ui/Controls/LinkControl.h"
#include "Ui/Controls/ListBox.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Controls/ListControlInterface.h"
#include "Ui/Controls/OwnerDrawControl.h"
#include "Ui/Controls/PropertyGrid/PropertyGridControl.h"
#include "Ui/Controls/SpinControl.h"
#include "Ui/Controls/SplitButton.h"
#include "Ui/Controls/SplitterControl.h"
#include "Ui/Controls/StaticControlBase.h"
#include "Ui/Controls/Trackbar.h"
#include "Ui/Controls/TreeControl.h"

#include <functional>
#include <set>
#include <string_view>
#include <typeinfo>

namespace zuq::test
{
namespace
{

namespace pw = zuq::platform::windows;
using pw::DialogControl;
using pw::Window;
using zuq::ui::WindowClass;
using Flags = zuq::ui::details::WindowInterfaceFactory::CreationFlags;

// One class name of the class map: the front end a host makes for it, the
// class its native window is recognised as and the platform object it gets.
struct ClassRow
{
    // Used as the key expected in the factory's class map, as the name passed to create() and as
    // the label in failure messages.
    char const* className;
    // A function rather than an object, because the table is static and is run twice: each run
    // needs a new front end, as the previous one has been detached and its window destroyed.
    std::function<std::shared_ptr<zuq::ui::Window>()> makeUi;
    // Not unique: the "ListBox" and "HtmlControl" rows both expect listBox, and only the platform
    // object's type tells them apart.
    WindowClass windowClass;
    std::function<bool(zuq::ui::WindowInterface const&)> isItsPlatformObject;
};

// Makes a check for one exact dynamic type. A dynamic_cast would also accept derived classes, so
// the rows that ask for plain DialogControl<Window> would pass for a more specialised control as
// well.
template<typename Platform> std::function<bool(zuq::ui::WindowInterface const&)> exactly()
{
    return [](zuq::ui::WindowInterface const& object) { return typeid(object) == typeid(Platform); };
}

// The list control's template is instantiated inside the platform library
// and its type identity is not exported: it is known by its interface.
bool isListControl(zuq::ui::WindowInterface const& object)
{
    // Both casts are needed: the first tells a list control from other controls, the second shows
    // that the object is built on the dialog control over Window like the rest of the table.
    return dynamic_cast<zuq::ui::ListControlInterface const*>(&object) != nullptr &&
           dynamic_cast<DialogControl<Window> const*>(&object) != nullptr;
}

// The shared_ptr<Ui> converts to a pointer to the base window through the function's return type,
// which lets rows with different front ends share one field type.
template<typename Ui> std::function<std::shared_ptr<zuq::ui::Window>()> front()
{
    return [] { return std::make_shared<Ui>(); };
}

// Built on the first call and shared from then on. The names must match the factory's class map
// exactly, so a class name added to or removed from the factory needs the same change here.
std::vector<ClassRow> const& classRows()
{
    static std::vector<ClassRow> const rows = {
        {"StaticControl", front<zuq::ui::StaticControlBase>(), WindowClass::staticText,
         exactly<DialogControl<Window>>()},
        {"EditBox", front<zuq::ui::EditBox>(), WindowClass::editBox,
         exactly<pw::EditBox<Window, DialogControl>>()},
        {"Button", front<zuq::ui::Button>(), WindowClass::pushButton,
         exactly<pw::ButtonBase<Window, DialogControl>>()},
        {"SplitButton", front<zuq::ui::SplitButton>(), WindowClass::splitButton,
         exactly<pw::ButtonBase<Window, DialogControl>>()},
        {"CheckBox", front<zuq::ui::CheckBox>(), WindowClass::checkBox,
         exactly<pw::CheckBox<Window, DialogControl>>()},
        {"RadioButton", front<zuq::ui::RadioButton>(), WindowClass::radioButton,
         exactly<pw::RadioButton<Window, DialogControl>>()},
        {"ComboBox", front<zuq::ui::ComboBox>(), WindowClass::comboBox,
         exactly<pw::ComboBox<Window, DialogControl>>()},
        {"ListControl", front<zuq::ui::ListControl>(), WindowClass::listControl, isListControl},
        {"TreeControl", front<zuq::ui::TreeControl>(), WindowClass::treeControl,
         exactly<pw::TreeControl<Window, DialogControl>>()},
        {"ListBox", front<zuq::ui::ListBox>(), WindowClass::listBox,
         exactly<pw::ListBox<Window, DialogControl>>()},
        {"OwnerDrawControl", front<zuq::ui::OwnerDrawControl>(), WindowClass::ownerDrawControl,
         exactly<pw::OwnerDrawControl<Window, DialogControl>>()},
        {"ImageControl", front<zuq::ui::ImageControl>(), WindowClass::image,
         exactly<pw::ImageControl<Window, DialogControl>>()},
        {"GroupBox", front<zuq::ui::StaticControlBase>(), WindowClass::groupBox,
         exactly<DialogControl<Window>>()},
        {"SpinControl", front<zuq::ui::SpinControl>(), WindowClass::spin, exactly<DialogControl<Window>>()},
        {"DateTimePicker", front<zuq::ui::DateTimePicker>(), WindowClass::dateTimePicker,
         exactly<pw::DateTimePicker<Window, DialogControl>>()},
        {"SplitterControl", front<zuq::ui::SplitterControl>(), WindowClass::splitter,
         exactly<pw::SplitterControl<Window, DialogControl>>()},
        {"LinkControl", front<zuq::ui::LinkControl>(), WindowClass::linkControl, exactly<pw::LinkControl>()},
        {"Trackbar", front<zuq::ui::Trackbar>(), WindowClass::trackbar,
         exactly<pw::Trackbar<Window, DialogControl>>()},
        // The browser's host window is a list box: only the creator's handle
        // names the HTML control's class, for the factory to pick its object.
        {"HtmlControl", front<zuq::ui::HtmlControl>(), WindowClass::listBox, exactly<pw::HtmlControl>()},
        {"PropertyGridControl", front<zuq::ui::PropertyGridControl>(), WindowClass::propertyGrid,
         exactly<pw::PropertyGridControl>()},
    };
    return rows;
}

// Must be spelled as in the table's row: the filter in expectEveryRowCreated() compares the text,
// and a mismatch would run the browser row even where no browser can be made.
constexpr char const* s_htmlControl = "HtmlControl";

// Finds out by really creating the object in process; an error of any kind counts as "cannot". COM
// has to be initialised on the calling thread, or CoCreateInstance fails and the browser row is
// left out.
bool canCreateWebBrowser()
{
    CLSID const webBrowser = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
    pw::ComPtr<IUnknown> browser;
    return SUCCEEDED(CoCreateInstance(webBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                      reinterpret_cast<void**>(browser.put())));
}

class ClassMapTest : public PlatformTest
{
protected:
    // The MFC layer's shared fonts and brushes live as long as the process:
    // made before the test counts GDI objects.
    static void SetUpTestSuite() { GetGlobalData(); }

    // Creates the row's window through its front end, as a host does, and
    // checks the native window and the platform object behind it.
    void expectCreated(ClassRow const& row)
    {
        // All rows fail at the same source lines, so without the trace a message would not tell
        // which class name it concerns.
        SCOPED_TRACE(row.className);
        auto ui = row.makeUi();
        pw::WindowHandle const parent(hostWindow());
        // A fatal failure here returns from this function only: the loop over the rows goes on
        // with the next class name.
        ASSERT_TRUE(ui->create(&parent, row.className, Flags::visible, 0, {10, 10, 120, 40}, 300));
        HWND const hwnd = pw::WindowHandle::hWndFromHandle(ui->getInterface().getWindowHandle());
        EXPECT_TRUE(IsWindow(hwnd));
        EXPECT_EQ(GetParent(hwnd), hostWindow());
        EXPECT_EQ(ui->getInterface().getWindowHandle().getWindowClass(), row.windowClass);
        EXPECT_TRUE(row.isItsPlatformObject(ui->getInterface()));
        EXPECT_EQ(ui->getInterface().getState(), zuq::ui::WindowInterface::attached);
        // The handle is built anew from the bare HWND, so the lookup has only the native window to
        // go by and must still lead back to the very same front end.
        EXPECT_EQ(factory().pWindowFromHandle(pw::WindowHandle(hwnd)), ui);
        // Passing true destroys the native window too, so each row starts without the window of
        // the one before it.
        ui->detach(true);
        EXPECT_FALSE(IsWindow(hwnd));
    }

    void expectEveryRowCreated(bool withBrowser)
    {
        // The string_view makes the comparison one of text; two plain char pointers would be
        // compared by address.
        for (auto const& row : classRows())
            if (withBrowser || std::string_view(row.className) != s_htmlControl)
                expectCreated(row);
    }
};

TEST_F(ClassMapTest, EveryClassNameCreatesItsWindowAndPlatformObjectAcrossARestart)
{
    // Asked once, so that the passes before and after the restart run the same rows.
    bool const withBrowser = canCreateWebBrowser();
    expectEveryRowCreated(withBrowser);
    std::set<std::string> expected;
    for (auto const& row : classRows())
        expected.insert(row.className);
    // Two sets compare without regard to order, and a name missing on either side fails. The
    // browser's name is expected in the map even when its window cannot be created.
    std::set<std::string> held;
    for (auto const& entry : factory().classNameMap())
        held.insert(entry.first);
    EXPECT_EQ(held, expected);

    // A restart keeps the label editers it registered the first time.
    auto& editers = factory().labelEditState();
    auto* const listEditer = editers.getLabelEditer(WindowClass::listControl);
    auto* const treeEditer = editers.getLabelEditer(WindowClass::treeControl);
    // Without these two checks, null before and null after the restart would compare equal, and
    // the test would pass with no editer registered.
    ASSERT_NE(listEditer, nullptr);
    ASSERT_NE(treeEditer, nullptr);
    // The fixture has already started the factory and will stop it in TearDown(), so stopping
    // first and starting again keeps the calls paired.
    factory().vSystemStop();
    factory().vSystemStart();
    EXPECT_EQ(editers.getLabelEditer(WindowClass::listControl), listEditer);
    EXPECT_EQ(editers.getLabelEditer(WindowClass::treeControl), treeEditer);
    expectEveryRowCreated(withBrowser);
    // GTEST_SKIP() leaves the test at once, so it comes after every other check has run.
    if (!withBrowser)
        GTEST_SKIP() << "every class name but \"HtmlControl\" was created: the system's web browser object "
                        "cannot be created here";
}

} // namespace
} // namespace zuq::test
