#pragma once

#include <memory>

#include "save/SystemSave.h"

// The key maps a configuration screen edits: copies of the saved maps that
// the work copy owns and changes in place. The saved maps and the built-in
// ones stay shared and read-only; a save stores a new record of fresh copies
// (ToKeyConfigData), so the work copy and the settings never share a map.
struct KeyConfigWork {
    std::shared_ptr<SystemSave::KeyMap> Dual;
    std::shared_ptr<SystemSave::KeyMap> Single;
    std::shared_ptr<SystemSave::KeyMap> VPad;

    // A copy of each map of `data` (a missing map stays missing; no data:
    // every map missing).
    static std::shared_ptr<KeyConfigWork> CopyOf(const SystemSave::KeyConfigData* data);
    // A new record holding copies of the three maps.
    std::shared_ptr<SystemSave::KeyConfigData> ToKeyConfigData() const;
};
