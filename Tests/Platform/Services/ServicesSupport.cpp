#include "ServicesSupport.h"

#include <gtest/gtest.h>

namespace zuq::test
{

std::filesystem::path programFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path();
}

std::wstring uniqueName(std::wstring const& stem)
{
    static int counter = 0;
    return stem + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()) +
           L"-" + std::to_wstring(++counter);
}

ScratchFolder::ScratchFolder()
    : m_path(std::filesystem::temp_directory_path() / uniqueName(L"ZuqServices"))
{
    std::filesystem::create_directories(m_path);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

LoadedModule::LoadedModule(std::filesystem::path const& file, DWORD flags)
    : m_module(LoadLibraryExW(file.c_str(), nullptr, flags))
{
}

LoadedModule::~LoadedModule()
{
    if (m_module != nullptr)
        FreeLibrary(m_module);
}

HelperProcess::HelperProcess(std::vector<std::wstring> const& arguments)
{
    std::wstring const readyName = uniqueName(L"ZuqHelperReady");
    m_ready = CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());

    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    CreatePipe(&readEnd, &writeEnd, &inheritable, 0);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    std::wstring command = L"\"" + (programFolder() / L"ServicesHelper.exe").native() + L"\"";
    for (auto const& argument : arguments)
        command += L" \"" + argument + L"\"";
    command += L" \"" + readyName + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    BOOL const started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &m_process);
    CloseHandle(writeEnd);
    EXPECT_NE(started, FALSE) << "cannot start the helper program";
    HANDLE const waits[] = {m_ready, m_process.hProcess};
    if (started != FALSE)
    {
        EXPECT_EQ(WaitForMultipleObjects(2, waits, FALSE, 20000), WAIT_OBJECT_0)
            << "the helper did not get ready";
    }
    // What it printed before it was ready, up to the first line break.
    DWORD available = 0;
    while (PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr) != FALSE && available > 0)
    {
        char buffer[256] = {};
        DWORD read = 0;
        if (ReadFile(readEnd, buffer, sizeof(buffer), &read, nullptr) == FALSE || read == 0)
            break;
        m_output.append(buffer, read);
    }
    CloseHandle(readEnd);
    if (auto const end = m_output.find_first_of("\r\n"); end != std::string::npos)
        m_output.resize(end);
}

void HelperProcess::kill()
{
    if (m_process.hProcess == nullptr)
        return;
    TerminateProcess(m_process.hProcess, 1);
    WaitForSingleObject(m_process.hProcess, 20000);
}

HelperProcess::~HelperProcess()
{
    kill();
    if (m_process.hProcess != nullptr)
        CloseHandle(m_process.hProcess);
    if (m_process.hThread != nullptr)
        CloseHandle(m_process.hThread);
    if (m_ready != nullptr)
        CloseHandle(m_ready);
}

} // namespace zuq::test

namespace zuq::test
{
namespace
{

void appendWords(std::vector<BYTE>& bytes, std::initializer_list<WORD> words)
{
    for (WORD word : words)
    {
        bytes.push_back(static_cast<BYTE>(word & 0xFF));
        bytes.push_back(static_cast<BYTE>(word >> 8));
    }
}

void alignToDword(std::vector<BYTE>& bytes)
{
    while (bytes.size() % 4 != 0)
        bytes.push_back(0);
}

// One node of a version resource: its length is right, its value length is
// whatever the caller claims.
std::vector<BYTE> versionNode(std::wstring const& key, std::vector<BYTE> const& value,
                              WORD claimedValueLength, WORD type,
                              std::vector<std::vector<BYTE>> const& children)
{
    std::vector<BYTE> node;
    appendWords(node, {0, claimedValueLength, type});
    for (wchar_t c : key)
        appendWords(node, {static_cast<WORD>(c)});
    appendWords(node, {0});
    alignToDword(node);
    node.insert(node.end(), value.begin(), value.end());
    for (auto const& child : children)
    {
        alignToDword(node);
        node.insert(node.end(), child.begin(), child.end());
    }
    node[0] = static_cast<BYTE>(node.size() & 0xFF);
    node[1] = static_cast<BYTE>(node.size() >> 8);
    return node;
}

} // namespace

std::filesystem::path makeDamagedFixture(std::filesystem::path const& folder)
{
    auto const copy = folder / L"Damaged.dll";
    std::filesystem::copy_file(programFolder() / L"ServicesFixture.dll", copy);

    constexpr WORD textType = 1;
    constexpr WORD binaryType = 0;
    std::vector<BYTE> shortFixed(20, 0);
    shortFixed[0] = 0xBD; // the record's signature, but only 20 of its 52 bytes
    shortFixed[1] = 0x04;
    shortFixed[2] = 0xEF;
    shortFixed[3] = 0xFE;
    std::vector<BYTE> text;
    appendWords(text, {L'x', 0});
    // A text that claims 30,000 characters, and a translation table that
    // claims 60,000 bytes, in a resource of a few hundred.
    auto const product = versionNode(L"ProductName", text, 30000, textType, {});
    auto const table = versionNode(L"040904b0", {}, 0, textType, {product});
    auto const strings = versionNode(L"StringFileInfo", {}, 0, textType, {table});
    std::vector<BYTE> translation;
    appendWords(translation, {0x0409, 0x04B0});
    auto const var = versionNode(L"Translation", translation, 60000, binaryType, {});
    auto const vars = versionNode(L"VarFileInfo", {}, 0, textType, {var});
    auto const root = versionNode(L"VS_VERSION_INFO", shortFixed, static_cast<WORD>(shortFixed.size()),
                                  binaryType, {strings, vars});

    // String block 1: "A" at id 0, then an entry that claims 32,767 units.
    std::vector<BYTE> block;
    appendWords(block, {1, L'A', 0x7FFF, L'B'});

    HANDLE const update = BeginUpdateResourceW(copy.c_str(), TRUE);
    EXPECT_NE(update, nullptr);
    WORD const neutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
    UpdateResourceW(update, RT_VERSION, MAKEINTRESOURCEW(1), neutral, const_cast<BYTE*>(root.data()),
                    static_cast<DWORD>(root.size()));
    UpdateResourceW(update, RT_STRING, MAKEINTRESOURCEW(1), neutral, block.data(),
                    static_cast<DWORD>(block.size()));
    EXPECT_NE(EndUpdateResourceW(update, FALSE), FALSE);
    return copy;
}

} // namespace zuq::test
