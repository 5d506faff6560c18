#include "Support/TestHost.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Registry.h"
#include "ServicesSupport.h"

#include <cstring>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::Registry;

// Each test works below a scratch key of its own and removes it.
class RegistryTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_path = "Software\\ZuqTests\\" + zuq::str::toUtf8(uniqueName(L"Prüfung-ключ"));
        ASSERT_TRUE(m_registry.boCreateKeyRoot(m_path, Registry::AllAccess, Registry::None));
    }
    void TearDown() override
    {
        m_registry.vClose();
        Registry(Registry::CurrentUser).boDeleteKeyRoot(m_path, false);
        HostTest::TearDown();
    }

    // The raw value as the system stores it.
    std::pair<DWORD, std::vector<BYTE>> rawValue(std::string const& name)
    {
        HKEY key = nullptr;
        RegOpenKeyExW(HKEY_CURRENT_USER, zuq::str::toUtf16(m_path).c_str(), 0, KEY_READ, &key);
        DWORD type = 0;
        DWORD size = 0;
        std::wstring const value = zuq::str::toUtf16(name);
        RegQueryValueExW(key, value.c_str(), nullptr, &type, nullptr, &size);
        std::vector<BYTE> data(size);
        RegQueryValueExW(key, value.c_str(), nullptr, &type, data.data(), &size);
        RegCloseKey(key);
        return {type, data};
    }

    std::string m_path;
    Registry m_registry{Registry::CurrentUser};
};

TEST_F(RegistryTest, ValuesAreStoredWithTheirTypes)
{
    double const half = 1.5;
    EXPECT_TRUE(m_registry.boWrite("zähler", -1));
    EXPECT_TRUE(m_registry.boWrite("ohne", 7u));
    EXPECT_TRUE(m_registry.boWrite("wahr", true));
    EXPECT_TRUE(m_registry.boWrite("kommazahl", half));
    EXPECT_TRUE(m_registry.boWrite("текст", std::string("Grüße")));
    EXPECT_TRUE(m_registry.boWrite("leer", std::string()));

    EXPECT_EQ(rawValue("zähler"), (std::pair<DWORD, std::vector<BYTE>>{REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}}));
    EXPECT_EQ(rawValue("ohne"), (std::pair<DWORD, std::vector<BYTE>>{REG_DWORD, {7, 0, 0, 0}}));
    EXPECT_EQ(rawValue("wahr"), (std::pair<DWORD, std::vector<BYTE>>{REG_DWORD, {1, 0, 0, 0}}));
    EXPECT_EQ(rawValue("kommazahl"),
              (std::pair<DWORD, std::vector<BYTE>>{REG_BINARY, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}}));
    EXPECT_EQ(rawValue("leer"), (std::pair<DWORD, std::vector<BYTE>>{REG_SZ, {0, 0}}));

    EXPECT_EQ(m_registry.read("текст"), "Grüße");
    EXPECT_EQ(m_registry.read("leer"), "");
    EXPECT_FALSE(m_registry.read("zähler")) << "only strings are read";
    EXPECT_FALSE(m_registry.read("fehlt"));
    EXPECT_TRUE(m_registry.boVerifyValue("zähler"));
    EXPECT_TRUE(m_registry.boDeleteValue("zähler"));
    EXPECT_FALSE(m_registry.boVerifyValue("zähler"));
}

TEST_F(RegistryTest, DefaultValueIsWrittenAfterAnAssertion)
{
    expectAssert("Empty key");
    EXPECT_TRUE(m_registry.boWrite("", std::string("standard")));
    EXPECT_EQ(m_registry.read(""), "standard");
}

TEST_F(RegistryTest, ReadAnswersAtMost254Characters)
{
    m_registry.boWrite("kurz", std::string(254, 'x'));
    m_registry.boWrite("lang", std::string(255, 'x'));
    EXPECT_EQ(m_registry.read("kurz"), std::string(254, 'x'));
    EXPECT_FALSE(m_registry.read("lang"));
}

TEST_F(RegistryTest, EnumerationsAppendEveryLegalName)
{
    // 255 characters is the longest legal key name; value names may be far
    // longer.
    std::string const longKey(255, 'k');
    std::string const longValue(400, 'v');
    for (auto const& name : {std::string("eins"), std::string("zwei"), longKey})
        ASSERT_TRUE(Registry(Registry::CurrentUser)
                        .boCreateKeyRoot(m_path + "\\" + name, Registry::AllAccess, Registry::None));
    m_registry.boWrite("wert", 1);
    m_registry.boWrite(longValue, 2);

    std::vector<std::string> keys{"alt1", "alt2"};
    EXPECT_TRUE(m_registry.boEnumKey(keys));
    std::sort(keys.begin() + 2, keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"alt1", "alt2", "eins", longKey, "zwei"}));

    std::vector<std::string> values;
    EXPECT_TRUE(m_registry.boEnumValue(values));
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::string>{longValue, "wert"}));
}

TEST_F(RegistryTest, EnumerationOnAClosedKeyAssertsAndFails)
{
    expectAssert("Empty key", 2);
    m_registry.vClose();
    std::vector<std::string> names;
    EXPECT_FALSE(m_registry.boEnumKey(names));
    EXPECT_FALSE(m_registry.boEnumValue(names));
    EXPECT_TRUE(names.empty());
}

TEST_F(RegistryTest, DeletingKeysOnlyOrWholeTrees)
{
    Registry root(Registry::CurrentUser);
    ASSERT_TRUE(Registry(Registry::CurrentUser)
                    .boCreateKeyRoot(m_path + "\\a\\b", Registry::AllAccess, Registry::None));
    EXPECT_FALSE(root.boDeleteKeyRoot(m_path + "\\a", true)) << "a key with subkeys stays";
    EXPECT_TRUE(
        Registry(Registry::CurrentUser).boOpenRoot(m_path + "\\a\\b", Registry::Read, Registry::None));
    EXPECT_TRUE(root.boDeleteKeyRoot(m_path + "\\a\\b", true));
    EXPECT_TRUE(root.boDeleteKeyRoot(m_path + "\\a", false));
    EXPECT_FALSE(Registry(Registry::CurrentUser).boOpenRoot(m_path + "\\a", Registry::Read, Registry::None));
}

TEST_F(RegistryTest, PathsThatNameTheRootAreRefused)
{
    struct Case
    {
        std::string path;
        std::string message;
    };
    Case const cases[] = {{"", "Can not delete empty path"},
                          {"\\", "Can not delete empty path"},
                          {R"(\\\)", "Can not delete empty path"},
                          {std::string("\0Software", 9), "Can not delete empty path"},
                          {m_path + std::string("\0x", 2), "Path must not hold a NUL character"}};
    for (auto const& [path, message] : cases)
    {
        expectAssert(message, 2);
        EXPECT_FALSE(Registry(Registry::CurrentUser).boDeleteKeyRoot(path, true));
        EXPECT_FALSE(Registry(Registry::CurrentUser).boDeleteKeyRoot(path, false));
    }
    EXPECT_TRUE(Registry(Registry::CurrentUser).boOpenRoot(m_path, Registry::Read, Registry::None));
}

TEST_F(RegistryTest, FailedOpensKeepOrDropTheKeyAsDocumented)
{
    m_registry.boWrite("bleibt", std::string("ja"));
    EXPECT_FALSE(m_registry.boOpen("fehlt", Registry::Read, Registry::None));
    EXPECT_EQ(m_registry.read("bleibt"), "ja") << "a failed relative open keeps the key";

    expectAssert("Empty key");
    expectAssert("Must open registry first");
    EXPECT_FALSE(m_registry.boOpenRoot(m_path + "\\fehlt", Registry::Read, Registry::None));
    EXPECT_FALSE(m_registry.read("bleibt"));
    std::vector<std::int32_t> kinds;
    auto const listener = zuq::assert::Assert::addListener([&](zuq::assert::AssertInfo const& info)
                                                           { kinds.push_back(info.kind); });
    EXPECT_FALSE(m_registry.boVerifyValue("bleibt"));
    zuq::assert::Assert::removeListener(listener);
    EXPECT_EQ(kinds, std::vector<std::int32_t>{1}) << "this one assertion has kind 1";
}

TEST_F(RegistryTest, CopiesAndAssignmentsOwnHandlesOfTheirOwn)
{
    m_registry.boWrite("wert", std::string("eins"));
    Registry reader(Registry::CurrentUser);
    ASSERT_TRUE(reader.boOpenRoot(m_path, Registry::Read, Registry::None));
    Registry assigned(Registry::LocalMachine);
    {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is tested
        Registry const copy(reader);
        EXPECT_EQ(Registry(copy).read("wert"), "eins");
        assigned = copy;
        assigned = assigned;
    }
    EXPECT_EQ(reader.read("wert"), "eins") << "destroying the copy left the source open";
    EXPECT_EQ(assigned.read("wert"), "eins") << "the assigned object has its own handle";
    EXPECT_TRUE(assigned.boWrite("neu", 3)) << "a copy has full access";
    Registry const below(Registry(Registry::CurrentUser), "Software");
    EXPECT_TRUE(Registry(below).boOpen("ZuqTests", Registry::Read, Registry::None));
}

TEST_F(RegistryTest, CopyTreeCopiesValuesAndSubkeys)
{
    ASSERT_TRUE(Registry(Registry::CurrentUser)
                    .boCreateKeyRoot(m_path + "\\von\\kind", Registry::AllAccess, Registry::None));
    Registry source(Registry::CurrentUser);
    ASSERT_TRUE(source.boOpenRoot(m_path + "\\von", Registry::AllAccess, Registry::None));
    source.boWrite("wert", std::string("kopiert"));
    Registry target(Registry::CurrentUser);
    ASSERT_TRUE(target.boCreateKeyRoot(m_path + "\\nach", Registry::AllAccess, Registry::None));
    EXPECT_TRUE(target.boCopy(source));
    EXPECT_EQ(target.read("wert"), "kopiert");
    EXPECT_TRUE(target.boOpen("kind", Registry::Read, Registry::None));
}

TEST_F(RegistryTest, BothViewsHoldTheirOwnKeys)
{
    std::string const path = "Software\\ZuqTests\\" + zuq::str::toUtf8(uniqueName(L"Ansicht"));
    Registry view64(Registry::LocalMachine);
    Registry view32(Registry::LocalMachine);
    if (!view64.boCreateKeyRoot(path, Registry::AllAccess, Registry::View64))
        GTEST_SKIP() << "no write access to HKEY_LOCAL_MACHINE";
    ASSERT_TRUE(view32.boCreateKeyRoot(path, Registry::AllAccess, Registry::View32));
    view64.boWrite("bits", std::string("64"));
    view32.boWrite("bits", std::string("32"));
    EXPECT_EQ(view64.read("bits"), "64");
    EXPECT_EQ(view32.read("bits"), "32");
    view64.vClose();
    view32.vClose();
    Registry machine(Registry::LocalMachine);
    EXPECT_TRUE(machine.boDeleteKeyRoot(path, false));
    EXPECT_TRUE(machine.boOpenRoot(path, Registry::Read, Registry::View32)) << "deleting uses no view";
    machine.vClose();
    // The 32-bit view lies below Wow6432Node in the 64-bit one.
    EXPECT_TRUE(machine.boDeleteKeyRoot("Software\\Wow6432Node" + path.substr(8), false));
}

TEST_F(RegistryTest, UnknownRootsActAsClassesRoot)
{
    expectAssert("Unknown key.");
    EXPECT_EQ(Registry::getRootLevelName(static_cast<Registry::RegKey>(7)), "HKEY_CLASSES_ROOT");
    EXPECT_EQ(Registry::getRootLevelName(Registry::Users), "HKEY_USERS");
    Registry unknown(static_cast<Registry::RegKey>(7));
    Registry classes(Registry::ClassesRoot);
    std::vector<std::string> a;
    std::vector<std::string> b;
    unknown.boEnumKey(a);
    classes.boEnumKey(b);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(unknown.boOpen("CLSID", static_cast<Registry::RegAccess>(3),
                               static_cast<Registry::AlternativeView>(3)));
}

} // namespace
} // namespace zuq::test
