// Damaged asset files as a broken deployment or a damaged phone gives them:
// object trees deeper than a layout may hold and numbers too large for any
// type. Each is a failed load that completes with its message, whichever way
// it is loaded, and the engine runs on.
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

// A layout of `depth` levels: a canvas at the root, each object the only
// child of the one above, all named "a"; the deepest one holds a green image.
std::string Chain(int depth)
{
    std::string text = R"({"root": {"name": "a", "components": [{"type": "Canvas"}])";
    for (int i = 1; i < depth; ++i) text += R"(, "children": [{"name": "a")";
    text += R"(, "components": [{"type": "Image", "color": [0, 1, 0, 1]}]})";
    for (int i = 1; i < depth; ++i) text += "]}";
    return text + "}";
}

// The same tree as a document built in memory, past any text check.
Json ChainDocument(int depth)
{
    Json document = Json::object();
    Json* node = &document["root"];
    for (int i = 0; i < depth; ++i) {
        (*node)["name"] = "a";
        if (i + 1 < depth) node = &(*node)["children"].emplace_back(Json::object());
    }
    return document;
}

// The path of the deepest object of Chain(depth) below its root.
std::string DeepestPath(int depth)
{
    std::string path = ".";
    for (int i = 1; i < depth; ++i) path = i == 1 ? "a" : path + "/a";
    return path;
}

std::string Repeat(const std::string& part, int times)
{
    std::string text;
    text.reserve(part.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

class HostileAssetsTest : public AssetFolderFixture {
protected:
    static void ExpectFailed(const AssetHandle& h, const std::string& message, const std::string& what)
    {
        ASSERT_TRUE(h.IsDone()) << what;
        EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed) << what;
        EXPECT_FALSE(h.Result().has_value()) << what;
        ASSERT_TRUE(h.OperationException()) << what;
        EXPECT_NE(h.OperationException()->find(message), std::string::npos) << what << ": " << *h.OperationException();
    }
};

TEST_F(HostileAssetsTest, ATreeDeeperThanTheLimitIsRefusedAndTheFailedLoadCompletes)
{
    const struct {
        const char* address;
        std::string text;
        const char* message;
    } cases[] = {
        // A damaged file: the opening of 20,000 levels and nothing after.
        {"UI/Cut", Repeat(R"({"name":"a","children":[)", 20000), "nested deeper than"},
        {"UI/Deep", Chain(20000), "nested deeper than"},
        {"UI/OneTooDeep", Chain(kMaxLayoutDepth + 1), "the object tree is deeper than 256 levels"},
    };
    GameObject* parent = GameObject::Create("Parent");
    const int exceptions = engine->ExceptionCount();
    for (const auto& c : cases) {
        Write(std::string(c.address) + ".json", c.text);
        AssetHandle instance = AssetLoader::InstantiateAsync(c.address, parent);
        AssetHandle prototype = AssetLoader::LoadAssetAsync<TemplateAsset>(c.address);
        bool called = false;
        instance.AddCompleted([&] { called = true; });
        Frames(1);
        EXPECT_TRUE(called) << c.address;
        ExpectFailed(instance, c.message, c.address);
        ExpectFailed(prototype, c.message, c.address);
        EXPECT_EQ(parent->GetChildCount(), 0u) << c.address;
        AssetLoader::Release(instance);
        AssetLoader::Release(prototype);
        Frames(2);
    }
    EXPECT_EQ(engine->ExceptionCount(), exceptions);
    EXPECT_EQ(AssetLoader::LiveHandleCount(), 0);

    // The engine runs on and loads a sound layout as before.
    Write("UI/Fine.json", Chain(3));
    AssetHandle fine = AssetLoader::InstantiateAsync("UI/Fine", parent);
    Frames(1);
    EXPECT_EQ(fine.Status(), AsyncOperationStatus::Succeeded);
    AssetLoader::Release(fine);
}

TEST_F(HostileAssetsTest, ATreeAtTheLimitLoadsRunsAndClones)
{
    Write("UI/AtLimit.json", Chain(kMaxLayoutDepth));
    GameObject* parent = GameObject::Create("Parent");
    AssetHandle h = AssetLoader::InstantiateAsync("UI/AtLimit", parent);
    Frames(1);
    ASSERT_EQ(h.Status(), AsyncOperationStatus::Succeeded) << h.OperationException().value_or("");
    auto* top = h.ResultAs<GameObject*>();
    const std::string path = DeepestPath(kMaxLayoutDepth);
    auto* image = At<ui::Image>(top, path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(image->IsActiveAndEnabled());
    Frames(2);

    // Activity follows the root all the way down, both ways.
    top->SetActive(false);
    EXPECT_FALSE(image->IsActiveAndEnabled());
    Frames(1);
    top->SetActive(true);
    EXPECT_TRUE(image->IsActiveAndEnabled());

    GameObject* copy = Instantiate(top, parent);
    auto* copied = At<ui::Image>(copy, path);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, image);
    EXPECT_TRUE(copied->IsActiveAndEnabled());
    Frames(2);
    AssetLoader::Release(h);
    EXPECT_EQ(parent->GetChildCount(), 1u);
}

TEST_F(HostileAssetsTest, TheReaderRefusesDeepTextAndDeepDocumentsAndLeavesNothing)
{
    const std::size_t roots = engine->GetRootCount();
    EXPECT_THROW(ParseJson(Repeat("[", 20000), "cut"), SerializationError);
    EXPECT_THROW(ParseJson(Chain(20000), "deep"), SerializationError);
    EXPECT_NO_THROW(ParseJson(Chain(kMaxLayoutDepth), "at the limit"));
    try {
        BuildLayout(ChainDocument(20000), nullptr, "built");
        ADD_FAILURE() << "a tree of 20,000 levels was accepted";
    } catch (const SerializationError& e) {
        EXPECT_NE(std::string(e.what()).find("built: the object tree is deeper than 256 levels"), std::string::npos)
            << e.what();
    }
    Frames(1);
    EXPECT_EQ(engine->GetRootCount(), roots);
    GameObject* made = BuildLayout(ChainDocument(kMaxLayoutDepth), nullptr, "built");
    EXPECT_NE(FindByPath(made, DeepestPath(kMaxLayoutDepth)), nullptr);
}

TEST_F(HostileAssetsTest, ANumberTooLargeFailsEveryJsonAssetKindThroughHandlesAndLoadNow)
{
    WritePicture("Pics/Sheet.png");
    Write("UI/Big.json", R"({"root": {"name": "A", "components": [{"type": "Canvas", "sortingOrder": 1e999}]}})");
    Write("UI/BigClip.json", R"({"assets": {"C": {"kind": "AnimationClip", "length": 1e999}},
        "root": {"name": "A", "components": [{"type": "Animation", "clip": "#C"}]}})");
    Write("UI/NamesBig.json", R"({"root": {"name": "A", "components": [{"type": "Image", "material": "Mats/Big"}]}})");
    Write("Pics/Big.sheet.json", R"({"texture": "Pics/Sheet", "sprites": [{"name": "Top", "rect": [0, 0, 1e999, 1]}]})");
    Write("Mats/Big.material.json", R"({"shader": "Sharp", "floats": {"_Width": 1e999}})");
    const int exceptions = engine->ExceptionCount();

    // Through a handle, completed in a later frame and inside the request.
    for (int frames : {1, 0}) {
        AssetLoader::SetCompletionFrames(frames);
        const struct {
            AssetHandle handle;
            const char* what;
        } cases[] = {
            {AssetLoader::LoadAssetAsync<TemplateAsset>("UI/Big"), "layout"},
            {AssetLoader::InstantiateAsync("UI/Big", nullptr), "layout instance"},
            {AssetLoader::InstantiateAsync("UI/BigClip", nullptr), "clip in a layout"},
            {AssetLoader::InstantiateAsync("UI/NamesBig", nullptr), "layout naming a material"},
            {AssetLoader::LoadAssetAsync<SpriteSheet>("Pics/Big"), "sheet"},
            {AssetLoader::LoadAssetAsync<Sprite>("Pics/Big#Top"), "sprite of a sheet"},
            {AssetLoader::LoadAssetAsync<Material>("Mats/Big"), "material"},
        };
        Frames(1);
        for (const auto& c : cases) {
            ExpectFailed(c.handle, "number overflow", c.what);
            AssetLoader::Release(c.handle);
        }
    }

    // Now: the error is the answer; nothing is raised to the caller.
    const struct {
        const char* address;
        const std::type_info& type;
    } now[] = {{"Pics/Big", typeid(SpriteSheet)}, {"Pics/Big#Top", typeid(Sprite)}, {"Mats/Big", typeid(Material)}};
    for (const auto& c : now) {
        std::string error;
        std::shared_ptr<Asset> asset;
        EXPECT_NO_THROW(asset = AssetLoader::LoadNow(c.address, c.type, error)) << c.address;
        EXPECT_EQ(asset, nullptr) << c.address;
        EXPECT_NE(error.find("number overflow"), std::string::npos) << c.address << ": " << error;
    }
    Frames(2);
    EXPECT_EQ(engine->ExceptionCount(), exceptions);
    EXPECT_EQ(AssetLoader::LiveHandleCount(), 0);
    EXPECT_EQ(engine->FindRoot("A"), nullptr);
}

}  // namespace
