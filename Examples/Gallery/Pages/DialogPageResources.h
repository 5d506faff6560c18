#pragma once

// Resource identifiers of the dialog page.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// NOLINTBEGIN(cppcoreguidelines-macro-to-enum,modernize-macro-to-enum): the resource compiler reads them
#define IDD_GALLERY_DIALOG_PAGE 3000
#define IDD_GALLERY_MODAL 3001
#define IDD_GALLERY_SHEET_PAGE 3002
#define IDC_GALLERY_EVENTS 3010
#define IDC_GALLERY_EDIT 3011
#define IDC_GALLERY_MODAL 3012
#define IDC_GALLERY_SHEET 3013
#define IDC_GALLERY_TINTED 3014
#define IDC_GALLERY_SHEET_EDIT 3020
// NOLINTEND(cppcoreguidelines-macro-to-enum,modernize-macro-to-enum)
