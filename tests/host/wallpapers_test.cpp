// The wallpapers of the game view: their addresses, the variant rule, the
// variants by screen size, language and edition, and the reload when the
// setting changes (never two wallpapers of one orientation, never none).
#include <string>
#include <vector>

#include "GameViewFixture.h"
#include "host/WallpaperBundle.h"
#include "platform/Layout.h"

namespace {

using platform::GameObject;

TEST(WallpaperAddresses, SavedIndicesOutsideTheEightGiveTheFirst)
{
    struct Case {
        int index;
        const char* landscape;
        const char* portrait;
    };
    // A valid index gives the file number index + 1, so 7 is the last with a picture of its own,
    // 008. From 8 upwards and below 0 the answer is 001, for either orientation.
    const Case cases[] = {
        {0, "Wallpaper/WallpaperL001", "Wallpaper/WallpaperP001"}, {1, "Wallpaper/WallpaperL002", "Wallpaper/WallpaperP002"},
        {7, "Wallpaper/WallpaperL008", "Wallpaper/WallpaperP008"}, {8, "Wallpaper/WallpaperL001", "Wallpaper/WallpaperP001"},
        {9, "Wallpaper/WallpaperL001", "Wallpaper/WallpaperP001"}, {-1, "Wallpaper/WallpaperL001", "Wallpaper/WallpaperP001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameMainWallpapers::GetLandscapeWallpaperFilename(c.index), c.landscape) << c.index;
        EXPECT_EQ(GameMainWallpapers::GetPortraitWallpaperFilename(c.index), c.portrait) << c.index;
    }
}

class WallpapersTest : public GameViewTest {
protected:
    // Null when that wallpaper did not load, so tests that look at its parts need a successful
    // load first.
    GameObject* LandscapeWallpaper() { return screen->wallpapers.m_landscaleWallpaperObject.Get(); }
    GameObject* PortraitWallpaper() { return screen->wallpapers.m_portraitWallpaperObject.Get(); }
    static bool Shown(GameObject* wallpaper, const std::string& part)
    {
        // A part that is not found is recorded as a failure here and then reported as hidden. A
        // mistyped name therefore cannot pass unnoticed in a check that expects the part to be
        // hidden.
        GameObject* o = platform::FindByPath(wallpaper, part);
        EXPECT_NE(o, nullptr) << part;
        // Reads the object's own switch, which is what the variant rule sets, and not whether its
        // parents are shown.
        return o && o->GetActiveSelf();
    }
    // The wallpapers under a root, by name (destroyed ones left out).
    static std::vector<std::string> Under(platform::ui::RectTransform* root)
    {
        std::vector<std::string> names;
        GameObject* o = root->GetGameObject();
        for (std::size_t i = 0; i < o->GetChildCount(); ++i)
            if (!o->GetChild(i)->IsDestroyed()) names.push_back(o->GetChild(i)->GetName());
        return names;
    }
};

TEST_F(WallpapersTest, AnObjectIsShownWhenASelectedListHoldsItAndNoDeselectedOne)
{
    Boot();
    Open();
    auto* bundle = LandscapeWallpaper()->GetComponent<WallpaperBundle>();
    ASSERT_NE(bundle, nullptr);
    // Badge is in the screen-1 and the English list, CaptionJapanese in the
    // Japanese one, Frame2 in the screen-2 one, BandWtb in the English
    // edition's one.
    struct Case {
        // The first three are the choices made and the other four the expected result; the table
        // holds the eight combinations of the choices. Badge shows why one list is not enough:
        // with screen 1 and Japanese it is in a selected list, but also in the deselected English
        // one, so it stays hidden.
        bool screen1, japan, qrn;
        bool badge, captionJapanese, frame2, bandWtb;
    };
    const Case cases[] = {
        {true, false, true, true, false, false, false},  {true, true, true, false, true, false, false},
        {false, false, true, false, false, true, false}, {false, true, true, false, true, true, false},
        {true, false, false, true, false, false, true},  {true, true, false, false, true, false, true},
        {false, false, false, false, false, true, true}, {false, true, false, false, true, true, true},
    };
    GameObject* background = platform::FindByPath(LandscapeWallpaper(), "Background");
    // Switched off by hand, so a bundle that turned on objects outside its lists would be caught
    // by the check at the end of each round.
    background->SetActive(false);  // in no list: never touched
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen1 " << c.screen1 << " japan " << c.japan << " qrn " << c.qrn);
        // The three choices are made before anything is checked, because an object in two lists
        // depends on more than one of them. The state left by the previous row must not matter
        // either.
        c.screen1 ? bundle->SetScreen1Visible() : bundle->SetScreen2Visible();
        c.japan ? bundle->SetJapanVisible() : bundle->SetEnglishVisible();
        c.qrn ? bundle->SetQrnVisible() : bundle->SetWtbVisible();
        EXPECT_EQ(Shown(LandscapeWallpaper(), "Badge"), c.badge);
        EXPECT_EQ(Shown(LandscapeWallpaper(), "CaptionJapanese"), c.captionJapanese);
        EXPECT_EQ(Shown(LandscapeWallpaper(), "CaptionEnglish"), !c.captionJapanese);
        EXPECT_EQ(Shown(LandscapeWallpaper(), "Frame2"), c.frame2);
        EXPECT_EQ(Shown(LandscapeWallpaper(), "Frame1"), !c.frame2);
        EXPECT_EQ(Shown(LandscapeWallpaper(), "BandWtb"), c.bandWtb);
        EXPECT_EQ(Shown(LandscapeWallpaper(), "BandQrn"), !c.bandWtb);
        EXPECT_FALSE(background->GetActiveSelf());
    }
}

TEST_F(WallpapersTest, SizeX2SwitchesOnlyTheLandscapeWallpapersScreenVariant)
{
    Boot();
    // Badge is also in the English list; in Japanese it would be hidden at both sizes and show
    // nothing about the screen variant.
    Save().Language = SystemSave::Language::English;
    Open();
    EXPECT_TRUE(Shown(LandscapeWallpaper(), "Frame1"));
    EXPECT_FALSE(Shown(LandscapeWallpaper(), "Frame2"));
    EXPECT_TRUE(Shown(LandscapeWallpaper(), "Badge"));
    EXPECT_TRUE(Shown(PortraitWallpaper(), "Badge"));

    // The number counts from 0, so 1 selects the screen-2 variant and 0 the screen-1 variant.
    screen->SetLandscapeScreenNo(1);
    EXPECT_FALSE(Shown(LandscapeWallpaper(), "Frame1"));
    EXPECT_TRUE(Shown(LandscapeWallpaper(), "Frame2"));
    EXPECT_FALSE(Shown(LandscapeWallpaper(), "Badge"));
    EXPECT_TRUE(Shown(PortraitWallpaper(), "Badge"));  // the portrait wallpaper keeps screen 1
    EXPECT_TRUE(PortraitWallpaper()->GetComponent<WallpaperBundle>()->m_isScreen1Visible);

    screen->SetLandscapeScreenNo(0);
    EXPECT_TRUE(Shown(LandscapeWallpaper(), "Frame1"));
    EXPECT_TRUE(Shown(LandscapeWallpaper(), "Badge"));
}

TEST_F(WallpapersTest, TheLanguageAndTheCartridgesEditionChooseTheCaptionAndTheBand)
{
    struct Case {
        SystemSave::Language language;
        const char* rom;
        bool japaneseCaption, wtbBand;
    };
    // The digit after the edition's name makes no difference here, and a name of neither edition
    // gets the Qrn band.
    const Case cases[] = {
        {SystemSave::Language::Japanese, "Qrn1", true, false}, {SystemSave::Language::English, "Qrn3", false, false},
        {SystemSave::Language::Japanese, "Wtb2", true, true},  {SystemSave::Language::English, "Wtb1", false, true},
        {SystemSave::Language::English, "Other", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rom);
        Boot();
        Save().Language = c.language;
        // The screen is made by hand because the name of the cartridge has to be set before the
        // view opens.
        auto s = std::make_shared<GameViewScreen>();
        s->romName = c.rom;
        Open(s);
        for (GameObject* wallpaper : {LandscapeWallpaper(), PortraitWallpaper()}) {
            EXPECT_EQ(Shown(wallpaper, "CaptionJapanese"), c.japaneseCaption);
            EXPECT_EQ(Shown(wallpaper, "CaptionEnglish"), !c.japaneseCaption);
            EXPECT_EQ(Shown(wallpaper, "BandWtb"), c.wtbBand);
            EXPECT_EQ(Shown(wallpaper, "BandQrn"), !c.wtbBand);
        }
        // Ends this application before the next round boots another, so no language or wallpaper
        // carries over.
        application.reset();
    }
}

TEST_F(WallpapersTest, TwoQuickChangesLoadBothInOrderNeverTwoWallpapersOrNone)
{
    Boot();
    Open();
    ASSERT_EQ(Under(View().LandscapeWallpaperRoot()), std::vector<std::string>{"WallpaperL001"});
    // Set after the view has opened, so only the reloads below are slowed. A load then spans
    // several frames, which leaves room for a second change in the middle of the first.
    platform::AssetLoader::SetCompletionFrames(3);  // loads that take a few frames
    Save().LandscapeWallpaper = SystemSave::LandscapeWallpaper::Type3;
    Frames(1);
    Save().LandscapeWallpaper = SystemSave::LandscapeWallpaper::Type5;  // while the first change loads
    std::vector<std::string> shown;
    // Twenty frames leave room for two loads of three frames one after the other. Looking after
    // each frame catches a gap or an overlap that a check at the end would miss.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        const std::vector<std::string> now = Under(View().LandscapeWallpaperRoot());
        // Has to be fatal: front() below needs at least one name.
        ASSERT_EQ(now.size(), 1u) << "frame " << i;
        if (shown.empty() || shown.back() != now.front()) shown.push_back(now.front());
        EXPECT_EQ(Under(View().PortraitWallpaperRoot()), std::vector<std::string>{"WallpaperP001"});
    }
    // Type3 is still shown although the setting had already moved on. The running load is finished
    // and put up first, and only then is the newer setting taken.
    EXPECT_EQ(shown, (std::vector<std::string>{"WallpaperL001", "WallpaperL003", "WallpaperL005"}));
    EXPECT_EQ(screen->wallpapers.m_landscapeWallpaperType, SystemSave::LandscapeWallpaper::Type5);
    // Back to waiting for a change, with no previous wallpaper still held.
    EXPECT_EQ(screen->wallpapers.m_landscapeWallpaperStatus, GameMainWallpapers::WallpaperStatus::Wait);
    EXPECT_EQ(screen->wallpapers.m_landscapeWallpaperResPrev, nullptr);
}

TEST_F(WallpapersTest, AReloadKeepsTheVariantsOfTheSettings)
{
    Boot();
    Save().Language = SystemSave::Language::English;
    auto s = std::make_shared<GameViewScreen>();
    s->romName = "Wtb3";
    Open(s);
    // Size, language and edition are all set away from screen 1, Japanese and Qrn before the
    // reload, so a new wallpaper left in another variant would show.
    screen->SetLandscapeScreenNo(1);
    Save().LandscapeWallpaper = SystemSave::LandscapeWallpaper::Type2;
    Save().PortraitWallpaper = SystemSave::PortraitWallpaper::Type8;
    Frames(4);
    // Makes sure the new wallpapers are up before their parts are checked; the old ones already
    // had these variants and would pass on their own.
    ASSERT_EQ(LandscapeWallpaper()->GetName(), "WallpaperL002");
    ASSERT_EQ(PortraitWallpaper()->GetName(), "WallpaperP008");
    // Checked outside the loop because only the landscape wallpaper follows the screen size.
    EXPECT_TRUE(Shown(LandscapeWallpaper(), "Frame2"));
    EXPECT_FALSE(Shown(LandscapeWallpaper(), "Frame1"));
    for (GameObject* wallpaper : {LandscapeWallpaper(), PortraitWallpaper()}) {
        EXPECT_TRUE(Shown(wallpaper, "CaptionEnglish"));
        EXPECT_TRUE(Shown(wallpaper, "BandWtb"));
    }
}

TEST_F(WallpapersTest, AFailedReloadKeepsTheWallpaperShownAndIsNotAskedForAgainUntilTheSettingChanges)
{
    Boot();
    Open();
    platform::AssetLoader::InjectFailure("Wallpaper/WallpaperL004");
    // The failure is expected to be reported on stderr, so the text is captured and searched for
    // the address that failed.
    testing::internal::CaptureStderr();
    Save().LandscapeWallpaper = SystemSave::LandscapeWallpaper::Type4;
    Frames(4);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Wallpaper/WallpaperL004"), std::string::npos) << err;
    EXPECT_EQ(Under(View().LandscapeWallpaperRoot()), std::vector<std::string>{"WallpaperL001"});
    // A failed load has to end in Wait as well, or the later change to Type6 would not be picked
    // up.
    EXPECT_EQ(screen->wallpapers.m_landscapeWallpaperStatus, GameMainWallpapers::WallpaperStatus::Wait);

    // The wallpaper could load now, but the setting has not changed since.
    platform::AssetLoader::ClearInjectedFailures();
    // Counted after the failure has settled. With the injected failure gone, another attempt would
    // succeed and put up WallpaperL004, so the name and the count staying the same show that none
    // was made.
    const int handles = platform::AssetLoader::LiveHandleCount();
    Frames(4);
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), handles);
    EXPECT_EQ(Under(View().LandscapeWallpaperRoot()), std::vector<std::string>{"WallpaperL001"});

    Save().LandscapeWallpaper = SystemSave::LandscapeWallpaper::Type6;
    Frames(4);
    EXPECT_EQ(Under(View().LandscapeWallpaperRoot()), std::vector<std::string>{"WallpaperL006"});
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), handles);  // the old one released, the new one held
}

TEST_F(WallpapersTest, AWallpaperThatDidNotLoadIsLeftOutAndTheOtherShown)
{
    Boot();
    // Injected before Open, since the first wallpapers are loaded while the view opens.
    platform::AssetLoader::InjectFailure("Wallpaper/WallpaperP001");
    testing::internal::CaptureStderr();
    Open();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Wallpaper/WallpaperP001"), std::string::npos) << err;
    EXPECT_TRUE(Under(View().PortraitWallpaperRoot()).empty());
    // The accessor gives null and the root is empty, while the landscape side is unaffected.
    EXPECT_EQ(PortraitWallpaper(), nullptr);
    EXPECT_EQ(Under(View().LandscapeWallpaperRoot()), std::vector<std::string>{"WallpaperL001"});
    // A later setting brings one.
    platform::AssetLoader::ClearInjectedFailures();
    // This load has no old wallpaper to replace; it must still be put up.
    Save().PortraitWallpaper = SystemSave::PortraitWallpaper::Type2;
    Frames(4);
    EXPECT_EQ(Under(View().PortraitWallpaperRoot()), std::vector<std::string>{"WallpaperP002"});
}

TEST_F(WallpapersTest, TheEndDestroysBothAndReleasesEveryHandle)
{
    Boot();
    // Taken after booting and before opening, so handles the application itself holds are part of
    // the baseline.
    const int handles = platform::AssetLoader::LiveHandleCount();
    Open();
    // One reload before closing, so the count covers handles from a change of setting as well as
    // those from opening.
    Save().LandscapeWallpaper = SystemSave::LandscapeWallpaper::Type2;
    Frames(4);
    screen->CloseScreen();
    Frames(4);
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), handles);
}

}  // namespace
