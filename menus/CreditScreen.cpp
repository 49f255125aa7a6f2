/*
 * Picks the credits text by the saved language and delays the in-animation by counting StartWait
 * calls.
 */
#include "menus/CreditScreen.h"

#include "save/SaveDataManager.h"

std::string CreditScreen::Address() const
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    // Without a record the English text is used.
    return save && save->Language == SystemSave::Language::Japanese ? JapaneseAddress : EnglishAddress;
}

void CreditScreen::Start()
{
    TextAssetDialogScreen::Start();
    m_wait = 0;
}

bool CreditScreen::StartWait()
{
    // Call 1 only waits, call 2 starts the animation, and later calls follow AnimWait.
    ++m_wait;
    if (m_wait == 1) return true;
    if (m_wait == 2) {
        PlayInAnim();
        return true;
    }
    return AnimWait();
}
