#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/Serialization.h"

// The root of a wallpaper: lists of its objects that belong to one variant
// each. Of every pair (screen size x1 or x2, Japanese or English language,
// Japanese or English edition) one list is selected; an object is shown when
// a selected list holds it and no deselected list does. Objects in no list
// are left as authored.
class WallpaperBundle : public platform::SerializedComponent {
public:
    std::vector<platform::Ref<platform::GameObject>> m_screen1VisibleObjs;
    std::vector<platform::Ref<platform::GameObject>> m_screen2VisibleObjs;
    std::vector<platform::Ref<platform::GameObject>> m_japanVisibleObjs;
    std::vector<platform::Ref<platform::GameObject>> m_englishVisibleObjs;
    std::vector<platform::Ref<platform::GameObject>> m_qrnVisibleObjs;
    std::vector<platform::Ref<platform::GameObject>> m_wtbVisibleObjs;
    bool m_isScreen1Visible = true;
    bool m_isJapanVisible = true;
    bool m_isQrnVisible = true;

    // Each selects one list of its pair and applies the variants.
    void SetScreen1Visible();
    void SetScreen2Visible();
    void SetJapanVisible();
    void SetEnglishVisible();
    void SetQrnVisible();
    void SetWtbVisible();
    // Deactivates the deselected lists, then activates what the selected
    // lists hold and no deselected list holds.
    void SetVisible();
    // Changes the object's active flag only when it differs; none is skipped.
    static void SetActive(platform::GameObject* object, bool flag);

    void Serialize(platform::Archive& archive) override;
};
