#pragma once

#include "Ui/Export.h"

namespace zuq::ui
{

// The root of every interface that the platform implements.
class ZUQ_UI_API BaseInterface
{
public:
    virtual ~BaseInterface();
};

} // namespace zuq::ui
