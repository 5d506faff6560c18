#pragma once

#include "Mfc/Export.h"

// Allows windows of this layer to host ActiveX controls (CWnd::CreateControl
// fails until it is called). The thread must have initialised OLE.
ZUQ_MFC_API void AfxEnableControlContainer();
