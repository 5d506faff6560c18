#pragma once

// The dialog template and control ids of the tree tests.
#define IDD_TREE 100

#define IDC_TREE 1001
