#include "Ui/DrawRecords.h"

namespace zuq::ui
{

CustomDrawData::~CustomDrawData() = default;

OwnerDrawData::~OwnerDrawData() = default;

OwnerDrawMeasureItem::~OwnerDrawMeasureItem() = default;

} // namespace zuq::ui
