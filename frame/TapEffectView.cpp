/*
 * Turns a touch position into a one-shot animation by taking an idle effect, placing it on the
 * canvas, activating it and polling it each frame until it can be reused. An effect is in the idle
 * list or playing, not both, so overlapping touches don't share one.
 */
#include "frame/TapEffectView.h"

#include <memory>

#include "platform/Layout.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

using platform::Animator;
using platform::GameObject;

void TapEffectView::LoadEnd()
{
    if (Animator* effect = Animation()) {
        // The template is hidden but also serves as the first idle effect, so a first tap needs no
        // copy.
        effect->GetGameObject()->SetActive(false);
        m_effectList.emplace_back(effect);
        m_effectCount = 1;
    }
    OnChangeScreenOrientation(SystemManager::GetScreenOrientation(), 0, 0);
}

void TapEffectView::OnChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation, int, int)
{
    platform::ui::CanvasScaler* scaler = CanvasScaler();
    if (!scaler) return;
    if (screenOrientation == SystemManager::ScreenOrientation::Portrait) {
        scaler->referenceResolution = {1080, 1920};
        // With 1 the scale follows height alone: a 1080 x 2400 screen gives 2400 / 1920 = 1.25,
        // leaving 864 units of width.
        scaler->matchWidthOrHeight = 1;
    } else if (screenOrientation == SystemManager::ScreenOrientation::Landscape) {
        scaler->referenceResolution = {1920, 1080};
        scaler->matchWidthOrHeight = 0;
    }
}

void TapEffectView::TapEffect(platform::Vector2 pos)
{
    Animator* effect = nullptr;
    while (!effect && !m_effectList.empty()) {  // an effect destroyed meanwhile is dropped
        effect = m_effectList.back().Get();
        m_effectList.pop_back();
    }
    if (!effect) {
        Animator* original = Animation();
        if (!original) return;
        GameObject* source = original->GetGameObject();
        GameObject* copy = platform::Instantiate(source, source->GetParent());
        effect = copy ? copy->GetComponent<Animator>() : nullptr;
        if (!effect) return;
        ++m_effectCount;
    }
    GameObject* object = effect->GetGameObject();
    platform::ui::Canvas* canvas = Canvas();
    if (auto* rect = platform::ui::RectOf(object)) {
        platform::Vector2 local{};
        const platform::ui::RectTransform* area = canvas ? platform::ui::RectOf(canvas) : nullptr;
        // When the conversion fails, the effect still plays, at the position it already had.
        if (area && platform::ui::ScreenPointToLocalPointInRectangle(*area, pos, nullptr, local)) rect->anchoredPosition = local;
    }
    object->SetActive(true);  // starts its animation over

    // Back on the stack once its animation has played through, at the latest
    // after MaxEffectTime like every other wait.
    auto timer = std::make_shared<float>(0.0f);
    platform::Ref<Animator> ref(effect);
    // The reference is checked again each frame because the effect may be destroyed while playing;
    // it then isn't returned to the list.
    AddUpdateFunc([this, ref, timer] {
        Animator* a = ref.Get();
        if (!a) return true;
        *timer += platform::Time::DeltaTime();
        // A normalizedTime of 1.0 is one full play, so a 0.5 s animation ends the wait well before
        // the cap.
        if (*timer < MaxEffectTime && a->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) return false;
        a->GetGameObject()->SetActive(false);
        m_effectList.emplace_back(a);
        return true;
    });
}
