// The marquee of one-line texts: how a text enters, rests, waits and scrolls.
// The headless font makes a Latin letter half its font size wide: at size 20
// a letter is 10 units, and the box here is 100 units wide.
#include <string>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "frame/ScrollText.h"
#include "platform/Layout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

using State = ScrollText::State;
using InType = ScrollText::InType;

// One text narrower than the 100-unit box and one wider: that comparison decides whether a text
// rests in NotScroll or goes on to scroll.
const std::string kFits = "abcdef";              // 60 units
const std::string kWide = "abcdefghijklmnopqrst";  // 200 units

class ScrollTextTest : public FrameFixture {
protected:
    void SetUp() override
    {
        Boot();
        // Without it the first frame of a test would move nothing, and the arrival frames expected
        // below would come one later.
        Frames(1);  // the first frame has no frame time
    }
    // Builds a canvas of its own with one label, and leaves label and source pointing at the
    // newest one. The entry kind is set after the component is added but before a frame has run,
    // which is early enough for the first entry.
    ScrollText* Make(const std::string& text, InType inType, bool staleCopy = false)
    {
        platform::GameObject* canvas = platform::GameObject::Create("Canvas");
        canvas->AddComponent<platform::ui::RectTransform>();
        canvas->AddComponent<platform::ui::Canvas>();
        label = platform::GameObject::Create("Label", canvas);
        auto* rect = label->AddComponent<platform::ui::RectTransform>();
        rect->sizeDelta = {100, 30};
        source = label->AddComponent<platform::ui::Text>();
        source->text = text;
        source->fontSize = 20;
        source->alignment = platform::ui::TextAnchor::MiddleCenter;
        // Stands for the child that a copied object brings along, so it has to be there before the
        // marquee is added.
        if (staleCopy) platform::GameObject::Create("ScrollTextParent", label);
        auto* marquee = label->AddComponent<ScrollText>();
        marquee->m_inType = inType;
        return marquee;
    }
    // Plain pointers to objects in the scene: after a test destroys the canvas they must not be
    // used until the next Make.
    platform::GameObject* label = nullptr;
    platform::ui::Text* source = nullptr;
};

TEST_F(ScrollTextTest, EachEntryKindArrivesAtItsSpeedAndOnlyAWideTextScrolls)
{
    struct Case {
        InType type;
        std::string text;
        int arrivalFrame;  // the frame the text reaches its rest position
        State after;       // its state on that frame
    };
    // A text that moves in starts one box width, 100 units, right of its rest position, whatever
    // its own width. At 60 frames a second the high speed covers 33.3 units a frame and needs 3
    // frames, the normal speed covers 1.33 and needs 75.
    const Case cases[] = {
        {InType::Direct, kFits, 1, State::NotScroll},
        {InType::HighSpeed_FirstDirect, kFits, 1, State::NotScroll},
        {InType::NormalSpeed_FirstDirect, kWide, 1, State::StartWait},
        {InType::HighSpeed, kFits, 3, State::NotScroll},   // 2000 a second: 100 units in 3 frames
        {InType::HighSpeed, kWide, 3, State::StartWait},
        {InType::NormalSpeed, kFits, 75, State::NotScroll},  // 80 a second: 1.25 seconds
        {InType::NormalSpeed, kWide, 75, State::StartWait},
    };
    for (const Case& c : cases) {
        ScrollText* m = Make(c.text, c.type);
        // A direct entry is over in the first frame, so there is no earlier frame in which to see
        // it moving.
        if (c.arrivalFrame > 1) {
            Frames(c.arrivalFrame - 1);
            EXPECT_EQ(m->GetState(), State::In) << static_cast<int>(c.type) << " " << c.text;
            // The position is the distance still to go: positive on the way in, 0 at rest and
            // negative while scrolling out.
            EXPECT_GT(m->GetPosition(), 0.0f);
        }
        Frames(1);
        EXPECT_EQ(m->GetState(), c.after) << static_cast<int>(c.type) << " " << c.text;
        // Compared exactly: the text has to land on 0, not on the rounding error left by 75 steps
        // of 1.33 units.
        EXPECT_EQ(m->GetPosition(), 0.0f);
        EXPECT_EQ(m->ScrollCopy()->text, c.text);
        EXPECT_EQ(m->ScrollCopy()->alignment, platform::ui::TextAnchor::MiddleLeft);
        EXPECT_FALSE(source->IsEnabled());
        // The label's parent is the canvas, so the label and its marquee go with it and m is not
        // used again. The next case starts with an empty scene.
        engine->DestroyImmediate(label->GetParent());
    }
}

TEST_F(ScrollTextTest, AWideTextWaitsASecondExceptAtNormalSpeedThenScrollsOutAndEntersAgain)
{
    ScrollText* normal = Make(kWide, InType::NormalSpeed);
    // 75 frames to arrive and one of scrolling, so the position is a single step of 80 / 60 units
    // past the rest position.
    Frames(76);  // no wait: scrolling on the frame after it arrived
    EXPECT_EQ(normal->GetState(), State::Scroll);
    EXPECT_NEAR(normal->GetPosition(), -80.0f / 60, 1e-3f);
    engine->DestroyImmediate(label->GetParent());

    ScrollText* m = Make(kWide, InType::HighSpeed_FirstDirect);
    Frames(1);
    EXPECT_EQ(m->GetState(), State::StartWait);  // the first entry was at once
    // One second is 60 frames. After 58 frames of waiting the text still rests, and after 62 it
    // scrolls; the margin on both sides keeps rounding of the frame time out of the result.
    Frames(58);
    EXPECT_EQ(m->GetState(), State::StartWait);
    Frames(4);
    EXPECT_EQ(m->GetState(), State::Scroll);
    // Out to -200 at 80 a second (2.5 seconds), then in again at 2000 a second.
    Frames(150);
    // The 150 frames match the 2.5 seconds of the way out. The scroll was already under way before
    // they began, so the text is now entering again, but the three frames of that entry are not
    // over.
    ASSERT_EQ(m->GetState(), State::In);
    const float entering = m->GetPosition();
    Frames(1);
    // The direct part holds for the first entry alone: this one moves, by 33.3 units in a frame.
    EXPECT_NEAR(entering - m->GetPosition(), 2000.0f / 60, 0.01f);
}

TEST_F(ScrollTextTest, StoppingFreezesAScrollAndTextChangesAreFollowed)
{
    ScrollText* m = Make(kWide, InType::NormalSpeed);
    Frames(90);
    ASSERT_EQ(m->GetState(), State::Scroll);
    m->SetForceScrollStop(true);
    // Read after the stop is set, so the ten frames that follow must not move the text by even a
    // fraction.
    const float at = m->GetPosition();
    Frames(10);
    EXPECT_EQ(m->GetPosition(), at);
    m->SetForceScrollStop(false);
    Frames(1);
    EXPECT_LT(m->GetPosition(), at);

    // Short while scrolling: the pass ends, the text enters again and rests.
    source->text = kFits;
    // The new entry alone takes 75 frames at normal speed; the others leave room for the rest of
    // the running pass.
    Frames(200);
    EXPECT_EQ(m->GetState(), State::NotScroll);
    EXPECT_EQ(m->GetPosition(), 0.0f);
    // Too wide now: it scrolls from the next frame, without a wait.
    source->text = kWide;
    Frames(1);
    EXPECT_EQ(m->GetState(), State::Scroll);
    // The source text stays hidden, whatever others do to it.
    source->SetEnabled(true);
    // The marquee switches the source off again within a frame. If it stayed on, the text would be
    // drawn twice, once by the source and once by the copy.
    Frames(1);
    EXPECT_FALSE(source->IsEnabled());
    EXPECT_EQ(m->ScrollCopy()->text, kWide);
}

TEST_F(ScrollTextTest, TheCopyTakesTheSourcesLookWithItsAlignmentInTheLeftColumn)
{
    using A = platform::ui::TextAnchor;
    ScrollText* m = Make(kFits, InType::Direct);
    Frames(1);
    // The row is kept and the column becomes left. A value outside the enumeration, such as 42,
    // ends up as MiddleLeft.
    const struct {
        A source, copy;
    } alignments[] = {
        {A::UpperLeft, A::UpperLeft},     {A::UpperCenter, A::UpperLeft},   {A::UpperRight, A::UpperLeft},
        {A::MiddleLeft, A::MiddleLeft},   {A::MiddleCenter, A::MiddleLeft}, {A::MiddleRight, A::MiddleLeft},
        {A::LowerLeft, A::LowerLeft},     {A::LowerCenter, A::LowerLeft},   {A::LowerRight, A::LowerLeft},
        {static_cast<A>(42), A::MiddleLeft},
    };
    for (const auto& a : alignments) {
        source->alignment = a.source;
        // The copy follows the source during a frame, not at the assignment, so each change needs
        // one before it can be checked.
        Frames(1);
        EXPECT_EQ(m->ScrollCopy()->alignment, a.copy) << static_cast<int>(a.source);
    }
    // Everything else of the look, as it changes.
    for (bool flip : {true, false}) {
        // Two passes with opposite values: a property that already had the first value by default
        // would pass without being copied, but can't pass both times.
        source->font = flip ? "Font/Rounded" : "";
        source->fontStyle = flip ? platform::ui::FontStyle::BoldAndItalic : platform::ui::FontStyle::Normal;
        source->fontSize = flip ? 30.0f : 20.0f;
        source->lineSpacing = flip ? 1.5f : 1.0f;
        source->supportRichText = !flip;
        source->alignByGeometry = flip;
        source->resizeTextForBestFit = flip;
        source->verticalOverflow = flip ? platform::ui::VerticalWrapMode::Overflow : platform::ui::VerticalWrapMode::Truncate;
        source->color = flip ? platform::Color{1, 0, 0, 1} : platform::Color{0, 0, 1, 0.5f};
        source->raycastTarget = flip;
        Frames(1);
        const platform::ui::Text* copy = m->ScrollCopy();
        EXPECT_EQ(copy->font, source->font);
        EXPECT_EQ(copy->fontStyle, source->fontStyle);
        EXPECT_EQ(copy->fontSize, source->fontSize);
        EXPECT_EQ(copy->lineSpacing, source->lineSpacing);
        EXPECT_EQ(copy->supportRichText, source->supportRichText);
        EXPECT_EQ(copy->alignByGeometry, source->alignByGeometry);
        EXPECT_EQ(copy->resizeTextForBestFit, source->resizeTextForBestFit);
        EXPECT_EQ(copy->verticalOverflow, source->verticalOverflow);
        EXPECT_EQ(copy->color, source->color);
        EXPECT_EQ(copy->raycastTarget, source->raycastTarget);
        EXPECT_EQ(copy->horizontalOverflow, platform::ui::HorizontalWrapMode::Overflow);  // one line, always
    }
}

TEST_F(ScrollTextTest, ALayoutsTextLookReachesTheCopyOfACopiedObject)
{
    const platform::Json layout = platform::Json::parse(R"({"root": {"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Label", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 30]},
        {"type": "Text", "text": "abc", "font": "Font/Rounded", "fontStyle": "Bold", "supportRichText": false,
         "alignment": "LowerRight", "alignByGeometry": true, "resizeTextForBestFit": true},
        {"type": "ScrollText", "m_inType": "Direct"}]}]}})");
    platform::GameObject* original = platform::BuildLayout(layout, nullptr, "test");
    // Copied before a frame has run, so the original and the copy go through their first frame
    // together and each has to build a marquee from its own label.
    platform::GameObject* copied = platform::Instantiate(original, nullptr);
    Frames(1);
    for (platform::GameObject* root : {original, copied}) {
        platform::GameObject* l = platform::FindByPath(root, "Label");
        const platform::ui::Text* copy = l->GetComponent<ScrollText>()->ScrollCopy();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->text, "abc");
        EXPECT_EQ(copy->font, "Font/Rounded");
        EXPECT_EQ(copy->fontStyle, platform::ui::FontStyle::Bold);
        EXPECT_FALSE(copy->supportRichText);
        // The layout says LowerRight; the copy keeps the row and takes the left column, as in the
        // test above.
        EXPECT_EQ(copy->alignment, platform::ui::TextAnchor::LowerLeft);
        EXPECT_TRUE(copy->alignByGeometry);
        EXPECT_TRUE(copy->resizeTextForBestFit);
    }
}

TEST_F(ScrollTextTest, ACopiedObjectsOldMarqueeIsReplaced)
{
    ScrollText* m = Make(kFits, InType::Direct, true);
    // Kept just to compare addresses. The object may be gone after the frame, so nothing is read
    // through this pointer.
    platform::GameObject* stale = label->FindChild("ScrollTextParent");
    Frames(1);
    int parents = 0;
    // Goes through all the children, because FindChild returns a single one and could not reveal
    // an old parent left beside the new one.
    for (std::size_t i = 0; i < label->GetChildCount(); ++i)
        if (label->GetChild(i)->GetName() == "ScrollTextParent") {
            ++parents;
            EXPECT_NE(label->GetChild(i), stale);
        }
    EXPECT_EQ(parents, 1);
    EXPECT_NE(m->ScrollCopy(), nullptr);
    m->SetEnableMask(true);
    // The mask sits on the new parent as soon as it is enabled, with no frame in between.
    EXPECT_NE(label->FindChild("ScrollTextParent")->GetComponent<platform::ui::Mask>(), nullptr);
}

}  // namespace
