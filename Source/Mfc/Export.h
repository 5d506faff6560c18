#pragma once

// Marks what ZuqMfc.dll exports.
#ifdef ZUQ_MFC_BUILD
#define ZUQ_MFC_API __declspec(dllexport)
#else
#define ZUQ_MFC_API __declspec(dllimport)
#endif
