#pragma once

#include "Mfc/Export.h"

// A combo box on a tool bar, as far as the visual manager's drop button
// needs to know it: so far nothing but its existence.
class ZUQ_MFC_API CMFCToolBarComboBoxButton
{
public:
    CMFCToolBarComboBoxButton();
    CMFCToolBarComboBoxButton(CMFCToolBarComboBoxButton const&) = delete;
    CMFCToolBarComboBoxButton& operator=(CMFCToolBarComboBoxButton const&) = delete;
    virtual ~CMFCToolBarComboBoxButton();
};
