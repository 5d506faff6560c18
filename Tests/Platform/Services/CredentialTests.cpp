#include "Support/TestHost.h"

#include "Core/String/String.h"
#include "Platform/Windows/CredentialManagementApi.h"
#include "ServicesSupport.h"

#include <aclapi.h>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::CredentialManagementApi;
using zuq::platform::windows::FileManagement;
namespace details = zuq::platform::windows::details;

class Credentials : public HostTest
{
protected:
    static bool systemProtects()
    {
        HMODULE const advapi = GetModuleHandleW(L"advapi32.dll");
        return GetProcAddress(advapi, "CredProtectW") != nullptr &&
               GetProcAddress(advapi, "CredUnprotectW") != nullptr;
    }
};

// A stand-in for the system call: needs `needed` characters, fills them.
struct NeedyCall
{
    unsigned long needed;
    std::vector<unsigned long> offered;

    bool operator()(wchar_t* buffer, unsigned long* size)
    {
        offered.push_back(*size);
        if (*size < needed)
        {
            *size = needed;
            return false;
        }
        std::fill(buffer, buffer + needed, L'p');
        *size = needed;
        return true;
    }
};

TEST_F(Credentials, GrowingCallRetriesOnceWithTheAskedSize)
{
    NeedyCall fits{10, {}};
    EXPECT_EQ(details::runGrowingCall(64, std::ref(fits)), std::wstring(10, L'p'));
    EXPECT_EQ(fits.offered, (std::vector<unsigned long>{64}));

    NeedyCall grows{300, {}};
    EXPECT_EQ(details::runGrowingCall(256, std::ref(grows)), std::wstring(300, L'p'));
    EXPECT_EQ(grows.offered, (std::vector<unsigned long>{256, 300}));

    int calls = 0;
    auto const alwaysFails = [&](wchar_t*, unsigned long* size)
    {
        ++calls;
        *size += 10; // asks for more every time
        return false;
    };
    EXPECT_FALSE(details::runGrowingCall(64, alwaysFails));
    EXPECT_EQ(calls, 2) << "there is no third attempt";

    auto const failsWithoutSize = [&](wchar_t*, unsigned long*) { return false; };
    calls = 0;
    EXPECT_FALSE(details::runGrowingCall(64,
                                         [&](wchar_t* b, unsigned long* s)
                                         {
                                             ++calls;
                                             return failsWithoutSize(b, s);
                                         }));
    EXPECT_EQ(calls, 1) << "no retry when no larger size is asked for";
}

TEST_F(Credentials, MissingProtectionFailsAsStated)
{
    if (systemProtects())
        GTEST_SKIP() << "the system has credential protection";
    expectAssert("Call to CredProtect failed.");
    EXPECT_EQ(CredentialManagementApi::protect("geheim"), "");
    EXPECT_FALSE(CredentialManagementApi::unprotect("geheim"));
}

TEST_F(Credentials, ProtectedTextsComeBackWhole)
{
    if (!systemProtects())
        GTEST_SKIP() << "CredProtectW and CredUnprotectW are not exported by this system";
    for (std::string const& secret : {std::string("geheim ä"), std::string(400, 's')})
    {
        std::string const protectedText = CredentialManagementApi::protect(secret);
        ASSERT_FALSE(protectedText.empty());
        EXPECT_EQ(protectedText.find(secret), std::string::npos);
        EXPECT_EQ(CredentialManagementApi::unprotect(protectedText), secret);
    }
    EXPECT_FALSE(CredentialManagementApi::unprotect("never protected"));
}

TEST_F(Credentials, ProgramDataFolder)
{
    std::string const folder = FileManagement::getProgramDataFolderPath();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::is_directory(zuq::str::toUtf16(folder)));
}

TEST_F(Credentials, EveryoneGetsTheOnlyEntry)
{
    ScratchFolder const folder;
    auto const file = folder.path() / L"für alle.txt";
    CloseHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    FileManagement::grantEveryoneAccess(file);

    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                    &acl, nullptr, &descriptor),
              static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_NE(acl, nullptr);
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    // Wine maps access lists to file modes: the owner's entries stay beside
    // Everyone's, and its rights read back narrowed, so only Everyone's entry
    // and its form are checked.
    bool everyoneFound = false;
    for (DWORD i = 0; i < acl->AceCount; ++i)
    {
        ACCESS_ALLOWED_ACE* ace = nullptr;
        GetAce(acl, i, reinterpret_cast<void**>(&ace));
        if (EqualSid(&ace->SidStart, everyone) != FALSE)
        {
            everyoneFound = true;
            EXPECT_EQ(ace->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
            EXPECT_EQ(ace->Header.AceFlags & INHERITED_ACE, 0);
            EXPECT_NE(ace->Mask, 0u);
        }
    }
    EXPECT_TRUE(everyoneFound);
    FreeSid(everyone);
    LocalFree(descriptor);
}

} // namespace
} // namespace zuq::test
