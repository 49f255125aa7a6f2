// The picture's filter parameters and the portrait frame that keeps its
// parent's size, on the stand-in game view.
#include "GameViewFixture.h"
#include "host/SharpFilter.h"
#include "host/SwitchPortrait.h"
#include "platform/Layout.h"

namespace {

float Param(platform::ui::RawImage* picture, const char* name)
{
    EXPECT_NE(picture->material, nullptr);
    return picture->material ? picture->material->GetFloat(name) : 0.0f;
}

TEST_F(GameViewTest, TheFilterGetsTheInverseOfTheSizeThePictureIsShownAt)
{
    // 960 x 540 shows the landscape canvas (1920 x 1080) at half size: the
    // x1 picture (960 x 864 units) is 480 x 432 pixels, the x2 one
    // (1120 x 1008) 560 x 504.
    Boot(960, 540);
    Open();
    EXPECT_FLOAT_EQ(Param(View().LandscapeGbScreen1(), SharpFilter::InvWidthName), 1.0f / 480);
    EXPECT_FLOAT_EQ(Param(View().LandscapeGbScreen1(), SharpFilter::InvHeightName), 1.0f / 432);
    screen->SetLandscapeScreenNo(1);
    Frames(1);
    EXPECT_FLOAT_EQ(Param(View().LandscapeGbScreen2(), SharpFilter::InvWidthName), 1.0f / 560);
    EXPECT_FLOAT_EQ(Param(View().LandscapeGbScreen2(), SharpFilter::InvHeightName), 1.0f / 504);
    // Each picture has a material of its own.
    EXPECT_NE(View().LandscapeGbScreen1()->material, View().LandscapeGbScreen2()->material);
    EXPECT_NE(View().LandscapeGbScreen1()->material, View().PortraitGbScreen1()->material);

    // 540 x 960: the portrait canvas (1080 x 1920) at half size.
    Rotate(540, 960);
    EXPECT_FLOAT_EQ(Param(View().PortraitGbScreen1(), SharpFilter::InvWidthName), 1.0f / 480);
    EXPECT_FLOAT_EQ(Param(View().PortraitGbScreen1(), SharpFilter::InvHeightName), 1.0f / 432);
}

TEST_F(GameViewTest, TheFilterFollowsAPictureThatChangesSize)
{
    Boot(960, 540);
    Open();
    platform::ui::RectTransform* rect = platform::ui::RectOf(View().LandscapeGbScreen1());
    rect->sizeDelta = {200, 100};  // 100 x 50 pixels
    Frames(1);
    EXPECT_FLOAT_EQ(Param(View().LandscapeGbScreen1(), SharpFilter::InvWidthName), 1.0f / 100);
    EXPECT_FLOAT_EQ(Param(View().LandscapeGbScreen1(), SharpFilter::InvHeightName), 1.0f / 50);
}

TEST_F(GameViewTest, ThePortraitFrameTakesItsParentsSizeEveryFrame)
{
    Boot(540, 960);
    Open();
    platform::GameObject* picture = View().PortraitGbScreen1()->GetGameObject();
    platform::GameObject* frame = platform::FindByPath(picture->GetParent(), "Frame");
    ASSERT_NE(frame, nullptr);
    auto* follower = frame->GetComponent<SwitchPortrait>();
    ASSERT_NE(follower, nullptr);
    platform::ui::RectTransform* parent = platform::ui::RectOf(picture->GetParent());
    parent->sizeDelta = {500, 420};
    Frames(1);
    EXPECT_EQ(platform::ui::RectOf(frame)->Size(), (platform::Vector2{500, 420}));
    EXPECT_EQ(follower->SizeDelta(), (platform::Vector2{500, 420}));
    parent->sizeDelta = {968, 872};
    Frames(1);
    EXPECT_EQ(platform::ui::RectOf(frame)->Size(), (platform::Vector2{968, 872}));
}

}  // namespace
