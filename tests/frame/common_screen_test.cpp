#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "frame/CommonScreen.h"
#include "frame/ViewManager.h"
#include "frame/DescriptionView.h"
#include "frame/FadeView.h"
#include "frame/MenuSoundView.h"
#include "frame/MessageManager.h"
#include "frame/TapEffectView.h"
#include "platform/ui/RectTransform.h"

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
    // The effects playing now, as points of the tap-effect canvas.
    std::vector<Vector2> Playing()
    {
        std::vector<platform::Animator*> effects;
        platform::ui::GetComponentsInChildren(common->GetTapEffectView()->RootObject(), effects, false);
        std::vector<Vector2> points;
        for (platform::Animator* a : effects) points.push_back(platform::ui::RectOf(a)->anchoredPosition);
        return points;
    }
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
    // The fade and tap-effect layouts are shown, and the menu sounds show
    // themselves; the other background ones stay hidden until used.
    for (std::size_t i = 0; i < common->BoundViews().size(); ++i)
        EXPECT_EQ(common->BoundViews()[i].second->RootObject()->GetActiveSelf(), i <= 2) << i;

    common->RequestDead();
    Frames(1);
    EXPECT_EQ(MessageManager::LoadCount(MessageType::Menu), 0);
    EXPECT_EQ(ViewManager::BindCount(ViewTypeOf<FadeView>()), 0);
}

TEST_F(CommonScreenTest, EachNewTouchGivesOneTapEffectAndTheMouseOnlyWithoutTouches)
{
    // A portrait screen of the canvas's reference size: canvas points are
    // screen pixels from the centre.
    backend->TouchDown(0, 10, 20);
    backend->TouchDown(1, 30, 40);  // two fingers in one frame
    Frames(1);
    EXPECT_EQ(Playing(), (std::vector<Vector2>{{-530, -940}, {-510, -920}}));
    Frames(2);  // fingers that stay down give nothing more
    EXPECT_EQ(Playing().size(), 2u);

    backend->MouseDown(0, 50, 60);  // a touch is present: no mouse effect
    Frames(1);
    EXPECT_EQ(Playing().size(), 2u);
    backend->TouchUp(0, 10, 20);
    backend->TouchUp(1, 30, 40);
    backend->MouseUp(0, 50, 60);
    Frames(30);  // the effects have played through
    EXPECT_TRUE(Playing().empty());
    backend->MouseDown(0, 70, 80);
    Frames(1);
    EXPECT_EQ(Playing(), (std::vector<Vector2>{{-470, -880}}));
}

}  // namespace
