#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace zuq::platform::windows
{

// One predefined root key and at most one open key below it, which the
// object owns. Names and texts are UTF-8. Failures answer false or no value;
// misuse (no open key, an empty path to delete) is asserted and the call
// goes on as documented.
class ZUQ_PLATFORM_API Registry
{
public:
    enum RegKey
    {
        ClassesRoot = 0,
        CurrentUser = 1,
        LocalMachine = 2,
        Users = 3,
    };
    enum RegAccess
    {
        AllAccess = 0,
        Read = 1,
        Write = 2,
    };
    enum AlternativeView
    {
        None = 0,
        View64 = 1,
        View32 = 2,
    };

    // The root itself is the open key: values can be used at once.
    Registry(RegKey root = LocalMachine);
    // Opens `path` below base's open key for reading; no key when that fails.
    Registry(Registry const& base, std::string const& path);
    // Opens the source's key once more, with full access; no key when the
    // source has none or the caller lacks the rights.
    Registry(Registry const& other);
    // Closes this object's key, then takes a handle of its own as the copy
    // constructor does; the two objects never share a handle.
    Registry& operator=(Registry const& other);
    virtual ~Registry();

    bool boCreateKeyRoot(std::string const& path, RegAccess access, AlternativeView view);
    bool boOpenRoot(std::string const& path, RegAccess access, AlternativeView view);
    // Relative to the open key; on failure the open key stays as it was.
    bool boOpen(std::string const& path, RegAccess access, AlternativeView view);
    bool boOpen(Registry const& base, std::string const& path, RegAccess access, AlternativeView view);
    void vClose();

    // An empty name is the key's default value.
    bool boVerifyValue(std::string const& name) const;
    bool boWrite(std::string const& name, int value);                // REG_DWORD
    bool boWrite(std::string const& name, unsigned int value);       // REG_DWORD
    bool boWrite(std::string const& name, bool value);               // REG_DWORD 1 or 0
    bool boWrite(std::string const& name, double value);             // REG_BINARY, 8 bytes
    bool boWrite(std::string const& name, std::string const& value); // REG_SZ
    // A REG_SZ value of at most 254 characters; no value for anything else.
    std::optional<std::string> read(std::string const& name);
    bool boDeleteValue(std::string const& name);

    // Below the root, without a view. keyOnly deletes a key without subkeys
    // only. Paths that are empty, hold a NUL or consist of backslashes alone
    // (which would name the root itself) are refused.
    bool boDeleteKeyRoot(std::string const& path, bool keyOnly);
    bool boCopy(Registry& source);
    // Append the names of the open key's subkeys or values; false when the
    // walk ends on an error rather than at the end of the list.
    bool boEnumKey(std::vector<std::string>& names);
    bool boEnumValue(std::vector<std::string>& names);

    static std::string getRootLevelName(RegKey key);

private:
    bool boWriteData(std::string const& name, DWORD type, void const* data, DWORD size);
    bool boCloseAndOpen(HKEY from, std::string const& path, RegAccess access, AlternativeView view);
    void vReopen(Registry const& other);

    HKEY m_root;
    HKEY m_key;
};

} // namespace zuq::platform::windows
