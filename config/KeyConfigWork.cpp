/*
 * Copies key maps between a saved record and a work copy, in both directions through one helper.
 */
#include "config/KeyConfigWork.h"

namespace {

// Allocates a new map, so edits to the result can't reach the source; a null pointer stays null
// instead of becoming an empty map.
template <class Map>
std::shared_ptr<SystemSave::KeyMap> OwnCopy(const Map& map)
{
    return map ? std::make_shared<SystemSave::KeyMap>(*map) : nullptr;
}

}  // namespace

std::shared_ptr<KeyConfigWork> KeyConfigWork::CopyOf(const SystemSave::KeyConfigData* data)
{
    auto work = std::make_shared<KeyConfigWork>();
    if (!data) return work;
    work->Dual = OwnCopy(data->Dual);
    work->Single = OwnCopy(data->Single);
    work->VPad = OwnCopy(data->VPad);
    return work;
}

std::shared_ptr<SystemSave::KeyConfigData> KeyConfigWork::ToKeyConfigData() const
{
    auto data = std::make_shared<SystemSave::KeyConfigData>();
    data->Dual = OwnCopy(Dual);
    data->Single = OwnCopy(Single);
    data->VPad = OwnCopy(VPad);
    return data;
}
