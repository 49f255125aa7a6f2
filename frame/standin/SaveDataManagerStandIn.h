#pragma once

#include <memory>

#include "save/SystemSaveData.h"

// Stand-in for the save store until it is built: holds a settings record
// with the fields the system object reads (display mode, language) set to
// their defaults. Nothing is read from or written to the data folder.
class SaveDataManagerStandIn {
public:
    static void Create();
    static void Release();
    static bool LoadSystem();
    static ::SystemSaveData* SystemSaveData() { return s_record.get(); }

private:
    static inline bool s_created = false;
    static inline std::unique_ptr<::SystemSaveData> s_record;
};
