#pragma once

// Marks what ZuqPlatformWindows.dll exports.
#ifdef ZUQ_PLATFORM_BUILD
#define ZUQ_PLATFORM_API __declspec(dllexport)
#else
#define ZUQ_PLATFORM_API __declspec(dllimport)
#endif
