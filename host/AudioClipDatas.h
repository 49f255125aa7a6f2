#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Serialization.h"

// A music bundle: the recorded music and effects of one title, by the
// numbers the core reports. The bundle layout lists, per number, the clip's
// address, its own volume and whether it loops (null: an empty slot); when
// the layout is read, each slot whose clip loads gets a sound template, an
// inactive object under the bundle's child "Templates" with an audio player
// that starts when an object is made from it. A slot whose clip is missing or cannot be decoded
// stays empty (reported on stderr).
class AudioClipDatas : public platform::SerializedComponent {
public:
    // One slot of the layout.
    struct Slot {
        std::string clip;  // the sound's address
        float volume = 1;  // the clip's own level, 0..1
        bool loop = false;
        void Serialize(platform::Archive& archive);
    };

    std::vector<std::optional<Slot>> m_audioBgmObjs;
    std::vector<std::optional<Slot>> m_audioSeObjs;

    // The music template of `no`, or none (an empty slot, a number beyond the
    // slots, a negative one).
    platform::GameObject* GetBgmObjs(int no) const;
    // The same for effects.
    platform::GameObject* GetSeObjs(int no) const;

    void Serialize(platform::Archive& archive) override;
    void OnAfterDeserialize() override;

private:
    // The child of the bundle that holds the templates.
    static constexpr const char* TemplatesName = "Templates";

    // Makes (or, in a copy of a bundle, finds) the templates of one list
    // under `holder`.
    void BuildTemplates(const std::vector<std::optional<Slot>>& slots, const char* prefix, platform::GameObject& holder,
                        bool copied, std::vector<platform::Ref<platform::GameObject>>& out);
    static platform::GameObject* At(const std::vector<platform::Ref<platform::GameObject>>& list, int no);

    std::vector<platform::Ref<platform::GameObject>> m_bgmTemplates;
    std::vector<platform::Ref<platform::GameObject>> m_seTemplates;
};
