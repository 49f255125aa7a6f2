#pragma once

#include <cstdint>

#include "frame/ConstParams.h"
#include "platform/GameObject.h"
#include "platform/Serialization.h"
#include "platform/ui/AutoLayout.h"
#include "platform/ui/Text.h"

// The marquee of a one-line text. Put on the object of a UI text (the source
// text): it hides that text and shows a copy of it inside a clipping
// rectangle; the copy slides in from the right, and when the text is wider
// than its box it waits, scrolls out to the left, enters again from the right
// and repeats. Owners only write the source text (the copy follows within the
// frame) and call ResetScroll when the text changes. Fields in layouts:
// "m_enableMask" (clip the copy), "m_textOffset" (rest position of the copy,
// and how far the clipping reaches left of the box), "m_inType".
class ScrollText : public platform::SerializedComponent {
public:
    // How the text enters: at once, at 2000 or at 80 units a second, or at
    // once the first time and at one of the speeds afterwards.
    enum class InType : std::int32_t {
        Direct = 0,
        HighSpeed = 1,
        NormalSpeed = 2,
        HighSpeed_FirstDirect = 3,
        NormalSpeed_FirstDirect = 4,
    };
    enum class State : std::int32_t { In = 0, NotScroll = 1, StartWait = 2, Scroll = 3 };

    static constexpr float StartWait = ConstParams::ScrollText::StartWait;      // seconds
    static constexpr float ScrollSpeed = ConstParams::ScrollText::ScrollSpeed;  // units a second
    static constexpr float InHighSpeed = ConstParams::ScrollText::InHighSpeed;  // units a second

    bool m_enableMask = false;
    float m_textOffset = 0;
    InType m_inType = InType::HighSpeed;

    // Starts over: the copy one box width to the right, entering.
    void ResetScroll(bool firstIn);
    bool forceScrollStop() const { return m_forceScrollStop; }
    // While set, a scrolling text stays where it is.
    void SetForceScrollStop(bool stop) { m_forceScrollStop = stop; }
    bool enableMask() const { return m_enableMask; }
    void SetEnableMask(bool enable);
    // The entry speed for the first or a later entry.
    float GetInSpeed(bool first) const;
    float GetStartWait() const { return m_inType == InType::NormalSpeed ? 0.0f : StartWait; }

    // The source text (the text of this object, looked up once).
    platform::ui::Text* text();
    // The copy that is shown, once made.
    platform::ui::Text* ScrollCopy() const { return m_scrollText.Get(); }
    State GetState() const { return m_state; }
    // The copy's horizontal position in its clipping rectangle.
    float GetPosition() const;

    void Serialize(platform::Archive& archive) override;

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Mirror();
    void SetMask(bool enable);
    // Moves left by the frame's time at `speed`; true (and placed at `endPos`)
    // once it has reached it.
    bool Scroll(float speed, float endPos);
    float BoxWidth();
    float TextWidth() const;
    void SetPosition(float x);

    bool m_forceScrollStop = false;
    platform::Ref<platform::ui::Text> m_text;
    platform::Ref<platform::GameObject> m_scrollTextParent;
    platform::Ref<platform::ui::Mask> m_mask;
    platform::Ref<platform::ui::Text> m_scrollText;
    platform::Ref<platform::ui::RectTransform> m_scrollTextRect;
    State m_state = State::In;
    float m_timer = 0;
    bool m_firstIn = true;
};

GB_ENUM_NAMES(ScrollText::InType, {"Direct", ScrollText::InType::Direct}, {"HighSpeed", ScrollText::InType::HighSpeed},
              {"NormalSpeed", ScrollText::InType::NormalSpeed},
              {"HighSpeed_FirstDirect", ScrollText::InType::HighSpeed_FirstDirect},
              {"NormalSpeed_FirstDirect", ScrollText::InType::NormalSpeed_FirstDirect});
