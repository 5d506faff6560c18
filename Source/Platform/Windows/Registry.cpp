#include "Platform/Windows/Registry.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"

#include <algorithm>

namespace zuq::platform::windows
{
namespace
{

// "Must open registry first" is the one assertion of the registry that is
// raised with this kind.
constexpr std::int32_t s_registryAssertKind = 1;
// The longest value that read answers, its terminator included.
constexpr DWORD s_readCapacity = 255;
// The system's limits on names, each with its terminator.
constexpr DWORD s_keyNameCapacity = 256;
constexpr DWORD s_valueNameCapacity = 16384;

HKEY rootKey(Registry::RegKey key)
{
    switch (key)
    {
    case Registry::CurrentUser: return HKEY_CURRENT_USER;
    case Registry::LocalMachine: return HKEY_LOCAL_MACHINE;
    case Registry::Users: return HKEY_USERS;
    case Registry::ClassesRoot:
    default: return HKEY_CLASSES_ROOT;
    }
}

REGSAM accessMask(Registry::RegAccess access, Registry::AlternativeView view)
{
    REGSAM mask = KEY_READ;
    if (access == Registry::AllAccess)
        mask = KEY_ALL_ACCESS;
    else if (access == Registry::Write)
        mask = KEY_WRITE;
    if (view == Registry::View64)
        mask |= KEY_WOW64_64KEY;
    else if (view == Registry::View32)
        mask |= KEY_WOW64_32KEY;
    return mask;
}

void closeKey(HKEY& key)
{
    if (key != nullptr)
        RegCloseKey(key);
    key = nullptr;
}

bool checkKey(HKEY key)
{
    return zuq::assert::check(key != nullptr, "Empty key");
}

// Appends the names that `enumerate` answers for index 0, 1, ... until the
// end of the list (true) or an error (false). The buffer holds the longest
// legal name.
template<typename Enumerate>
bool appendNames(HKEY key, DWORD capacity, std::vector<std::string>& names, Enumerate const& enumerate)
{
    checkKey(key);
    std::wstring buffer(capacity, L'\0');
    for (DWORD index = 0;; ++index)
    {
        DWORD length = capacity;
        LSTATUS const status = enumerate(index, buffer.data(), &length);
        if (status != ERROR_SUCCESS)
            return status == ERROR_NO_MORE_ITEMS;
        names.push_back(zuq::str::toUtf8(std::wstring_view(buffer.data(), length)));
    }
}

} // namespace

Registry::Registry(RegKey root)
    : m_root(rootKey(root))
    , m_key(m_root)
{
}

Registry::Registry(Registry const& base, std::string const& path)
    : m_root(base.m_root)
    , m_key(nullptr)
{
    boOpen(base, path, Read, None);
}

Registry::Registry(Registry const& other)
    : m_root(other.m_root)
    , m_key(nullptr)
{
    vReopen(other);
}

Registry& Registry::operator=(Registry const& other)
{
    if (this != &other)
    {
        vClose();
        m_root = other.m_root;
        vReopen(other);
    }
    return *this;
}

Registry::~Registry()
{
    vClose();
}

void Registry::vReopen(Registry const& other)
{
    if (other.m_key == nullptr)
        return;
    HKEY key = nullptr;
    if (RegOpenKeyExW(other.m_key, nullptr, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS)
        m_key = key;
}

bool Registry::boCreateKeyRoot(std::string const& path, RegAccess access, AlternativeView view)
{
    vClose();
    DWORD disposition = 0;
    return RegCreateKeyExW(m_root, zuq::str::toUtf16(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           accessMask(access, view), nullptr, &m_key, &disposition) == ERROR_SUCCESS;
}

bool Registry::boCloseAndOpen(HKEY from, std::string const& path, RegAccess access, AlternativeView view)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(from, zuq::str::toUtf16(path).c_str(), 0, accessMask(access, view), &key) !=
        ERROR_SUCCESS)
        return false;
    vClose();
    m_key = key;
    return true;
}

bool Registry::boOpenRoot(std::string const& path, RegAccess access, AlternativeView view)
{
    vClose();
    return boCloseAndOpen(m_root, path, access, view);
}

bool Registry::boOpen(std::string const& path, RegAccess access, AlternativeView view)
{
    if (m_key == nullptr)
        return false;
    return boCloseAndOpen(m_key, path, access, view);
}

bool Registry::boOpen(Registry const& base, std::string const& path, RegAccess access, AlternativeView view)
{
    vClose();
    m_root = base.m_root;
    if (base.m_key == nullptr)
        return false;
    return boCloseAndOpen(base.m_key, path, access, view);
}

void Registry::vClose()
{
    closeKey(m_key);
}

bool Registry::boVerifyValue(std::string const& name) const
{
    if (m_key == nullptr)
        zuq::assert::fail("Must open registry first", s_registryAssertKind);
    return RegQueryValueExW(m_key, zuq::str::toUtf16(name).c_str(), nullptr, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}

bool Registry::boWriteData(std::string const& name, DWORD type, void const* data, DWORD size)
{
    checkKey(m_key);
    return RegSetValueExW(m_key, zuq::str::toUtf16(name).c_str(), 0, type, static_cast<BYTE const*>(data),
                          size) == ERROR_SUCCESS;
}

bool Registry::boWrite(std::string const& name, int value)
{
    return boWriteData(name, REG_DWORD, &value, sizeof(value));
}

bool Registry::boWrite(std::string const& name, unsigned int value)
{
    return boWriteData(name, REG_DWORD, &value, sizeof(value));
}

bool Registry::boWrite(std::string const& name, bool value)
{
    return boWrite(name, value ? 1 : 0);
}

bool Registry::boWrite(std::string const& name, double value)
{
    return boWriteData(name, REG_BINARY, &value, sizeof(value));
}

bool Registry::boWrite(std::string const& name, std::string const& value)
{
    zuq::assert::check(!name.empty(), "Empty key");
    std::wstring const text = zuq::str::toUtf16(value);
    return boWriteData(name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

std::optional<std::string> Registry::read(std::string const& name)
{
    checkKey(m_key);
    wchar_t buffer[s_readCapacity + 1] = {};
    DWORD size = s_readCapacity * sizeof(wchar_t);
    DWORD type = REG_NONE;
    if (RegQueryValueExW(m_key, zuq::str::toUtf16(name).c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    std::wstring_view const data(buffer, std::min<std::size_t>(size / sizeof(wchar_t), s_readCapacity));
    return zuq::str::toUtf8(data.substr(0, data.find(L'\0')));
}

bool Registry::boDeleteValue(std::string const& name)
{
    checkKey(m_key);
    return RegDeleteValueW(m_key, zuq::str::toUtf16(name).c_str()) == ERROR_SUCCESS;
}

bool Registry::boDeleteKeyRoot(std::string const& path, bool keyOnly)
{
    // A path the system reads as empty (nothing before a NUL, or only
    // separators) would name the root itself and empty it.
    std::string_view const named = std::string_view(path).substr(0, path.find('\0'));
    if (!zuq::assert::check(named.find_first_not_of('\\') != std::string_view::npos,
                            "Can not delete empty path"))
        return false;
    if (!zuq::assert::check(named.size() == path.size(), "Path must not hold a NUL character"))
        return false;
    zuq::assert::check(m_root != nullptr, "Empty root key");
    std::wstring const key = zuq::str::toUtf16(path);
    LSTATUS const status = keyOnly ? RegDeleteKeyW(m_root, key.c_str()) : RegDeleteTreeW(m_root, key.c_str());
    return status == ERROR_SUCCESS;
}

bool Registry::boCopy(Registry& source)
{
    return RegCopyTreeW(source.m_key, nullptr, m_key) == ERROR_SUCCESS;
}

bool Registry::boEnumKey(std::vector<std::string>& names)
{
    return appendNames(
        m_key, s_keyNameCapacity, names, [this](DWORD index, wchar_t* buffer, DWORD* capacity)
        { return RegEnumKeyExW(m_key, index, buffer, capacity, nullptr, nullptr, nullptr, nullptr); });
}

bool Registry::boEnumValue(std::vector<std::string>& names)
{
    return appendNames(
        m_key, s_valueNameCapacity, names, [this](DWORD index, wchar_t* buffer, DWORD* capacity)
        { return RegEnumValueW(m_key, index, buffer, capacity, nullptr, nullptr, nullptr, nullptr); });
}

std::string Registry::getRootLevelName(RegKey key)
{
    switch (key)
    {
    case ClassesRoot: return "HKEY_CLASSES_ROOT";
    case CurrentUser: return "HKEY_CURRENT_USER";
    case LocalMachine: return "HKEY_LOCAL_MACHINE";
    case Users: return "HKEY_USERS";
    }
    zuq::assert::fail("Unknown key.");
    return "HKEY_CLASSES_ROOT";
}

} // namespace zuq::platform::windows
