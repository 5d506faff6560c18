/*
 * Checks the platform window factory by direct calls, without front ends: the Win32 styles it
 * derives from class styles, the requests it refuses, the platform objects it hands out, the
 * secondary factory it consults and the label edit state it keeps. Each test gets a newly started
 * factory from the fixture, and builds a second TestFactory where it needs another set-up. An
 * expected assertion is announced with expectAssert() before the call that raises it, and the call
 * must still return a defined result.
 */
#include "PlatformFixture.h"

#include "Platform/Windows/Window/Controls/LinkControl/LinkControl.h"
#include "Ui/Window/LabelEditState.h"

#include <typeinfo>

using zuq::platform::windows::DialogControl;
using zuq::platform::windows::Window;
using zuq::platform::windows::WindowHandle;
using zuq::ui::WindowClass;

namespace zuq::test
{
namespace
{

// The styles are answered as a pair, GWL_STYLE first and GWL_EXSTYLE second.
class FactoryTest : public PlatformTest
{
protected:
    // Creates a window through the factory and answers its styles.
    std::pair<DWORD, DWORD> stylesOf(std::string const& className, unsigned classStyle, unsigned flags = 0)
    {
        WindowHandle parent(hostWindow());
        auto handle =
            factory().createWindow(nullptr, &parent, className, flags, classStyle, {0, 0, 50, 50}, 7);
        HWND const hwnd = handle ? WindowHandle::hWndFromHandle(*handle) : nullptr;
        // A refused creation answers zero styles, so the checks for set bits fail in the calling
        // test instead of working on a null window.
        if (hwnd == nullptr)
            return {0, 0};
        // Read from the live window, so the values include what Windows and the control itself
        // changed during creation. They must be fetched before DestroyWindow(), after which the
        // handle is dead.
        auto const styles = std::pair{static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)),
                                      static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE))};
        DestroyWindow(hwnd);
        return styles;
    }
};

TEST_F(FactoryTest, ClassStylesBecomeWin32Styles)
{
    auto const [list, listEx] = stylesOf("ListControl", 8, zuq::ui::details::WindowInterfaceFactory::tabStop);
    // The list view's type is a number in a small field, not a set of flags. Masking with
    // LVS_TYPEMASK compares the whole field, so no other type can pass for LVS_REPORT.
    EXPECT_EQ(list & (WS_CHILD | LVS_TYPEMASK | LVS_OWNERDRAWFIXED | LVS_SINGLESEL | WS_TABSTOP),
              static_cast<DWORD>(WS_CHILD | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL | WS_TABSTOP));
    EXPECT_NE(listEx & WS_EX_NOPARENTNOTIFY, 0u);
    auto const editLabels = stylesOf("ListControl", 6).first;
    EXPECT_NE(editLabels & LVS_EDITLABELS, 0u);
    // LVS_ICON is 0, so this equality says that no type bit and no owner-draw bit is set.
    EXPECT_EQ(editLabels & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED), static_cast<DWORD>(LVS_ICON));
    // The combo box hands WS_VSCROLL on to its list: read the class map.
    auto const combo = factory().classNameMap().at("ComboBox").styles(3).style;
    // CBS_DROPDOWNLIST is 3 and CBS_DROPDOWN is 2, so testing for the bit of CBS_DROPDOWN alone
    // would pass for both. With the mask of 3, only 2 itself is accepted.
    EXPECT_EQ(combo & (CBS_DROPDOWN | CBS_DROPDOWNLIST), static_cast<DWORD>(CBS_DROPDOWN));
    EXPECT_NE(combo & CBS_HASSTRINGS, 0u);
    EXPECT_NE(combo & WS_VSCROLL, 0u);
    auto const [edit, editEx] = stylesOf("EditBox", 4 | 8 | 32);
    EXPECT_EQ(edit & (ES_RIGHT | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL),
              static_cast<DWORD>(ES_RIGHT | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL));
    EXPECT_NE(editEx & WS_EX_CLIENTEDGE, 0u);

    // Class style 3 asks for two things that exclude each other. After the assertion multiple
    // selection wins: LBS_NOSEL is in the mask below but not in the expected value, so it must be
    // absent.
    expectAssert("List box can't both disable selection and support multiple select");
    auto const listBox = stylesOf("ListBox", 3).first;
    EXPECT_EQ(listBox & (LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL | LBS_NOSEL | LBS_HASSTRINGS),
              static_cast<DWORD>(LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL | LBS_HASSTRINGS));
    // The link control's button is made by a creator of its own.
    auto const& link = factory().classNameMap().at("LinkControl");
    EXPECT_TRUE(link.className.empty());
    EXPECT_TRUE(link.creator);
    EXPECT_EQ(link.styles(0).style, static_cast<std::uint32_t>(WS_TABSTOP));
    // So is the property grid's window.
    auto const& grid = factory().classNameMap().at("PropertyGridControl");
    EXPECT_TRUE(grid.className.empty());
    EXPECT_TRUE(grid.creator);
    EXPECT_EQ(grid.styles(0).style, static_cast<std::uint32_t>(WS_BORDER | WS_TABSTOP));
    // The same 20 names as in the table of the class map test; adding or removing a class name
    // changes both.
    EXPECT_EQ(factory().classNameMap().size(), 20u);
}

TEST_F(FactoryTest, PopupFlagMakesAResizablePopupWithoutAnId)
{
    WindowHandle parent(hostWindow());
    // CreateWindowExW takes its menu argument as an id only for a child window. For a popup the 9
    // would be read as a menu handle, and there is no such menu, so it must not be passed on.
    auto handle = factory().createWindow(nullptr, &parent, "StaticControl", 32, 0, {0, 0, 50, 50}, 9);
    HWND const popup = WindowHandle::hWndFromHandle(*handle);
    auto const style = GetWindowLongPtrW(popup, GWL_STYLE);
    EXPECT_NE(style & WS_POPUP, 0);
    EXPECT_NE(style & WS_THICKFRAME, 0);
    EXPECT_EQ(style & WS_CHILD, 0);
    DestroyWindow(popup);

    // A top-level window takes the id as a menu handle: it gets none.
    auto topLevel = factory().createWindow(nullptr, nullptr, "StaticControl", 32, 0, {0, 0, 50, 50}, 0);
    HWND const plain = WindowHandle::hWndFromHandle(*topLevel);
    EXPECT_EQ(GetWindowLongPtrW(plain, GWL_STYLE) & (WS_POPUP | WS_CHILD), 0)
        << "without a parent the flag is ignored";
    DestroyWindow(plain);
}

TEST_F(FactoryTest, RefusalsCreateNoWindow)
{
    // Compared again after the three refusals: a window that was created and then left behind with
    // a null result would raise the count.
    int const windowsBefore = countThreadWindows();
    expectAssert("Unknown window class.");
    EXPECT_EQ(factory().createWindow(nullptr, nullptr, "NoSuchControl", 0, 0, {}, 0), nullptr);

    // Adds nothing to WindowHandle and is refused all the same: the factory wants exactly that
    // type, not one derived from it.
    class OtherHandle : public WindowHandle
    {
    };
    OtherHandle other;
    expectAssert("Parent window handle must be a platform::windows::WindowHandle.");
    EXPECT_EQ(factory().createWindow(nullptr, &other, "StaticControl", 0, 0, {}, 0), nullptr);

    // The false leaves the program instance unset; the class name is a known one, so the refusal
    // comes from the missing instance alone.
    TestFactory noInstance(nullptr, false);
    expectAssert("Program instance not set.");
    EXPECT_EQ(noInstance.createWindow(nullptr, nullptr, "StaticControl", 0, 0, {}, 0), nullptr);
    EXPECT_EQ(countThreadWindows(), windowsBefore);
}

TEST_F(FactoryTest, PlatformObjectsByWindowClass)
{
    // These three window classes have no platform type of their own and share the plain dialog
    // control.
    for (auto windowClass : {WindowClass::groupBox, WindowClass::staticText, WindowClass::spin})
    {
        auto object = factory().pWindowInterface(windowClass);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(typeid(*object), typeid(DialogControl<Window>));
        // The object is made from the window class alone and has no native window until it is
        // attached.
        EXPECT_EQ(object->getState(), zuq::ui::WindowInterface::detached);
    }
    auto const link = factory().pWindowInterface(WindowClass::linkControl);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(typeid(*link), typeid(zuq::platform::windows::LinkControl));
    // Both refusals answer null and differ only in the assertion's text. The second class becomes
    // available once a secondary factory supplies it, as the next test shows.
    expectAssert("Unknown window class.");
    EXPECT_EQ(factory().pWindowInterface(WindowClass::tabControl), nullptr);
    expectAssert("ChmControl not implemented at Core level.");
    EXPECT_EQ(factory().pWindowInterface(WindowClass::chmControl), nullptr);
}

// Serves one window class and one class name. A null answer declines the request, and the platform
// factory then handles it itself.
class SecondaryFactory : public zuq::ui::details::SimpleWindowInterfaceFactory
{
public:
    std::unique_ptr<zuq::ui::WindowInterface> pWindowInterface(WindowClass windowClass) override
    {
        if (windowClass != WindowClass::chmControl)
            return nullptr;
        return std::make_unique<DialogControl<Window>>();
    }
    std::unique_ptr<zuq::ui::WindowHandle> createWindow(std::shared_ptr<zuq::ui::Window> const&,
                                                        zuq::ui::WindowHandle const*,
                                                        std::string const& className, unsigned, unsigned,
                                                        zuq::ui::WindowPlacement const&, int) override
    {
        // Counted before the name is looked at, so declined requests show up as well.
        ++created;
        // The desktop window is borrowed and must not be destroyed; the test below destroys only
        // the static control.
        return className == "Chm" ? std::make_unique<WindowHandle>(GetDesktopWindow()) : nullptr;
    }
    int created = 0;
};

TEST_F(FactoryTest, TheSecondaryFactoryIsAskedFirst)
{
    auto secondary = std::make_unique<SecondaryFactory>();
    // Taken before the move, since ownership then passes to the factory; the pointer is good for
    // as long as withSecondary lives.
    auto* const asked = secondary.get();
    TestFactory withSecondary(std::move(secondary));
    EXPECT_NE(withSecondary.pWindowInterface(WindowClass::chmControl), nullptr);
    auto handle = withSecondary.createWindow(nullptr, nullptr, "Chm", 0, 0, {}, 0);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(WindowHandle::hWndFromHandle(*handle), GetDesktopWindow());
    auto own = withSecondary.createWindow(nullptr, nullptr, "StaticControl", 0, 0, {0, 0, 5, 5}, 0);
    // One request was for "Chm", which it served, and one for "StaticControl", which it declined.
    // The earlier pWindowInterface() call is not counted.
    EXPECT_EQ(asked->created, 2);
    DestroyWindow(WindowHandle::hWndFromHandle(*own));
}

TEST_F(FactoryTest, QueriesTheFactoryAnswersItself)
{
    EXPECT_EQ(factory().getDefaultWindowSize(WindowClass::checkBox), (std::pair<unsigned, unsigned>{0, 21}));
    EXPECT_EQ(factory().getDefaultWindowSize(WindowClass::linkControl),
              (std::pair<unsigned, unsigned>{73, 21}));
    EXPECT_EQ(factory().getDefaultWindowSize(WindowClass::treeControl),
              (std::pair<unsigned, unsigned>{0, 0}));
    EXPECT_EQ(factory().iconSize(), (std::pair<unsigned, unsigned>{1, 1}));
    EXPECT_EQ(factory().getPropertyGridControlDescriptionMode(), 1);
    // The qualified name bypasses TestFactory's override and reaches the base implementation,
    // which throws. A plain call would search the test's dialogs and answer null.
    EXPECT_THROW(
        factory().zuq::platform::windows::WindowInterfaceFactory::pDialogFromHandle(WindowHandle(), false),
        std::exception);
    class Derived : public WindowHandle
    {
    };
    expectAssert("Window handle must be a platform::windows::WindowHandle.");
    EXPECT_EQ(factory().pWindowFromHandle(Derived()), nullptr);
}

// Records how each edit was ended and, depending on `reports`, either tells the state about it or
// stays silent, to play both a proper editer and a forgetful one.
class CountingEditer : public zuq::ui::WindowLabelEditer
{
public:
    explicit CountingEditer(zuq::ui::LabelEditState& state, bool reports)
        : m_state(state)
        , m_reports(reports)
    {
    }
    bool onKeyDown(int) override { return true; }
    void stopEditing(bool accept) override
    {
        stopped.push_back(accept);
        if (m_reports)
            m_state.vOnStopped();
    }
    std::vector<bool> stopped;

private:
    zuq::ui::LabelEditState& m_state;
    bool m_reports;
};

TEST_F(FactoryTest, LabelEditStateEndsEditsThroughTheirEditer)
{
    auto& state = factory().labelEditState();
    // Both calls below are made with no edit running, hence the count of 2.
    expectAssert("Label edit not active.", 2);
    state.stop(true);
    EXPECT_EQ(state.getWindowClass(), WindowClass::other);

    // A real list view is needed: vOnStarted() gets only the handle, and the window class has to
    // be recognised from it.
    HWND const list = createChild(WC_LISTVIEWW);
    auto editer = std::make_unique<CountingEditer>(state, true);
    // Good only until the next setLabelEditer() for list controls puts another editer in its
    // place.
    auto* const listEditer = editer.get();
    state.setLabelEditer(WindowClass::listControl, std::move(editer));
    state.vOnStarted(WindowHandle(list));
    EXPECT_TRUE(state.isActive());
    EXPECT_EQ(state.getWindowClass(), WindowClass::listControl);
    // The state passes the flag on to the editer, whose vOnStopped() call then makes the state
    // idle and clears its handle.
    state.stop(false);
    EXPECT_EQ(listEditer->stopped, std::vector<bool>{false});
    EXPECT_FALSE(state.isActive());
    EXPECT_FALSE(state.getWindowHandle().isValid());

    // An editer that forgets to report the end still leaves the state idle.
    state.setLabelEditer(WindowClass::listControl, std::make_unique<CountingEditer>(state, false));
    state.vOnStarted(WindowHandle(list));
    // Both assertions belong to the one stop() below.
    expectAssert("Label edit wasn't stopped");
    expectAssert("Window handle should have been reset via vOnStopped().");
    state.stop(true);
    EXPECT_FALSE(state.isActive());
    DestroyWindow(list);
}

} // namespace
} // namespace zuq::test
