#pragma once

#include <memory>

#include "platform/Serialization.h"
#include "platform/Texture.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Something drawn in its rectangle. `color` is the authored tint; the tint
// of a selectable's transition multiplies it (CrossFadeColor). raycastTarget
// says whether pointers hit it.
class Graphic : public SerializedComponent {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    RectTransform* GetRectTransform() const { return RectOf(this); }
    // The transition tint, applied at once (the toolkit does not fade).
    void CrossFadeColor(Color target) { m_tint = target; }
    Color Tint() const { return m_tint; }

    // Draws into `renderer` with the rectangle's world transform and the
    // groups' alpha.
    virtual void Draw(Renderer& renderer, const Affine& toWorld, float alpha) = 0;
    // The size the graphic would like (its picture, its text), or none.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

    void Serialize(Archive& archive) override;

protected:
    Color DrawColor(float alpha) const
    {
        Color c = color * m_tint;
        c.a *= alpha;
        return c;
    }

private:
    Color m_tint{1, 1, 1, 1};
};

// A sprite, or a plain rectangle of its colour when it has none.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;

    void Draw(Renderer& renderer, const Affine& toWorld, float alpha) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Serialize(Archive& archive) override;
};

// A texture (for pictures made at run time), or a plain rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};

    void Draw(Renderer& renderer, const Affine& toWorld, float alpha) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Serialize(Archive& archive) override;
};

}  // namespace platform::ui
