// The picture: two alternating textures, the active screen image one frame
// behind the newest upload.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "host/GbEmulator.h"
#include "tests/host/HostFixture.h"

namespace {

class HostTextures : public HostFixture {
protected:
    std::uint64_t Uploads() const { return Access::Textures()[0]->Version() + Access::Textures()[1]->Version(); }
};

platform::Color32 ClearColor()
{
    const GBE::Color c = GbEmulatorTestAccess::Core()->GetClrColor();
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool AllPixels(const platform::Texture2D& t, platform::Color32 colour)
{
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x)
            if (!(t.GetPixel(x, y) == colour)) return false;
    return true;
}

TEST_F(HostTextures, TheActiveImageShowsThePreviousFramesPicture)
{
    Boot();
    StartHost("Qrn1", 0);
    const auto& tex = Access::Textures();
    ASSERT_TRUE(tex[0] && tex[1]);
    EXPECT_EQ(tex[0]->Width(), 160);
    EXPECT_EQ(tex[0]->Height(), 144);
    EXPECT_EQ(tex[0]->filterMode, platform::FilterMode::Point);
    // Before the first step: the newest-picture image shows texture 0, every
    // screen image texture 1, both cleared to colour 0.
    EXPECT_EQ(prevImage->texture, tex[0]);
    for (auto* image : screenImages) EXPECT_EQ(image->texture, tex[1]);
    EXPECT_TRUE(AllPixels(*tex[0], ClearColor()));
    EXPECT_TRUE(AllPixels(*tex[1], ClearColor()));

    // Frame 1: the active image shows colour 0, the newest image the first
    // picture; the other screen images show nothing.
    std::uint64_t uploads = Uploads();
    application->Step(1);
    EXPECT_EQ(Uploads(), uploads + 1);
    EXPECT_EQ(screenImages[0]->texture, tex[0]);
    EXPECT_TRUE(AllPixels(*tex[0], ClearColor()));
    EXPECT_EQ(prevImage->texture, tex[1]);
    EXPECT_EQ(screenImages[1]->texture, nullptr);
    EXPECT_EQ(screenImages[2]->texture, nullptr);

    // With the sprite moving every frame, each picture differs from the one
    // before; the active image always shows the one the newest image showed
    // a frame earlier, in a texture not written in this frame.
    application->Step(12);
    GbEmulator::SetPadData(GbEmulator::PadBit_Right);
    application->Step(3);  // read in one frame, moved in the next, drawn in the one after
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        const std::vector<std::uint8_t> newest = prevImage->texture->Pixels();
        const platform::Texture2D* newestTexture = prevImage->texture.get();
        const std::uint64_t newestVersion = newestTexture->Version();
        uploads = Uploads();
        application->Step(1);
        EXPECT_EQ(Uploads(), uploads + 1);
        EXPECT_EQ(screenImages[0]->texture.get(), newestTexture);
        EXPECT_EQ(newestTexture->Version(), newestVersion);
        EXPECT_EQ(screenImages[0]->texture->Pixels(), newest);
        EXPECT_NE(prevImage->texture->Pixels(), newest);
    }

    // Another active image: it alone is given the picture.
    GbEmulator::SetActiveScreenNo(2);
    application->Step(1);
    EXPECT_EQ(screenImages[0]->texture, nullptr);
    EXPECT_EQ(screenImages[1]->texture, nullptr);
    EXPECT_NE(screenImages[2]->texture, nullptr);
    EXPECT_NE(screenImages[2]->texture, prevImage->texture);
}

TEST_F(HostTextures, OneHeldFrameFillsBothTexturesWithTheLastPicture)
{
    Boot();
    StartHost("Wtb2");
    GbEmulator::SetPadData(GbEmulator::PadBit_Down);
    application->Step(3);
    const auto& tex = Access::Textures();
    EXPECT_NE(tex[0]->Pixels(), tex[1]->Pixels());
    GbEmulator::SetSystemPause(true);
    const std::uint64_t uploads = Uploads();
    application->Step(1);
    EXPECT_EQ(Uploads(), uploads + 1);  // the unchanged picture, uploaded again
    EXPECT_EQ(tex[0]->Pixels(), tex[1]->Pixels());
    application->Step(2);
    EXPECT_EQ(Uploads(), uploads + 3);
    EXPECT_EQ(tex[0]->Pixels(), tex[1]->Pixels());
}

TEST_F(HostTextures, TheFilterSwitchesBothTextures)
{
    Boot();
    StartHost("Qrn3", 1);
    GbEmulator::EnableBilinerFilter(true);
    for (const auto& t : Access::Textures()) EXPECT_EQ(t->filterMode, platform::FilterMode::Bilinear);
    GbEmulator::EnableBilinerFilter(false);
    for (const auto& t : Access::Textures()) EXPECT_EQ(t->filterMode, platform::FilterMode::Point);
}

}  // namespace
