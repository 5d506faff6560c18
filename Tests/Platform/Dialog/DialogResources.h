#pragma once

// Dialog templates and control ids of the dialog tests.
#define IDD_CONTROLS 100
#define IDD_PLAIN 101
#define IDD_PAGE 102

#define IDC_PRESS 1001
#define IDC_LABEL 1002
#define IDC_TRISTATE 1003
#define IDC_OWNERLIST 1004
#define IDC_NOSELLIST 1005
#define IDC_LISTVIEW 1006
