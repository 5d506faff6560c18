// Out of line, so that the classes' type information lives in this library
// and a host's derived classes are found by dynamic_cast across the boundary.
#include "Mfc/Window/BasePane.h"
#include "Mfc/Window/MdiFrameWndEx.h"

CBasePane::CBasePane() = default;
CBasePane::~CBasePane() = default;

CMDIFrameWndEx::CMDIFrameWndEx() = default;
CMDIFrameWndEx::~CMDIFrameWndEx() = default;
