// Asset handles as awaitables.
#include "ViewFixture.h"
#include "frame/ResourceManager.h"

namespace {

class ResourceManagerTest : public ViewFixture {
protected:
    // The key "Credit/License" used in the tests names the file written here without its ".txt"
    // ending, while "Credit/Missing" is left without a file so that its load fails.
    void SetUp() override
    {
        ViewFixture::SetUp();
        std::filesystem::create_directories(m_root / "Credit");
        std::ofstream(m_root / "Credit" / "License.txt") << "licence";
        WriteLayout("UI/Box", R"({"root": {"name": "Box"}})");
    }
};

TEST_F(ResourceManagerTest, AHandleCompletesFromTheLoaderAndRunsLateContinuationsAtOnce)
{
    // Taken before the load, so that the last check counts this handle alone, whatever other
    // handles are alive.
    const int live = platform::AssetLoader::LiveHandleCount();
    auto h = ResourceManager::LoadAssetAsync<platform::TextAsset>("Credit/License");
    int continued = 0;
    h->OnCompleted([&] { ++continued; });
    EXPECT_FALSE(h->IsCompleted());
    EXPECT_EQ(h->GetStatus(), ResourceManager::Status::None);
    EXPECT_FALSE(h->Result());
    Frames(1);
    EXPECT_EQ(continued, 1);  // from the loader's completion, not the per-frame list
    ASSERT_EQ(h->GetStatus(), ResourceManager::Status::Succeeded);
    EXPECT_EQ(h->Result()->Text(), "licence");
    h->OnCompleted([&] { ++continued; });
    EXPECT_EQ(continued, 2);  // done: at once, before returning
    std::shared_ptr<platform::TextAsset> typed;
    // The callback gets the handle itself, not the result. The load is done by now, so it runs
    // inside this call and typed is set before the next line compares it.
    h->OnCompletedResult([&](std::shared_ptr<ResourceHandle<std::shared_ptr<platform::TextAsset>>> self) { typed = self->Result(); });
    EXPECT_EQ(typed, h->Result());
    h->Dispose();
    EXPECT_TRUE(h->IsCompleted());  // a disposed handle keeps no one waiting
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), live);
}

TEST_F(ResourceManagerTest, FailuresCarryTheLoadersMessageAndListsWaitForEveryMember)
{
    auto missing = ResourceManager::LoadAssetAsync<platform::TextAsset>("Credit/Missing");
    auto box = ResourceManager::InstantiateAsync("UI/Box", SystemManager::UIRoot());
    // One member will fail and the other succeed: the list is complete once both have finished,
    // whatever their outcome.
    auto list = std::make_shared<ResourceHandleList>(std::vector<std::shared_ptr<IResourceHandle>>{missing, box});
    EXPECT_FALSE(list->IsCompleted());
    Frames(1);
    EXPECT_TRUE(list->IsCompleted());
    EXPECT_EQ(missing->GetStatus(), ResourceManager::Status::Failed);
    // An absent message turns into an empty string, in which find gives npos, so the check fails
    // instead of reading an empty optional.
    EXPECT_NE(missing->OperationException().value_or("").find("Credit/Missing"), std::string::npos);
    EXPECT_FALSE(missing->ResultUntyped().has_value());
    // The Ref can still be tested after the object is destroyed; the plain pointer from Result
    // could not.
    platform::Ref<platform::GameObject> instance(box->Result());
    ASSERT_TRUE(instance);
    list->Dispose();  // every member released: the instance goes
    EXPECT_FALSE(instance);
}

}  // namespace
