/*
 * Decides how large a canvas is drawn and what its groups allow. Scale questions go up to the
 * topmost canvas and from there to its scaler, if one is enabled; the group functions walk from an
 * object up through its parents and combine the enabled CanvasGroups they meet.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/ui/UiRender.h"

namespace platform::ui {

bool Canvas::IsRootCanvas() const
{
    const GameObject* o = GetGameObject();
    for (const GameObject* p = o ? o->GetParent() : nullptr; p; p = p->GetParent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

// Keeps climbing past the first canvas found, so with several nested ones the topmost wins.
Canvas* Canvas::RootCanvas()
{
    Canvas* root = this;
    for (const GameObject* p = GetGameObject()->GetParent(); p; p = p->GetParent())
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() const
{
    // Nested canvases use the root's scale and ignore their own scaleFactor.
    if (!IsRootCanvas()) return const_cast<Canvas*>(this)->RootCanvas()->ScaleFactor();
    if (const CanvasScaler* scaler = GetGameObject()->GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled())
        return scaler->ComputeScaleFactor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    return scaleFactor;
}

void Canvas::Awake() { EnsureUiRenderPass(GetGameObject()->GetEngine()); }

void Canvas::Serialize(Archive& ar)
{
    ar.Field("sortingOrder", sortingOrder);
    ar.Field("overrideSorting", overrideSorting);
    ar.Field("scaleFactor", scaleFactor);
}

float CanvasScaler::ComputeScaleFactor(float w, float h) const
{
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    const float rw = referenceResolution.x, rh = referenceResolution.y;
    // A window or reference without area would break the divisions and logarithms below.
    if (w <= 0 || h <= 0 || rw <= 0 || rh <= 0) return 1.0f;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(w / rw, h / rh);
    case ScreenMatchMode::Shrink:
        return std::max(w / rw, h / rh);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        // Blending logarithms treats doubling and halving as equal opposites. For a reference of
        // 800 by 600 and a window of 1600 by 600 the ratios are 2 and 1: Expand gives 1, Shrink 2,
        // and a match of 0.5 about 1.41.
        const float logW = std::log2(w / rw), logH = std::log2(h / rh);
        const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        return std::exp2(logW + (logH - logW) * m);
    }
    }
}

void CanvasScaler::Serialize(Archive& ar)
{
    ar.Field("uiScaleMode", uiScaleMode);
    ar.Field("scaleFactor", scaleFactor);
    ar.Field("referenceResolution", referenceResolution);
    ar.Field("screenMatchMode", screenMatchMode);
    ar.Field("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasGroup::Serialize(Archive& ar)
{
    ar.Field("alpha", alpha);
    ar.Field("interactable", interactable);
    ar.Field("blocksRaycasts", blocksRaycasts);
    ar.Field("ignoreParentGroups", ignoreParentGroups);
}

namespace {
// Visits groups from the object outwards until `f` returns false or a group that ignores its
// parents has been handled; that group itself still counts.
template <class F>
void ForGroups(const GameObject* object, F&& f)
{
    for (const GameObject* o = object; o; o = o->GetParent()) {
        for (std::size_t i = 0; i < o->GetComponentCount(); ++i) {
            auto* g = dynamic_cast<const CanvasGroup*>(o->GetComponentAt(i));
            if (!g || g->IsDestroyed() || !g->IsEnabled()) continue;
            if (!f(*g) || g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

// Alphas multiply: 0.5 inside 0.5 gives 0.25, and no group at all gives 1.
float GroupAlpha(const GameObject* object)
{
    float alpha = 1.0f;
    ForGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

// One group that refuses is enough, so the walk stops there.
bool GroupsAllowInteraction(const GameObject* object)
{
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        if (!g.interactable) allowed = false;
        return allowed;
    });
    return allowed;
}

bool GroupsBlockRaycasts(const GameObject* object)
{
    bool blocks = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts) blocks = false;
        return blocks;
    });
    return blocks;
}

}  // namespace platform::ui
