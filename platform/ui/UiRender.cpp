/*
 * Walks the object tree to find the canvases to draw, lays them out and draws their graphics.
 * DrawCanvases, run as an engine render pass, performs the layout first, then takes the canvases
 * in sorted order and flattens each into a list of graphics with transform, alpha and clip already
 * worked out. The lists are rebuilt on each call.
 */
#include "platform/ui/UiRender.h"

#include <algorithm>

#include "platform/ui/AutoLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

namespace {
// Only the address is used, as the identity of the render pass.
const int g_passKey = 0;

// The canvases drawn on their own below `top`, in tree order: each object is
// visited once, and whether a canvas has a canvas above it is carried down
// rather than looked up.
void CollectCanvases(GameObject* top, std::vector<Canvas*>& out)
{
    std::vector<std::pair<GameObject*, bool>> stack{{top, false}};  // an object, and a canvas above it
    while (!stack.empty()) {
        auto [o, canvasAbove] = stack.back();
        stack.pop_back();
        if (o->IsDestroyed() || !o->GetActiveSelf()) continue;
        Canvas* c = o->GetComponent<Canvas>();
        if (c) {
            // Skipping here also drops everything below a disabled canvas, including nested
            // canvases that override sorting.
            if (!c->IsEnabled()) continue;
            if (!canvasAbove || c->overrideSorting) out.push_back(c);
        }
        // Children are pushed last to first, so the stack hands them back in tree order.
        for (std::size_t i = o->GetChildCount(); i-- > 0;) stack.emplace_back(o->GetChild(i), canvasAbove || c);
    }
}

// Adds an object's graphics before those of its children, so children are drawn over their parent.
// Alpha and clip are handed down per branch, and siblings do not affect each other.
void Visit(GameObject* o, const Affine& parent, float alpha, const std::optional<Rect>& clip, bool start,
           std::vector<DrawnGraphic>& out)
{
    if (o->IsDestroyed() || !o->GetActiveSelf()) return;
    // The starting canvas is exempt, or one that overrides sorting would exclude itself. Below it,
    // such canvases are left for their own turn.
    if (!start)
        if (const Canvas* c = o->GetComponent<Canvas>(); c && (!c->IsEnabled() || c->overrideSorting)) return;
    const RectTransform* rt = RectOf(o);
    Affine toWorld = parent;
    if (rt) toWorld = start ? rt->LocalToWorld() : parent.Then(Affine{rt->localScale, rt->GetLocalPosition()});
    // Group alphas multiply on the way down: 0.5 under 0.5 gives 0.25. A group that ignores its
    // parents restarts from its own alpha.
    for (std::size_t i = 0; i < o->GetComponentCount(); ++i)
        if (auto* g = dynamic_cast<const CanvasGroup*>(o->GetComponentAt(i)); g && g->IsEnabled() && !g->IsDestroyed())
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    const Mask* mask = o->GetComponent<Mask>();
    if (mask && !mask->IsEnabled()) mask = nullptr;
    for (std::size_t i = 0; i < o->GetComponentCount(); ++i) {
        auto* g = dynamic_cast<Graphic*>(o->GetComponentAt(i));
        if (!g || g->IsDestroyed() || !g->IsEnabled()) continue;
        out.push_back(DrawnGraphic{g, toWorld, alpha, clip, !(mask && !mask->showMaskGraphic)});
    }
    std::optional<Rect> inner = clip;
    // The mask narrows the clip for the children only; graphics on the mask's own object were
    // added with the outer clip.
    if (mask && rt) {
        const Rect r = toWorld.Apply(rt->GetRect());
        inner = clip ? Intersect(*clip, r) : r;
    }
    for (std::size_t i = 0; i < o->GetChildCount(); ++i) Visit(o->GetChild(i), toWorld, alpha, inner, false, out);
}

int EffectiveOrder(Canvas* c)
{
    return c->IsRootCanvas() || c->overrideSorting ? c->sortingOrder : c->RootCanvas()->sortingOrder;
}
}  // namespace

void EnsureUiRenderPass(Engine& engine)
{
    engine.AddRenderPass(&g_passKey, [&engine](Renderer& renderer) { DrawCanvases(engine, renderer); });
}

std::vector<Canvas*> SortedCanvases(Engine& engine)
{
    std::vector<Canvas*> out;
    for (std::size_t i = 0; i < engine.GetRootCount(); ++i) CollectCanvases(engine.GetRootAt(i), out);
    // Stability matters: canvases of equal order must stay in tree order.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return EffectiveOrder(a) < EffectiveOrder(b); });
    return out;
}

std::vector<DrawnGraphic> CanvasGraphics(Canvas& canvas)
{
    std::vector<DrawnGraphic> out;
    GameObject* o = canvas.GetGameObject();
    if (!o->IsActiveInHierarchy()) return out;
    // Starts from the groups above the canvas, because Visit applies those on the canvas object
    // itself; including them here would count them twice.
    const float alpha = o->GetParent() ? GroupAlpha(o->GetParent()) : 1.0f;
    Visit(o, Affine{}, alpha, std::nullopt, true, out);
    return out;
}

void RunLayout(Engine& engine)
{
    for (Canvas* c : SortedCanvases(engine))
        if (c->IsRootCanvas())
            if (RectTransform* rt = RectOf(c)) ForceRebuildLayoutImmediate(*rt);
}

void DrawCanvases(Engine& engine, Renderer& renderer)
{
    // Layout runs even when the renderer draws nothing, so positions and sizes stay current
    // without a display.
    RunLayout(engine);
    if (!renderer.Draws()) return;
    for (Canvas* c : SortedCanvases(engine)) {
        for (const DrawnGraphic& d : CanvasGraphics(*c)) {
            if (!d.visible) continue;
            renderer.SetClip(d.clip);
            d.graphic->Draw(renderer, d.toWorld, d.alpha);
        }
    }
    // The last graphic's clip would otherwise still apply to whatever is drawn next.
    renderer.SetClip(std::nullopt);
}

}  // namespace platform::ui
