#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "frame/CommonScreen.h"
#include "frame/ViewManager.h"
#include "frame/MessageManager.h"
#include "frame/standin/StandInViews.h"

namespace {

using platform::Vector2;

class CommonScreenTest : public FrameFixture {
protected:
    void SetUp() override
    {
        Boot();
        common = std::make_shared<CommonScreen>();
        GameScreenManager::OpenScreen(common);
        Frames(3);  // the views' layouts arrive, then the background ones
    }
    const std::vector<Vector2>& Taps() { return common->GetTapEffectView()->Taps(); }
    std::shared_ptr<CommonScreen> common;
};

TEST_F(CommonScreenTest, HoldsTheMenuTableAndBindsTheSharedViews)
{
    EXPECT_EQ(Screens().GetScreenContainer(common.get())->m_state, GameScreenManager::eScreenState::Update);
    EXPECT_EQ(MessageManager::LoadCount(MessageType::Menu), 1);
    ASSERT_EQ(common->BoundViews().size(), 2u + CommonScreen::AsyncViewList().size());
    EXPECT_EQ(common->BoundViews()[0].first, ViewTypeOf<TapEffectView>());
    EXPECT_EQ(common->BoundViews()[1].first, ViewTypeOf<FadeView>());
    EXPECT_EQ(common->BoundViews()[2].first, ViewTypeOf<MenuSoundView>());
    EXPECT_EQ(common->BoundViews().back().first, ViewTypeOf<DescriptionView>());
    for (const auto& [type, view] : common->BoundViews()) {
        EXPECT_EQ(view->LoadCount(), 1);
        EXPECT_EQ(view->RootObject()->GetParent(), SystemManager::UIRoot());
    }
    // The fade and tap-effect layouts are shown, the background ones stay hidden.
    EXPECT_TRUE(common->BoundViews()[0].second->RootObject()->GetActiveSelf());
    EXPECT_TRUE(common->BoundViews()[1].second->RootObject()->GetActiveSelf());
    EXPECT_FALSE(common->BoundViews()[2].second->RootObject()->GetActiveSelf());

    common->RequestDead();
    Frames(1);
    EXPECT_EQ(MessageManager::LoadCount(MessageType::Menu), 0);
    EXPECT_EQ(ViewManager::BindCount(ViewTypeOf<FadeView>()), 0);
}

TEST_F(CommonScreenTest, EachNewTouchGivesOneTapEffectAndTheMouseOnlyWithoutTouches)
{
    backend->TouchDown(0, 10, 20);
    backend->TouchDown(1, 30, 40);  // two fingers in one frame
    Frames(1);
    EXPECT_EQ(Taps(), (std::vector<Vector2>{{10, 20}, {30, 40}}));
    Frames(2);  // fingers that stay down give nothing more
    EXPECT_EQ(Taps().size(), 2u);

    backend->MouseDown(0, 50, 60);  // a touch is present: no mouse effect
    Frames(1);
    EXPECT_EQ(Taps().size(), 2u);
    backend->TouchUp(0, 10, 20);
    backend->TouchUp(1, 30, 40);
    backend->MouseUp(0, 50, 60);
    Frames(2);
    backend->MouseDown(0, 70, 80);
    Frames(1);
    EXPECT_EQ(Taps().back(), (Vector2{70, 80}));
    EXPECT_EQ(Taps().size(), 3u);
}

}  // namespace
