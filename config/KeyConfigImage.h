#pragma once

#include <vector>

#include "input/SwitchButtonImage.h"
#include "platform/GameObject.h"
#include "platform/Serialization.h"

// One point marker of a controller picture: the glyph it stands for and its
// scene object. Layouts write it inline in the pictures' marker lists:
// {"iconType": "ZR", "obj": "Markers/ZR"} (a glyph by its sprite name, as
// the glyph sheet names it, or "Invalid", or its number).
struct PointImage {
    SwitchButtonImage::Icon iconType = SwitchButtonImage::Icon::Invalid;
    platform::Ref<platform::GameObject> obj;

    void Serialize(platform::Archive& archive);
};

// Top-view glyphs: L, R, ZL and ZR are drawn on the top view of a
// controller, every other glyph on the front view.
bool IsTopViewIcon(SwitchButtonImage::Icon icon);

// Controller pictures with a point marker on one button, placed in the key
// configuration layouts. A view moves the marker by naming the button's
// glyph: the picture hides the marker shown, shows the first marker of that
// glyph (none when it has none) and, for the controller drawings, shows the
// front or the top drawing as the glyph needs. Each starts with no marker
// shown (glyph Invalid); its set-up runs when it is made from a layout (or
// cloned), and again at its first wake when that did not happen.

// What the three pictures share: the glyph of the marker shown and the
// set-up that runs once.
class KeyConfigImage : public platform::SerializedComponent {
public:
    using PointImage = ::PointImage;

    SwitchButtonImage::Icon GetIconType() const { return m_iconType; }

protected:
    void OnAfterDeserialize() override { SetupOnce(); }
    void Awake() override { SetupOnce(); }
    // The picture's own set-up (markers hidden, front drawing shown).
    virtual void Setup() = 0;
    // Hides the first marker of the glyph shown in `from`, takes `icon` as
    // the glyph shown and shows its first marker in `to`.
    void MoveMarker(const std::vector<PointImage>& from, const std::vector<PointImage>& to, SwitchButtonImage::Icon icon);

    SwitchButtonImage::Icon m_iconType = SwitchButtonImage::Icon::Invalid;

private:
    void SetupOnce();

    bool m_setup = false;
};

// The on-screen pad.
class KeyConfigImageVPad : public KeyConfigImage {
public:
    std::vector<PointImage> m_pointImage;

    void SetIcon(SwitchButtonImage::Icon icon);

    void Serialize(platform::Archive& archive) override;

protected:
    void Setup() override;
};

// A two-handed controller, drawn from the front or from the top.
class KeyConfigImageHandheld : public KeyConfigImage {
public:
    std::vector<PointImage> m_pointImage;
    platform::Ref<platform::GameObject> m_imageFront;
    platform::Ref<platform::GameObject> m_imageTop;

    void SetIcon(SwitchButtonImage::Icon icon);

    void Serialize(platform::Archive& archive) override;

protected:
    void Setup() override;
};

// One half of a split controller held sideways, with a marker list for the
// left and one for the right half. Nothing moves its marker in the phone
// build: it keeps what its set-up shows.
class KeyConfigImageSingle : public KeyConfigImage {
public:
    std::vector<PointImage> m_pointImageLeft;
    std::vector<PointImage> m_pointImageRight;
    platform::Ref<platform::GameObject> m_imageFront;
    platform::Ref<platform::GameObject> m_imageTop;

    void SetIcon(SwitchButtonImage::Icon icon, bool left);
    bool IsLeft() const { return m_left; }

    void Serialize(platform::Archive& archive) override;

protected:
    void Setup() override;

private:
    bool m_left = false;
};
