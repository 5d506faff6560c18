#include "Mfc/Support/TemporaryMap.h"

#include <algorithm>
#include <vector>

namespace zuq::mfc
{
namespace
{

// The maps are statics of this library; each enrols when first used, so
// this list outlives them all.
std::vector<details::TemporaryMapBase*>& enrolledMaps()
{
    static std::vector<details::TemporaryMapBase*> s_maps;
    return s_maps;
}

} // namespace

void freeTemporariesOfDeadHandles()
{
    for (details::TemporaryMapBase* map : enrolledMaps())
        map->sweep();
}

namespace details
{

TemporaryMapBase::TemporaryMapBase()
{
    enrolledMaps().push_back(this);
}

TemporaryMapBase::~TemporaryMapBase()
{
    std::erase(enrolledMaps(), this);
}

} // namespace details

} // namespace zuq::mfc
