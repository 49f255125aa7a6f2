// The controller pictures: one marker shown per glyph, the front or the top
// drawing by the glyph, the sideways half's two marker lists.
#include <string>

#include "ConfigFixture.h"
#include "config/KeyConfigImage.h"
#include "platform/Layout.h"

namespace {

using Icon = SwitchButtonImage::Icon;

// Builds small pictures from JSON and reads which marker objects are active, without a screen or
// the real assets.
class PicturesTest : public ConfigFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The app is then made here without opening a screen and
        // stepped for two frames before a test builds a picture.
        ConfigFixture::SetUp();
        application = std::make_unique<app::HeadlessApp>(platform::HeadlessBackend::Options{.width = 480, .height = 270});
        running = application->Step(2);
    }

    // A picture of `kind` with markers (glyph name, object name) under a
    // "Front" drawing and a "Top" drawing (both in the layout's own state).
    platform::GameObject* Build(const std::string& kind, const std::string& fields,
                                const std::string& frontMarkers, const std::string& topMarkers = "")
    {
        // `fields` goes in directly behind the type and a comma, so it has to hold at least one
        // field. An empty marker text gives a drawing without children.
        const std::string json = R"({"root": {"name": "Picture", "components": [{"type": ")" + kind + "\", " + fields +
                                 R"(}], "children": [{"name": "Front", "children": [)" + frontMarkers +
                                 R"(]}, {"name": "Top", "children": [)" + topMarkers + "]}]}}";
        return platform::BuildLayout(platform::Json::parse(json), nullptr, "test");
    }
    static std::string Markers(std::initializer_list<const char*> names)
    {
        std::string out;
        // {"Up", "B"} becomes {"name": "Up"}, {"name": "B"}: objects with a name only, and a comma
        // before each one but the first.
        for (const char* n : names) out += std::string(out.empty() ? "" : ", ") + "{\"name\": \"" + n + "\"}";
        return out;
    }
    static bool Shown(platform::GameObject* root, const std::string& path)
    {
        platform::GameObject* o = platform::FindByPath(root, path);
        // A path that leads nowhere fails the test by itself, so an expected "hidden" cannot pass
        // because of a misspelt name.
        EXPECT_NE(o, nullptr) << path;
        return o && o->GetActiveSelf();
    }
    static int ShownCount(platform::GameObject* root, const std::string& under)
    {
        int n = 0;
        platform::GameObject* parent = platform::FindByPath(root, under);
        // Counts the direct children by their own state. A marker left on under a hidden drawing
        // still counts, which lets the tests find one that was not cleared.
        for (std::size_t i = 0; i < parent->GetChildCount(); ++i) n += parent->GetChild(i)->GetActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(PicturesTest, ThePadShowsOneMarkerAtATimeAndOnlyTheFirstOfAGlyph)
{
    // Covers the two ways to write a glyph, by name and by number (1 is B), and gives Plus two
    // markers to see which one is used.
    platform::GameObject* root = Build("KeyConfigImageVPad",
                                       R"("m_pointImage": [{"iconType": "Up", "obj": "Front/Up"}, {"iconType": "Plus", "obj": "Front/Plus"},
                                           {"iconType": "Plus", "obj": "Front/Plus2"}, {"iconType": 1, "obj": "Front/B"}])",
                                       Markers({"Up", "Plus", "Plus2", "B"}));
    auto* pad = root->GetComponent<KeyConfigImageVPad>();
    ASSERT_NE(pad, nullptr);
    // Made from the layout: every marker hidden, no glyph.
    EXPECT_EQ(ShownCount(root, "Front"), 0);
    EXPECT_EQ(pad->GetIconType(), Icon::Invalid);

    pad->SetIcon(Icon::Up);
    // A second call with the same glyph must neither hide its marker nor show another.
    pad->SetIcon(Icon::Up);  // the same glyph twice: still one marker
    EXPECT_TRUE(Shown(root, "Front/Up"));
    EXPECT_EQ(ShownCount(root, "Front"), 1);
    pad->SetIcon(Icon::Plus);  // two markers of one glyph: only the first
    EXPECT_TRUE(Shown(root, "Front/Plus"));
    EXPECT_FALSE(Shown(root, "Front/Plus2"));
    EXPECT_EQ(ShownCount(root, "Front"), 1);
    pad->SetIcon(Icon::B);  // a glyph by number
    EXPECT_TRUE(Shown(root, "Front/B"));
    EXPECT_EQ(ShownCount(root, "Front"), 1);
    pad->SetIcon(Icon::ZR);  // a glyph without a marker: none shown
    EXPECT_EQ(ShownCount(root, "Front"), 0);
    // The glyph is kept even though no marker stands for it.
    EXPECT_EQ(pad->GetIconType(), Icon::ZR);
}

TEST_F(PicturesTest, TheHandheldControllerTurnsToItsTopForTheShoulderButtons)
{
    // The marker list says nothing about front or top; which drawing a marker lies on follows from
    // its path alone. The two drawings are named in fields of their own.
    platform::GameObject* root = Build("KeyConfigImageHandheld",
                                       R"("m_pointImage": [{"iconType": "A", "obj": "Front/A"}, {"iconType": "Plus", "obj": "Front/Plus"},
                                           {"iconType": "ZR", "obj": "Top/ZR"}, {"iconType": "L", "obj": "Top/L"}],
                                           "m_imageFront": "Front", "m_imageTop": "Top")",
                                       Markers({"A", "Plus"}), Markers({"ZR", "L"}));
    auto* controller = root->GetComponent<KeyConfigImageHandheld>();
    ASSERT_NE(controller, nullptr);
    // Both drawings are active in the layout, so the picture itself must have hidden the top one
    // when it was made.
    EXPECT_TRUE(Shown(root, "Front"));
    EXPECT_FALSE(Shown(root, "Top"));

    controller->SetIcon(Icon::A);
    EXPECT_TRUE(Shown(root, "Front/A"));
    controller->SetIcon(Icon::ZR);
    // Turning to the top must also clear the marker on the front, or it would be there again when
    // the front comes back.
    EXPECT_FALSE(Shown(root, "Front/A"));
    EXPECT_TRUE(Shown(root, "Top/ZR"));
    EXPECT_FALSE(Shown(root, "Front"));
    EXPECT_TRUE(Shown(root, "Top"));
    controller->SetIcon(Icon::Plus);
    EXPECT_TRUE(Shown(root, "Front"));
    EXPECT_FALSE(Shown(root, "Top"));
    // The same in the other direction: the top's marker is cleared when the picture turns to the
    // front.
    EXPECT_FALSE(Shown(root, "Top/ZR"));
    EXPECT_TRUE(Shown(root, "Front/Plus"));
    // L, R, ZL and ZR are the top view's, whether or not they have a marker.
    for (Icon top : {Icon::L, Icon::R, Icon::ZL, Icon::ZR}) EXPECT_TRUE(IsTopViewIcon(top));
    // Invalid counts as front, so a picture without a glyph shows the front drawing.
    for (Icon front : {Icon::A, Icon::Plus, Icon::Up, Icon::SL, Icon::Invalid}) EXPECT_FALSE(IsTopViewIcon(front));
    controller->SetIcon(Icon::R);  // no marker: none shown, the top drawing all the same
    EXPECT_TRUE(Shown(root, "Top"));
    // The marker of Plus is gone too, although R has none to replace it.
    EXPECT_EQ(ShownCount(root, "Front") + ShownCount(root, "Top"), 0);
}

TEST_F(PicturesTest, TheSidewaysHalfMovesItsMarkerBetweenItsTwoLists)
{
    // The lists are split by half and the drawings by side, independently: the left list has a
    // marker on each drawing, the right list one on the front.
    platform::GameObject* root = Build("KeyConfigImageSingle",
                                       R"("m_pointImageLeft": [{"iconType": "A", "obj": "Front/LeftA"}, {"iconType": "L", "obj": "Top/LeftL"}],
                                           "m_pointImageRight": [{"iconType": "A", "obj": "Front/RightA"}],
                                           "m_imageFront": "Front", "m_imageTop": "Top")",
                                       Markers({"LeftA", "RightA"}), Markers({"LeftL"}));
    auto* single = root->GetComponent<KeyConfigImageSingle>();
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(Shown(root, "Front"));
    EXPECT_FALSE(Shown(root, "Top"));
    EXPECT_EQ(ShownCount(root, "Front") + ShownCount(root, "Top"), 0);

    // The second argument picks the list: false takes the right one, true the left one.
    single->SetIcon(Icon::A, false);
    EXPECT_TRUE(Shown(root, "Front/RightA"));
    EXPECT_FALSE(Shown(root, "Front/LeftA"));
    // Only the half changes here. A shortcut that compared the glyph alone would leave the right
    // marker showing.
    single->SetIcon(Icon::A, true);  // the same glyph on the other half
    EXPECT_FALSE(Shown(root, "Front/RightA"));
    EXPECT_TRUE(Shown(root, "Front/LeftA"));
    EXPECT_TRUE(single->IsLeft());
    single->SetIcon(Icon::L, true);
    EXPECT_TRUE(Shown(root, "Top/LeftL"));
    EXPECT_TRUE(Shown(root, "Top"));
    EXPECT_FALSE(Shown(root, "Front"));
    // Counted over both drawings, so a LeftA left on under the hidden front would make it 2.
    EXPECT_EQ(ShownCount(root, "Front") + ShownCount(root, "Top"), 1);
}

TEST_F(PicturesTest, AMarkerListNamingNoGlyphIsRefused)
{
    // Three values that stand for no glyph: an unknown name, a number that is not accepted, and a
    // boolean, which may not pass as the number 1.
    for (const char* bad : {R"("m_pointImage": [{"iconType": "Nothing", "obj": "Front"}])",
                            R"("m_pointImage": [{"iconType": 43, "obj": "Front"}])",
                            R"("m_pointImage": [{"iconType": true, "obj": "Front"}])"}) {
        SCOPED_TRACE(bad);
        // The refusal has to come while the layout is being built, so a bad list never becomes a
        // picture.
        EXPECT_THROW(Build("KeyConfigImageVPad", bad, ""), platform::SerializationError);
    }
}

TEST_F(PicturesTest, AClonedPictureStartsWithoutAMarker)
{
    platform::GameObject* root = Build("KeyConfigImageVPad", R"("m_pointImage": [{"iconType": "Up", "obj": "Front/Up"}])",
                                       Markers({"Up"}));
    // The original shows its marker when it is copied, so the copy would start with an active
    // marker if it did not clear its own.
    root->GetComponent<KeyConfigImageVPad>()->SetIcon(Icon::Up);
    platform::GameObject* copy = platform::Instantiate(root, nullptr);
    auto* pad = copy->GetComponent<KeyConfigImageVPad>();
    EXPECT_EQ(pad->GetIconType(), Icon::Invalid);
    EXPECT_FALSE(Shown(copy, "Front/Up"));
    pad->SetIcon(Icon::Up);  // its markers are its own
    EXPECT_TRUE(Shown(copy, "Front/Up"));
    // The original's marker stays on through the copy's clearing and setting, so neither of them
    // reached the original's objects.
    EXPECT_TRUE(Shown(root, "Front/Up"));
}

}  // namespace
