/*
 * Copies and compares the user's key maps by content, so that a copied record has maps of its own
 * and equality does not depend on addresses.
 */
#include "save/SystemSave.h"

namespace SystemSave {

namespace {
KeyMapPtr CopyOf(const KeyMapPtr& map)
{
    return map ? std::make_shared<const KeyMap>(*map) : nullptr;
}
}  // namespace

KeyConfigData::KeyConfigData(const KeyConfigData& other)
    : Dual(CopyOf(other.Dual)), Single(CopyOf(other.Single)), VPad(CopyOf(other.VPad))
{
}

KeyConfigData& KeyConfigData::operator=(const KeyConfigData& other)
{
    if (this != &other) {
        Dual = CopyOf(other.Dual);
        Single = CopyOf(other.Single);
        VPad = CopyOf(other.VPad);
    }
    return *this;
}

std::shared_ptr<KeyConfigData> KeyConfigData::Clone() const
{
    return std::make_shared<KeyConfigData>(*this);
}

bool SameKeyMap(const KeyMapPtr& a, const KeyMapPtr& b)
{
    // With a side absent, only two absent sides are equal; past this test both pointers can be
    // followed.
    if (!a || !b) {
        return !a && !b;
    }
    return *a == *b;
}

bool operator==(const KeyConfigData& a, const KeyConfigData& b)
{
    return SameKeyMap(a.Dual, b.Dual) && SameKeyMap(a.Single, b.Single) && SameKeyMap(a.VPad, b.VPad);
}

}  // namespace SystemSave
