#pragma once

// Marks what ZuqCore.dll exports; hosts and the other modules import it.
#ifdef ZUQ_CORE_BUILD
#define ZUQ_CORE_API __declspec(dllexport)
#else
#define ZUQ_CORE_API __declspec(dllimport)
#endif
