#pragma once

// Marks what ZuqUi.dll exports; hosts and the platform import it.
#ifdef ZUQ_UI_BUILD
#define ZUQ_UI_API __declspec(dllexport)
#else
#define ZUQ_UI_API __declspec(dllimport)
#endif
