#pragma once

#include "Platform/Windows/Utility/UniqueHandle.h"

#include <string>

namespace zuq::platform::windows
{

// CreateFileW with normal attributes; empty when the file cannot be opened
// (CreateFileW fails with INVALID_HANDLE_VALUE, not null).
inline UniqueKernelHandle openFile(std::wstring const& path, DWORD access, DWORD share, DWORD disposition)
{
    HANDLE const file =
        CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

} // namespace zuq::platform::windows
