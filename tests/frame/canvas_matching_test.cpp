// Canvas matching by aspect ratio, sprite lists and the stored dictionary.
#include <string>

#include "ViewFixture.h"
#include "frame/CanvasMatching.h"
#include "platform/SerializableDictionary.h"
#include "platform/Layout.h"

namespace {

using platform::GameObject;
using Mode = AutoMatchWidthOrHeight::eMode;

// Landscape rises linearly from 0 at 4:3 to 1 at about 2.336, so 16:9 gives (1.7778 - 1.3333) /
// 1.002433 = 0.4434. Portrait rises from 0 at 0.428125 to 1 at 0.75, so 9:16 gives 0.134375 /
// 0.321875 = 0.4175. Ratios outside the range are clamped to 0 or 1. With the portrait switch on,
// landscape at 4:3 gives 1 instead of 0.
TEST(AutoMatchTest, TheMatchFollowsTheAspectRatio)
{
    struct Case {
        Mode mode;
        float aspect;
        bool switched;
        float match;
        // Zero demands an exact result, used where the value is clamped.
        float tolerance;
    } cases[] = {
        {Mode::Landscape, 16.0f / 9, false, 0.4434f, 1e-4f}, {Mode::Landscape, 2.0f, false, 0.6650f, 1e-4f},
        {Mode::Landscape, 4.0f / 3, false, 0, 0},             {Mode::Landscape, 21.0f / 9, false, 0.9976f, 1e-4f},
        {Mode::Landscape, 2.34f, false, 1, 0},                {Mode::Landscape, 1.0f, false, 0, 0},
        {Mode::Portrait, 9.0f / 16, false, 0.4175f, 1e-4f},   {Mode::Portrait, 0.5f, false, 0.2233f, 1e-4f},
        {Mode::Portrait, 0.75f, false, 1, 0},                 {Mode::Portrait, 1.5f, false, 1, 0},
        {Mode::Portrait, 0.428125f, false, 0, 1e-6f},         {Mode::Portrait, 0.3f, false, 0, 0},
        {Mode::Landscape, 4.0f / 3, true, 1, 0},
    };
    for (const Case& c : cases) {
        AutoMatchWidthOrHeight m;
        m.m_mode = c.mode;
        m.m_enableSwitchPortrait = c.switched;
        EXPECT_NEAR(m.MatchFor(c.aspect), c.match, c.tolerance) << c.aspect << (c.mode == Mode::Landscape ? " landscape" : " portrait");
    }
}

// Starts on the fixture's 1000 x 500 screen, an aspect ratio of 2.
class CanvasMatchingTest : public ViewFixture {};

TEST_F(CanvasMatchingTest, TheScalerFollowsTheScreenEveryFrameAndAScreenWithoutHeightChangesNothing)
{
    // The layouts name components by type, so the frame's own types have to be registered before
    // BuildLayout meets them.
    RegisterFrameComponents();
    GameObject* root = platform::BuildLayout(platform::Json::parse(R"({"root": {"name": "C", "components": [
        {"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "matchWidthOrHeight": 0.25},
        {"type": "AutoMatchWidthOrHeight", "m_mode": "Landscape"}]}})"), nullptr, "test");
    auto* scaler = root->GetComponent<platform::ui::CanvasScaler>();
    Frames(1);
    // The layout stored 0.25, so reaching 0.6650 shows that the component wrote the scaler within
    // one frame.
    EXPECT_NEAR(scaler->matchWidthOrHeight, (2.0f - 1.3333334f) / 1.002433f, 1e-5f);  // 1000 x 500
    backend->Resize(1600, 900);
    Frames(1);
    EXPECT_NEAR(scaler->matchWidthOrHeight, 0.4434f, 1e-4f);
    backend->Resize(1600, 0);  // a minimised window: no aspect ratio
    Frames(1);
    // The value from 1600 x 900 is kept, since dividing by a height of zero gives no usable ratio.
    EXPECT_NEAR(scaler->matchWidthOrHeight, 0.4434f, 1e-4f);
    EXPECT_FALSE(std::isnan(scaler->ComputeScaleFactor(1600, 0)));
}

TEST_F(CanvasMatchingTest, ASpriteListShowsAPictureByNumberInsideItsRange)
{
    RegisterFrameComponents();
    GameObject* root = platform::BuildLayout(platform::Json::parse(R"({"root": {"name": "I", "components": [
        {"type": "Image"}, {"type": "SpriteList"}], "children": [{"name": "Bare", "components": [{"type": "SpriteList"}]}]}})"),
                                             nullptr, "test");
    auto* list = root->GetComponent<SpriteList>();
    auto texture = std::make_shared<platform::Texture2D>(4, 4);
    // The three sprites share one texture but are separate objects, so comparing them by pointer
    // tells which one is shown.
    for (int i = 0; i < 3; ++i) list->m_sprites.push_back(std::make_shared<platform::Sprite>(texture));
    list->SetSprite(1);
    EXPECT_EQ(list->Image()->sprite, list->Sprites()[1]);
    // The values just outside the valid range 0 to 2; the picture chosen before must stay.
    for (int bad : {-1, 3}) {
        list->SetSprite(bad);
        EXPECT_EQ(list->Image()->sprite, list->Sprites()[1]);
    }
    auto* bare = platform::FindByPath(root, "Bare")->GetComponent<SpriteList>();
    // Gives the list sprites so that number 0 is in range and the absent image is the only reason
    // nothing is shown.
    bare->m_sprites = list->m_sprites;
    bare->SetSprite(0);  // no image: nothing
    EXPECT_EQ(bare->Image(), nullptr);
}

// A component holding a stored dictionary, for the layout format.
class TableHolder : public platform::SerializedComponent {
public:
    Vop::SerializableDictionary<int, std::string> table;
    // One field call serves both directions: BuildLayout reads the table through it and
    // WriteLayout writes it.
    void Serialize(platform::Archive& ar) override { ar.Field("table", table); }
};

TEST_F(CanvasMatchingTest, AStoredDictionaryIsRebuiltFromItsArraysAndStoresNoneWhenEmpty)
{
    platform::ComponentRegistry::Register<TableHolder>("TableHolder");
    struct Case {
        const char* arrays;
        // The later of two equal keys wins, so key 1 ends as "c". A key without a value gets an
        // empty string. Entries in deletes are positions in the keys array, not keys: position 0
        // drops key 1 and leaves key 2.
        std::map<int, std::string> expected;
    } cases[] = {
        {R"({"keys": [1, 2, 1], "values": ["a", "b", "c"]})", {{1, "c"}, {2, "b"}}},
        {R"({"keys": [1, 2], "values": ["a"]})", {{1, "a"}, {2, ""}}},
        {R"({"keys": [1, 2], "values": ["a", "b"], "deletes": [0]})", {{2, "b"}}},
        {R"({"keys": [1], "values": ["a"], "deletes": [5]})", {{1, "a"}}},  // an index beyond the keys drops nothing
    };
    for (const Case& c : cases) {
        GameObject* o = platform::BuildLayout(
            platform::Json::parse(std::string(R"({"root": {"name": "T", "components": [{"type": "TableHolder", "table": )") +
                                  c.arrays + "}]}}"),
            nullptr, "test");
        auto& table = o->GetComponent<TableHolder>()->table;
        using Map = std::map<int, std::string>;
        // Copied into an ordered map so that the comparison does not depend on the table's own
        // order.
        EXPECT_EQ(Map(table.begin(), table.end()), c.expected) << c.arrays;
        EXPECT_FALSE(table.m_keys);  // the arrays exist only around a load
        // Written back and read again: the same table.
        GameObject* again = platform::BuildLayout(platform::WriteLayout(o), nullptr, "again");
        // A second object built from the written layout, so duplicates and deletes must already be
        // resolved in what was stored.
        auto& copy = again->GetComponent<TableHolder>()->table;
        EXPECT_EQ(Map(copy.begin(), copy.end()), c.expected);
    }
    // An empty table stores no arrays; loading without arrays keeps the table.
    TableHolder holder;
    // Called by hand here, without an archive, to see what the hooks do to the arrays themselves.
    holder.table.OnBeforeSerialize();
    EXPECT_FALSE(holder.table.m_keys);
    EXPECT_FALSE(holder.table.m_values);
    holder.table[4] = "d";
    holder.table.OnAfterDeserialize();
    EXPECT_EQ(holder.table.Count(), 1);
}

}  // namespace
