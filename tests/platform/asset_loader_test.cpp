// The asset loader: addresses, completion on the main thread after a number
// of frames, failures, release, sprites and templates.
#include <filesystem>
#include <fstream>

#include <stb/stb_image_write.h>

#include "platform/TempDataFolder.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/Graphic.h"
#include "tests/platform/AssetFolderFixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Gives each test a small asset folder: a text, a layout, a picture and a sheet that cuts the
// picture into two sprites. Addresses leave out the file ending, so Credit/License.txt is asked
// for as Credit/License.
class AssetLoaderTest : public AssetFolderFixture {
protected:
    void SetUp() override
    {
        AssetFolderFixture::SetUp();
        Write("Credit/License.txt", "MIT");
        Write("UI/Box.json", R"({"root": {"name": "Box", "components": [{"type": "Image", "color": [1, 0, 0, 1]}]}})");
        WritePicture("Pics/Sheet.png");
        // Sheet rectangles count y from the top of the picture, so Top with y 0 is the upper row.
        Write("Pics/Icons.sheet.json", R"({"texture": "Pics/Sheet", "filter": "Point",
            "sprites": [{"name": "Top", "rect": [0, 0, 2, 1]}, {"name": "Bottom", "rect": [0, 1, 2, 1]}]})");
    }
};

TEST(AssetAddressTest, OnlyPlainRelativeNamesAreAddresses)
{
    // CheckAddress returns a value when it refuses a name and nothing when it accepts. Refused are
    // empty names and empty parts, "." and ".." as whole parts, a leading slash, backslashes,
    // drive letters and line breaks. Dots inside a longer part are fine, as in "a.b".
    const char* bad[] = {"", "/etc/passwd", "a/../b", "..", "a//b", "./a", "a/", "a\\b", "C:/x", "a\nb"};
    for (const char* a : bad) EXPECT_TRUE(AssetLoader::CheckAddress(a).has_value()) << a;
    for (const char* a : {"UI/Dialog", "MenuSound", "Message/Japanese/Menu", "a.b/c-d_e"})
        EXPECT_FALSE(AssetLoader::CheckAddress(a).has_value()) << a;
}

TEST_F(AssetLoaderTest, ALinkOutOfTheFolderIsRefused)
{
    std::ofstream(fs::path(temp.Root()) / "secret.txt") << "no";
    // Credit/Escape is a plain address by its spelling, so the refusal has to come from where the
    // link leads. create_symlink throws if the system does not let the test make links.
    fs::create_symlink(fs::path(temp.Root()) / "secret.txt", root / "Credit" / "Escape.txt");
    std::string error;
    EXPECT_FALSE(AssetLoader::ResolveFile("Credit/Escape", typeid(TextAsset), error));
    EXPECT_NE(error.find("outside"), std::string::npos) << error;
}

TEST_F(AssetLoaderTest, ALoadCompletesOnTheMainThreadAfterTheSetFramesAndIsReleased)
{
    // With 3 set, the handle stays pending through two frames and completes during the third.
    AssetLoader::SetCompletionFrames(3);
    AssetHandle h = AssetLoader::LoadAssetAsync<TextAsset>("Credit/License");
    int calls = 0;
    h.AddCompleted([&] { ++calls; });
    // A handle counts as live from the request on, not from its completion, and until it is
    // released.
    EXPECT_EQ(AssetLoader::LiveHandleCount(), 1);
    for (int frame = 1; frame <= 2; ++frame) {
        Frames(1);
        EXPECT_FALSE(h.IsDone()) << frame;
        EXPECT_EQ(h.Status(), AsyncOperationStatus::None);
    }
    Frames(1);
    ASSERT_TRUE(h.IsDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(h.ResultAs<std::shared_ptr<TextAsset>>()->Text(), "MIT");
    // Completed: a late callback runs at once.
    h.AddCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    // Release also makes the caller's handle invalid, which is why a second call finds nothing to
    // do and the count stays at 0 instead of going below it.
    AssetLoader::Release(h);
    EXPECT_EQ(AssetLoader::LiveHandleCount(), 0);
    EXPECT_FALSE(h.IsValid());
    AssetLoader::Release(h);  // twice: nothing
    EXPECT_EQ(AssetLoader::LiveHandleCount(), 0);
}

TEST_F(AssetLoaderTest, ARequestMadeByACompletionCompletesAndARaisingOneStopsNoOther)
{
    // A layout whose components ask for assets asks from inside a completion.
    AssetHandle inner;
    AssetHandle outer = AssetLoader::LoadAssetAsync<TextAsset>("Credit/License");
    // inner is filled in from inside the completion, so it is declared outside and captured by
    // reference. It has to outlive the frame that runs the callback.
    outer.AddCompleted([&] { inner = AssetLoader::LoadAssetAsync<TextAsset>("Credit/License"); });
    AssetHandle raising = AssetLoader::LoadAssetAsync<TextAsset>("Credit/License");
    raising.AddCompleted([] { throw std::runtime_error("a continuation fails"); });
    AssetHandle after = AssetLoader::LoadAssetAsync<TextAsset>("Credit/License");
    // The capture has to begin before the frame that throws. The exception is written to the error
    // stream and does not leave Frames, and the handle requested after the raising one still
    // completes.
    testing::internal::CaptureStderr();
    Frames(1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("a continuation fails"), std::string::npos);
    EXPECT_TRUE(after.IsDone());
    ASSERT_TRUE(inner.IsValid());
    // The inner request is not finished by the same pass that created it. It waits for a frame of
    // its own, so a chain of requests moves on by one link a frame here.
    EXPECT_FALSE(inner.IsDone());
    Frames(1);
    EXPECT_TRUE(inner.IsDone());
    for (const AssetHandle& h : {outer, inner, raising, after}) AssetLoader::Release(h);
}

TEST_F(AssetLoaderTest, ZeroFramesCompletesInsideTheRequest)
{
    AssetLoader::SetCompletionFrames(0);
    // With zero frames the handle is already complete when the call returns, so code after a
    // request cannot count on a pending phase.
    AssetHandle h = AssetLoader::LoadAssetAsync<TextAsset>("Credit/License");
    EXPECT_TRUE(h.IsDone());
    AssetLoader::Release(h);
}

TEST_F(AssetLoaderTest, MissingBrokenAndInjectedLoadsFailWithAMessage)
{
    Write("UI/Broken.json", "{\"root\": ");
    Write("UI/BadKind.json", R"({"root": {"name": "X", "components": [{"type": "Nope"}]}})");
    // The file exists and would load, so its failure can come only from the injected message.
    AssetLoader::InjectFailure("Credit/License", "disk on fire");
    // The requests are all made while the array is initialised, before the single frame below. The
    // last case shows that the lookup depends on the type: UI/Box exists as a layout, but not as a
    // picture.
    struct Case {
        AssetHandle handle;
        const char* message;
    } cases[] = {
        {AssetLoader::LoadAssetAsync<TextAsset>("Credit/Nothing"), "no asset \"Credit/Nothing\""},
        {AssetLoader::LoadAssetAsync<TextAsset>("../outside"), "is no address"},
        {AssetLoader::LoadAssetAsync<TextAsset>("Credit/License"), "disk on fire"},
        {AssetLoader::InstantiateAsync("UI/Broken", nullptr), "not valid JSON"},
        {AssetLoader::InstantiateAsync("UI/BadKind", nullptr), "unknown component type \"Nope\""},
        {AssetLoader::LoadAssetAsync<Texture2D>("UI/Box"), "no asset \"UI/Box\""},
    };
    // Bad addresses and broken files do not throw at the request. They fail through the handle,
    // like a load that goes wrong later.
    Frames(1);
    for (Case& c : cases) {
        ASSERT_TRUE(c.handle.IsDone()) << c.message;
        EXPECT_EQ(c.handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_FALSE(c.handle.Result().has_value());
        ASSERT_TRUE(c.handle.OperationException());
        EXPECT_NE(c.handle.OperationException()->find(c.message), std::string::npos) << *c.handle.OperationException();
        // A failed handle stays live as well and has to be released like a successful one.
        AssetLoader::Release(c.handle);
    }
    EXPECT_EQ(AssetLoader::LiveHandleCount(), 0);
}

TEST_F(AssetLoaderTest, AnInstanceLivesUnderItsParentUntilReleased)
{
    GameObject* parent = GameObject::Create("Parent");
    AssetHandle h = AssetLoader::InstantiateAsync("UI/Box", parent);
    // The parent gets no child, not even a placeholder, until the load completes.
    EXPECT_EQ(parent->GetChildCount(), 0u);
    Frames(1);
    auto* box = h.ResultAs<GameObject*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetParent(), parent);
    EXPECT_EQ(box->GetComponent<ui::Image>()->color, (Color{1, 0, 0, 1}));
    // The reference does not keep the object alive. It turns false as soon as Release destroys the
    // instance, with no frame in between.
    Ref<GameObject> ref(box);
    AssetLoader::Release(h);
    EXPECT_FALSE(ref);

    // Released before it completed: nothing is made and no callback runs.
    AssetHandle early = AssetLoader::InstantiateAsync("UI/Box", parent);
    bool called = false;
    early.AddCompleted([&] { called = true; });
    AssetLoader::Release(early);
    // Two frames are more than this load would need, so a callback that was merely late would show
    // too.
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(parent->GetChildCount(), 0u);

    // A parent gone before the load ends fails the load.
    AssetHandle orphan = AssetLoader::InstantiateAsync("UI/Box", parent);
    // The parent is destroyed while the request is pending. The handle then completes as failed
    // instead of making an instance without a parent.
    engine->DestroyImmediate(parent);
    Frames(1);
    EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed);
    AssetLoader::Release(orphan);
    EXPECT_EQ(AssetLoader::LiveHandleCount(), 0);
}

TEST_F(AssetLoaderTest, TemplatesAreInactivePrototypesGoneAtRelease)
{
    // The same file as in the instance test, asked for as a template. The result holds an inactive
    // root that serves for copying.
    AssetHandle h = AssetLoader::LoadAssetAsync<TemplateAsset>("UI/Box");
    Frames(1);
    GameObject* prototype = h.ResultAs<TemplateAsset>().root;
    ASSERT_NE(prototype, nullptr);
    EXPECT_FALSE(prototype->IsActiveInHierarchy());
    // The copy is active although its prototype is not, and it is independent: releasing the
    // handle destroys the prototype and leaves the copy.
    GameObject* copy = Instantiate(prototype, nullptr);
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    Ref<GameObject> ref(prototype);
    AssetLoader::Release(h);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(copy->IsActiveInHierarchy());
}

TEST_F(AssetLoaderTest, PicturesSheetsAndNamedSpritesLoad)
{
    std::string error;
    // LoadNow returns a general asset pointer, hence the cast. A picture asked for as a sprite
    // becomes one sprite over the whole 2 x 2 picture.
    auto whole = std::dynamic_pointer_cast<Sprite>(AssetLoader::LoadNow("Pics/Sheet", typeid(Sprite), error));
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(whole->GetRect(), (Rect{0, 0, 2, 2}));
    const Texture2D& t = *whole->GetTexture();
    // Rows run bottom up: the file's top row is y 1.
    EXPECT_EQ(t.GetPixel(0, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t.GetPixel(1, 0), (Color32{255, 255, 255, 255}));

    // The part after # names a sprite in the sheet. Top has y 0 and height 1 in a picture 2 high,
    // so counted from the bottom its y is 2 - 0 - 1 = 1.
    auto top = std::dynamic_pointer_cast<Sprite>(AssetLoader::LoadNow("Pics/Icons#Top", typeid(Sprite), error));
    ASSERT_TRUE(top) << error;
    EXPECT_EQ(top->GetRect(), (Rect{0, 1, 2, 1}));  // from the top left to from the bottom left
    EXPECT_EQ(top->GetTexture()->filterMode, FilterMode::Point);
    EXPECT_FALSE(AssetLoader::LoadNow("Pics/Icons#Left", typeid(Sprite), error));
    EXPECT_NE(error.find("no sprite \"Left\""), std::string::npos);

    GameObject* image = Build(R"({"root": {"name": "I", "components": [{"type": "Image", "sprite": "Pics/Icons#Bottom"}]}})");
    EXPECT_EQ(image->GetComponent<ui::Image>()->sprite->name, "Bottom");
}

TEST(TextureTest, PointAndBilinearSampling)
{
    // Two texels share the width, so their border is at 0.5 and their centres are at 0.25 and
    // 0.75. Point sampling picks by the border: 0.49 x 2 = 0.98 is texel 0, 0.51 x 2 = 1.02 is
    // texel 1.
    Texture2D t(2, 1, FilterMode::Point);
    t.SetPixel(0, 0, Color32{0, 0, 0, 255});
    t.SetPixel(1, 0, Color32{255, 255, 255, 255});
    EXPECT_FLOAT_EQ(t.Sample(0.49f, 0.5f).r, 0);
    EXPECT_FLOAT_EQ(t.Sample(0.51f, 0.5f).r, 1);
    t.filterMode = FilterMode::Bilinear;
    EXPECT_FLOAT_EQ(t.Sample(0.5f, 0.5f).r, 0.5f);  // half-way between the two texel centres
    EXPECT_FLOAT_EQ(t.Sample(0.25f, 0.5f).r, 0);    // on the first centre
    EXPECT_FLOAT_EQ(t.Sample(0.0f, 0.5f).r, 0);     // clamped at the edge
    const std::uint64_t version = t.Version();
    t.Apply();
    EXPECT_GT(t.Version(), version);
    // A 2 x 1 picture with four bytes a pixel needs 8 bytes, so 4 are refused.
    const std::uint8_t wrongSize[4] = {};
    EXPECT_FALSE(t.SetPixelData(wrongSize));
}

}  // namespace
