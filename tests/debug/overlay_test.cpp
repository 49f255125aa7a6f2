// The debug overlay over the debug host ("Emu"): the canvas switch on R3, the
// sound test's numbers and scale, the capture panel's message timer, the
// panels' tables and the chooser's entries.
#include <string>

#include "DebugScenesFixture.h"
#include "debug/DbgPanels.h"
#include "frame/MessageManager.h"
#include "platform/ui/Canvas.h"

namespace {

// Each test starts the application, opens the debug host and works the overlay's controls, which
// are looked up with index 1 while the host's own layer is the default. StartEmu has to run first,
// because the lookups search the running application. A test then sends keys, touches or a new
// window size, or writes a component's fields directly, and reads the result from texts, scales
// and flags, running frames where a component has to react. Pointers from a lookup belong to that
// run of the application and must be fetched again after a restart.
class OverlayTest : public DebugScenesFixture {
protected:
    void StartEmu(int width = 960, int height = 540)
    {
        Boot(width, height);
        OpenEmu();
        Frames(2);
    }
    template <class T>
    T* Overlay(const std::string& path)
    {
        return At<T>(path, 1);
    }
    platform::ui::Text* SoundText(const char* row) { return Overlay<platform::ui::Text>(std::string("Canvas/SoundTest/") + row); }
    void Click(const char* path) { Touch(Overlay<platform::ui::Button>(std::string("Canvas/SoundTest/") + path)); }
};

TEST_F(OverlayTest, TwoR3PressesHideAndShowTheCanvas)
{
    StartEmu();
    auto* canvas = Overlay<platform::ui::Canvas>("Canvas");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->GetGameObject()->GetComponent<DbgCanvasCtrl>(), nullptr);
    EXPECT_TRUE(canvas->IsEnabled());
    Press({Key::R3});
    EXPECT_FALSE(canvas->IsEnabled());
    // Held, it counts once.
    Hold({Key::R3});
    // The canvas was off before the hold, so a switch that acted on every held frame would turn it
    // off again on the next one. Staying on for five frames shows that only the change from up to
    // down counts.
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        EXPECT_TRUE(canvas->IsEnabled()) << "frame " << i;
    }
    // R3 goes up for a frame first, so that the following press is a new one and not a
    // continuation of the hold.
    application->SetKeys({});
    Frames(1);
    Press({Key::R3});
    EXPECT_FALSE(canvas->IsEnabled());
    Press({Key::R3});
    EXPECT_TRUE(canvas->IsEnabled());
    Press({Key::L3});
    EXPECT_TRUE(canvas->IsEnabled());
    // On an object without a canvas the switch does nothing.
    auto* bare = platform::GameObject::Create("Bare")->AddComponent<DbgCanvasCtrl>();
    Press({Key::R3});
    // The method is called directly, so the case without a canvas is reached whatever the key
    // does. The overlay's canvas, turned off by the press before, must stay as it was.
    bare->SetVisible(false);
    EXPECT_FALSE(canvas->IsEnabled());
}

TEST_F(OverlayTest, TheSoundTestCountsFromOneUpwards)
{
    StartEmu();
    ASSERT_NE(SoundText("Bgm/BgmNo"), nullptr);
    EXPECT_EQ(SoundText("Bgm/BgmNo")->text, "BGM=1");
    EXPECT_EQ(SoundText("Se/SeNo")->text, "SE=1");
    Click("Bgm/Left");
    EXPECT_EQ(SoundText("Bgm/BgmNo")->text, "BGM=1");
    // Three steps from 1 give 4. This also shows that the Left click at the lower end was dropped
    // and not counted below 1, as a hidden 0 would end at 3 here.
    for (int i = 0; i < 3; ++i) Click("Bgm/Right");
    EXPECT_EQ(SoundText("Bgm/BgmNo")->text, "BGM=4");
    // The effect number goes 1, 2, 3 and back to 2. The two further Left clicks below take it to 1
    // and then hold it there.
    Click("Se/Right");
    Click("Se/Right");
    Click("Se/Left");
    EXPECT_EQ(SoundText("Se/SeNo")->text, "SE=2");
    Click("Se/Left");
    Click("Se/Left");
    EXPECT_EQ(SoundText("Se/SeNo")->text, "SE=1");
    // Play, stop and record do nothing here.
    Click("Bgm/Play");
    Click("Stop");
    EXPECT_EQ(SoundText("Bgm/BgmNo")->text, "BGM=4");
}

TEST_F(OverlayTest, TheSoundTestIsScaledOneAndAHalfInLandscapeAndOneInPortrait)
{
    StartEmu();
    auto* panel = Overlay<DbgBgmSe>("Canvas/SoundTest");
    ASSERT_NE(panel, nullptr);
    auto* rect = platform::ui::RectOf(panel);
    EXPECT_FLOAT_EQ(rect->localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(rect->localScale.y, 1.5f);
    // Swapping the sides makes the window higher than wide. The frames after it give the panel
    // time to notice the new orientation and set its scale.
    Backend().Resize(540, 960);
    Frames(2);
    EXPECT_FLOAT_EQ(rect->localScale.x, 1.0f);
    Backend().Resize(960, 540);
    Frames(2);
    EXPECT_FLOAT_EQ(rect->localScale.y, 1.5f);
    application.reset();

    // Started in portrait: the scale it has stays until a change.
    StartEmu(540, 960);
    // The reset destroyed the first run's objects, so panel and rect are looked up again before
    // use.
    panel = Overlay<DbgBgmSe>("Canvas/SoundTest");
    rect = platform::ui::RectOf(panel);
    EXPECT_FLOAT_EQ(rect->localScale.x, 1.0f);
    EXPECT_EQ(panel->m_oldOrientation, SystemManager::ScreenOrientation::Portrait);
    // Neither orientation sets 0.8, so the value works as a marker: a panel that wrote its scale
    // every frame would put back 1.0. As m_oldOrientation is already Portrait, nothing is written
    // until the resize to landscape replaces 0.8 with 1.5.
    rect->localScale = platform::Vector2{0.8f, 0.8f};
    Frames(3);
    EXPECT_FLOAT_EQ(rect->localScale.x, 0.8f);
    Backend().Resize(960, 540);
    Frames(2);
    EXPECT_FLOAT_EQ(rect->localScale.x, 1.5f);
}

TEST_F(OverlayTest, ACaptureNameShownForNStepsIsClearedAtStepNPlusOne)
{
    StartEmu();
    auto* capture = Overlay<DbgOnMapCapture>("Canvas/Capture");
    ASSERT_NE(capture, nullptr);
    ASSERT_NE(capture->m_fileText.Get(), nullptr);
    EXPECT_EQ(capture->m_fileText.Get(), Overlay<platform::ui::Text>("Canvas/Capture/Filename"));
    EXPECT_EQ(capture->m_pauseBtnText.Get(), Overlay<platform::ui::Text>("Canvas/Capture/Pause/Caption"));
    EXPECT_EQ(capture->m_fileText->text, "");
    // With a timer of 1 the name is still there after one frame and gone after the second; with 3
    // it lasts three frames and goes in the fourth. The second round also shows that the panel can
    // be used again once it has cleared.
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        capture->m_fileText->text = "map.png";
        capture->m_timer = n;
        for (int step = 1; step <= n; ++step) {
            Frames(1);
            EXPECT_EQ(capture->m_fileText->text, "map.png") << "step " << step;
        }
        Frames(1);
        EXPECT_EQ(capture->m_fileText->text, "");
        EXPECT_EQ(capture->m_state, 0);
    }
}

TEST_F(OverlayTest, ThePanelsKeepTheirFieldsAndPlaceholderTables)
{
    StartEmu();
    // The chooser's entries are menu messages; its panels stand hidden.
    auto* top = Overlay<DbgTopButton>("Canvas/TopButton");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->m_TopDropdown.Get(), nullptr);
    ASSERT_EQ(top->m_TopDropdown->options.size(), 6u);
    // The entry is found through the chooser's own constant and compared with the message table's
    // text, so the check depends on neither a fixed position nor a fixed wording.
    EXPECT_EQ(top->m_TopDropdown->options[DbgTopButton::m_sentakuValue].text,
              MessageManager::GetText(MenuMessage::Label::DEBUG_OVERLAY_SELECT));
    EXPECT_EQ(top->m_TopDropdown->options[DbgTopButton::m_nameSetValue].text,
              MessageManager::GetText(MenuMessage::Label::DEBUG_OVERLAY_NAMES));
    for (platform::GameObject* panel : {top->m_ItemPutObj.Get(), top->m_Status12Obj.Get(), top->m_Status3Obj.Get(),
                                        top->m_Ability3Obj.Get(), top->m_BackupMemoryObj.Get(), top->m_NameSetObj.Get()}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->GetActiveSelf()) << panel->GetName();
    }
    EXPECT_EQ(top->m_language, SystemSave::Language::_Count);
    EXPECT_FLOAT_EQ(top->sclL.x, 1.35f);

    // The tables: placeholders of our own, 255 the word for none.
    EXPECT_EQ(DbgItemPut::zolt1EgItemNames[1], "Item 01");
    // The number in a placeholder is its index as two hexadecimal digits: 254 becomes FE, and
    // ability 16 below becomes 10.
    EXPECT_EQ(DbgItemPut::zolt3ItemNames[254], "Item FE");
    EXPECT_EQ(DbgItemPut::zolt2EgItemNames[255], "None");
    // For the same index, the table with Eg in its name has the English word and the one without
    // it the Japanese word.
    EXPECT_EQ(DbgItemPut::zolt2ItemNames[255], "なし");
    EXPECT_EQ(DbgAbilityPut::zolt3AbilityNames[0], "");
    EXPECT_EQ(DbgAbilityPut::zolt3EgAbilityNames[16], "Skill 10");
    EXPECT_EQ(DbgAbilityPut::zolt3EgAbilityNames[255], "None");

    // The panels' controls as the overlay hands them over; eight slots each.
    DbgItemPut* items = top->m_ItemPutObj->GetComponent<DbgItemPut>();
    // The size is asserted before the loop, since an empty list would let the loop pass without
    // checking a slot.
    ASSERT_EQ(items->m_itemKindDropdowns.size(), DbgItemPut::SlotCount);
    for (const auto& slot : items->m_itemKindDropdowns) EXPECT_NE(slot.Get(), nullptr);
    EXPECT_TRUE(items->m_ram0.empty());
    DbgStatus12* status = top->m_Status12Obj->GetComponent<DbgStatus12>();
    EXPECT_NE(status->m_mgavoidInputField.Get(), nullptr);
    EXPECT_NE(status->m_keroText.Get(), nullptr);
    DbgNameSet* names = top->m_NameSetObj->GetComponent<DbgNameSet>();
    // Comparing whole vectors checks length and content together: four zero bytes here, six for
    // the name below.
    EXPECT_EQ(names->qrn1Name0, std::vector<std::uint8_t>(4, 0));
    EXPECT_EQ(names->wtb3Name3, std::vector<std::uint8_t>(6, 0));
    EXPECT_NE(names->m_applyButton.Get(), nullptr);
    DbgBackupMemory* backup = top->m_BackupMemoryObj->GetComponent<DbgBackupMemory>();
    EXPECT_TRUE(backup->m_qrn1SaveDatas.empty());
    EXPECT_NE(backup->m_applyText.Get(), nullptr);
}

}  // namespace
