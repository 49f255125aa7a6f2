/*
 * Paints a UI rectangle as either a sprite, a texture or a flat fill. Each Draw works out its
 * rectangle in local units, maps it to screen pixels through toWorld, and tints it with DrawColor,
 * which combines the authored color, the transition tint and the alpha passed in. Without a
 * rectangle or with zero alpha nothing is drawn.
 */
#include "platform/ui/Graphic.h"

namespace platform::ui {

void Graphic::Serialize(Archive& ar)
{
    ar.Field("color", color);
    ar.Field("raycastTarget", raycastTarget);
    ar.Field("material", material);
}

void Image::Draw(Renderer& renderer, const Affine& toWorld, float alpha)
{
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect local = rt->GetRect();
    const Color c = DrawColor(alpha);
    if (c.a <= 0) return;
    if (!sprite || !sprite->GetTexture()) {
        renderer.FillRect(toWorld.Apply(local), c);
        return;
    }
    // Zero sizes are excluded because both ratios below divide by them.
    if (preserveAspect && sprite->GetRect().width > 0 && sprite->GetRect().height > 0 && local.width > 0 && local.height > 0) {
        const float aspect = sprite->GetRect().width / sprite->GetRect().height;
        // The rectangle is wider than the picture, so the width shrinks and the spare is split
        // evenly: a 200x100 sprite in a 300x100 rectangle gets width 200 and moves right by 50.
        if (local.width / local.height > aspect) {
            const float w = local.height * aspect;
            local.x += (local.width - w) / 2;
            local.width = w;
        } else {
            const float h = local.width / aspect;
            local.y += (local.height - h) / 2;
            local.height = h;
        }
    }
    renderer.DrawTexture(*sprite->GetTexture(), toWorld.Apply(local), sprite->UvRect(), c);
}

float Image::PreferredWidth() const { return sprite ? sprite->GetRect().width : 0; }
float Image::PreferredHeight() const { return sprite ? sprite->GetRect().height : 0; }

void Image::Serialize(Archive& ar)
{
    Graphic::Serialize(ar);
    ar.Field("sprite", sprite);
    ar.Field("preserveAspect", preserveAspect);
}

void RawImage::Draw(Renderer& renderer, const Affine& toWorld, float alpha)
{
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const Color c = DrawColor(alpha);
    if (c.a <= 0) return;
    const Rect world = toWorld.Apply(rt->GetRect());
    if (!texture)
        renderer.FillRect(world, c);
    else
        renderer.DrawTexture(*texture, world, uvRect, c);
}

// Only the part selected by uvRect counts: a 256-pixel texture with uvRect.width 0.5 asks for 128.
float RawImage::PreferredWidth() const { return texture ? static_cast<float>(texture->Width()) * uvRect.width : 0; }
float RawImage::PreferredHeight() const { return texture ? static_cast<float>(texture->Height()) * uvRect.height : 0; }

void RawImage::Serialize(Archive& ar)
{
    Graphic::Serialize(ar);
    ar.Field("texture", texture);
    ar.Field("uvRect", uvRect);
}

}  // namespace platform::ui
