#include "Platform/Windows/CredentialManagementApi.h"

#include "Core/String/String.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <aclapi.h>
#include <shlobj.h>

namespace zuq::platform::windows
{
namespace
{

constexpr DWORD s_everyAccessRight = 0xFFFFFFFF;

// What AllocateAndInitializeSid makes is given back with FreeSid.
using UniqueSid = UniqueHandle<ClosedBy<PSID, &FreeSid>>;

} // namespace

std::string FileManagement::getProgramDataFolderPath()
{
    wchar_t path[MAX_PATH + 1] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    return zuq::str::toUtf8(path);
}

void FileManagement::grantEveryoneAccess(std::filesystem::path const& path)
{
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyoneSid = nullptr;
    if (AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyoneSid) == FALSE)
        return;
    UniqueSid const everyone(everyoneSid);

    EXPLICIT_ACCESS_W access{};
    access.grfAccessPermissions = s_everyAccessRight;
    access.grfAccessMode = GRANT_ACCESS;
    access.grfInheritance = NO_INHERITANCE;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    access.Trustee.ptstrName = static_cast<LPWSTR>(everyone.get());

    PACL newAcl = nullptr;
    if (SetEntriesInAclW(1, &access, nullptr, &newAcl) != ERROR_SUCCESS)
        return;
    UniqueLocal const acl(newAcl);

    UniqueLocal const descriptor(LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH));
    if (!descriptor ||
        InitializeSecurityDescriptor(descriptor.get(), SECURITY_DESCRIPTOR_REVISION) == FALSE ||
        SetSecurityDescriptorDacl(descriptor.get(), TRUE, newAcl, FALSE) == FALSE)
        return;
    SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.get());
}

} // namespace zuq::platform::windows
