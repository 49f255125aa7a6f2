/*
 * Turns the numbered sound slots of a bundle's layout into inactive template objects and hands
 * them out by number. Serialize handles the two slot lists; OnAfterDeserialize then builds the
 * templates under one child object, or finds them there in a copied bundle. The getters look up
 * what that step left, and a template's index equals its slot's number.
 */
#include "host/AudioClipDatas.h"

#include <cstdio>
#include <memory>

#include "platform/assets/AssetLoader.h"
#include "platform/audio/Audio.h"

void AudioClipDatas::Slot::Serialize(platform::Archive& archive)
{
    archive.Field("clip", clip);
    archive.Field("volume", volume);
    archive.Field("loop", loop);
}

void AudioClipDatas::Serialize(platform::Archive& archive)
{
    archive.Field("m_audioBgmObjs", m_audioBgmObjs);
    archive.Field("m_audioSeObjs", m_audioSeObjs);
}

void AudioClipDatas::OnAfterDeserialize()
{
    platform::GameObject* owner = GetGameObject();
    // Without an owning object there is nowhere to hang the templates, so both template lists stay
    // as they are.
    if (!owner) return;
    // A copy of a bundle already holds the copies of its templates (and no
    // template where the original has none): nothing is loaded again.
    platform::GameObject* holder = owner->FindChild(TemplatesName);
    const bool copied = holder != nullptr;
    if (!copied) holder = platform::GameObject::Create(TemplatesName, owner);
    BuildTemplates(m_audioBgmObjs, "Bgm", *holder, copied, m_bgmTemplates);
    BuildTemplates(m_audioSeObjs, "Se", *holder, copied, m_seTemplates);
}

void AudioClipDatas::BuildTemplates(const std::vector<std::optional<Slot>>& slots, const char* prefix,
                                    platform::GameObject& holder, bool copied,
                                    std::vector<platform::Ref<platform::GameObject>>& out)
{
    // Sized like the slots and filled with empty references, so a skipped slot does not shift the
    // others: with slot 1 empty, slot 2 still lands in out[2], named "Bgm2" or "Se2".
    out.assign(slots.size(), {});
    for (std::size_t no = 0; no < slots.size(); ++no) {
        if (!slots[no]) continue;
        const std::string name = prefix + std::to_string(no);
        if (copied) {
            // Found by the name given at creation, so both branches must build it alike.
            platform::GameObject* existing = holder.FindChild(name);
            if (existing && existing->GetComponent<platform::AudioSource>()) out[no] = existing;
            continue;
        }
        const Slot& slot = *slots[no];
        std::string error;
        std::shared_ptr<platform::Asset> asset = platform::AssetLoader::LoadNow(slot.clip, typeid(platform::AudioClip), error);
        // The cast gives null for a failed load as well as for an asset that is not a sound; one
        // test covers both.
        auto clip = std::dynamic_pointer_cast<platform::AudioClip>(asset);
        if (!clip) {
            std::fprintf(stderr, "error: the sound \"%s\" (%s %zu) did not load: %s\n", slot.clip.c_str(), prefix, no,
                         error.empty() ? "not a sound" : error.c_str());
            continue;
        }
        platform::GameObject* soundTemplate = platform::GameObject::Create(name, &holder);
        // Made inactive before the player is added, since playOnAwake is meant for the objects
        // made from the template.
        soundTemplate->SetActive(false);
        auto* player = soundTemplate->AddComponent<platform::AudioSource>();
        player->clip = std::move(clip);
        player->SetVolume(slot.volume);
        player->SetLoop(slot.loop);
        player->playOnAwake = true;
        out[no] = soundTemplate;
    }
}

platform::GameObject* AudioClipDatas::At(const std::vector<platform::Ref<platform::GameObject>>& list, int no)
{
    // The sign is tested first, so the cast to size_t keeps the value.
    if (no < 0 || static_cast<std::size_t>(no) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(no)].Get();
}

platform::GameObject* AudioClipDatas::GetBgmObjs(int no) const { return At(m_bgmTemplates, no); }

platform::GameObject* AudioClipDatas::GetSeObjs(int no) const { return At(m_seTemplates, no); }
