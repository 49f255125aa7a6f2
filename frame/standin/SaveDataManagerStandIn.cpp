/*
 * Builds a settings record in memory, its language taken from the application's: Japanese stays
 * Japanese, anything else becomes English.
 */
#include "frame/standin/SaveDataManagerStandIn.h"

#include "frame/SystemManager.h"

void SaveDataManagerStandIn::Create() { s_created = true; }

void SaveDataManagerStandIn::Release()
{
    s_created = false;
    s_record.reset();
}

bool SaveDataManagerStandIn::LoadSystem()
{
    if (!s_created) return false;
    // Replaces and frees an earlier record, so a pointer got from SystemSaveData() must not be
    // kept across a load.
    s_record = std::make_unique<::SystemSaveData>();
    s_record->SaveDataVersion = ::SystemSaveData::NowSaveDataVersion;
    s_record->Language = SystemManager::GetApplicationLanguage() == SystemManager::ApplicationLanguage::Japanese
                             ? SystemSave::Language::Japanese
                             : SystemSave::Language::English;
    s_record->GBMode = SystemSave::GBMode::AutoRotation;
    return true;
}
