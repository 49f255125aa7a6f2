#include <gtest/gtest.h>

#include "input/BindingCode.h"
#include "input/KeyGlyphs.h"
#include "save/SystemSaveData.h"

using Key = GameInputManager::Key;
using Layout = GameInputManager::eKeyboardLayout;
using SystemSave::KeyboardData;
using SystemSave::PadAxisData;
using SystemSave::PadButtonData;

namespace {

struct Image : IGlyphImage {
    GlyphSprite shown;
    int sets = 0;
    void SetSprite(const GlyphSprite& s) override
    {
        shown = s;
        ++sets;
    }
};

struct Object : IGlyphObject {
    int active = -1;
    void SetActive(bool a) override { active = a; }
    void SetEnabled(bool) override {}
};

GlyphSprite Sprite(int n) { return std::make_shared<int>(n); }

constexpr std::int32_t K(Key k) { return static_cast<std::int32_t>(k); }

// A key image with sprites for the letters A, Q, W, pad button 331 and the
// logical keys Up, L and ZR.
struct Rig {
    Image image;
    Object object;
    SteamKeyImage keyImage{&object, &image};
    SteamOperationIcon icon{&keyImage};
    GlyphSprite a = Sprite(1), q = Sprite(2), w = Sprite(3), pad331 = Sprite(4), up = Sprite(5), l = Sprite(6),
                zr = Sprite(7);
    Rig()
    {
        keyImage.m_keyImageList = {{LetterCode('A'), a}, {LetterCode('Q'), q},
                                   {LetterCode('W'), w}, {331, pad331}};
        keyImage.m_gameKeyImageList = {{Key::Up, up}, {Key::L, l}, {Key::ZR, zr}};
    }
};

}  // namespace

TEST(SteamKeyImage, UnknownOrNoneKeepTheSpriteButAreRemembered)
{
    Rig r;
    r.keyImage.Awake();
    EXPECT_EQ(r.object.active, 0);

    r.keyImage.SetKeyImage(LetterCode('W'));
    EXPECT_EQ(r.image.shown, r.w);
    r.keyImage.SetKeyImage(LetterCode('Z'));  // no sprite for Z
    EXPECT_EQ(r.image.shown, r.w);
    EXPECT_EQ(r.keyImage.GetKeyCode(), LetterCode('Z'));
    // Once the table has Z, enabling the image shows it.
    const GlyphSprite z = Sprite(9);
    r.keyImage.m_keyImageList[LetterCode('Z')] = z;
    r.keyImage.OnEnable();
    EXPECT_EQ(r.image.shown, z);

    r.keyImage.SetKeyImage(Key::Up);
    EXPECT_EQ(r.image.shown, r.up);
    EXPECT_EQ(r.keyImage.GetKeyCode(), CodeOf(platform::KeyCode::None));
    const int sets = r.image.sets;
    r.keyImage.SetKeyImage(CodeOf(platform::KeyCode::None));
    r.keyImage.SetKeyImage(Key::None);
    EXPECT_EQ(r.image.sets, sets);
    EXPECT_EQ(r.keyImage.GetKeyCode(), CodeOf(platform::KeyCode::None));
    EXPECT_EQ(r.keyImage.GetGameKey(), Key::None);
    r.keyImage.OnEnable();  // nothing to re-apply
    EXPECT_EQ(r.image.sets, sets);

    // Without an image control nothing is shown, but the key is kept.
    SteamKeyImage bare(nullptr, nullptr);
    bare.SetKeyImage(Key::L);
    EXPECT_EQ(bare.GetGameKey(), Key::L);
}

TEST(SteamOperationIcon, EditableKeysAndFixedIcons)
{
    Rig r;
    EXPECT_EQ(r.icon.GetInputKey(), Key::None);
    r.icon.SetInputKey(Key::GameA);
    EXPECT_EQ(r.icon.GetInputKey(), Key::GameA);
    r.icon.SetInputKey(Key::Decide);  // not editable: unchanged
    EXPECT_EQ(r.icon.GetInputKey(), Key::GameA);
    r.icon.SetMenuIcon(LetterCode('W'), LetterCode('Q'), LetterCode('A'), Key::ZR);
    EXPECT_EQ(r.icon.GetInputKey(), Key::None);

    const struct {
        Layout layout;
        GlyphSprite Rig::*sprite;
    } layouts[] = {{Layout::QWERTY, &Rig::w}, {Layout::AZERTY, &Rig::q}, {Layout::QWERTZ, &Rig::a}};
    for (const auto& c : layouts) {
        r.icon.UpdateKeyboardFixed(c.layout);
        EXPECT_EQ(r.image.shown, r.*c.sprite) << static_cast<int>(c.layout);
    }
    r.icon.UpdateControllerFixed();
    EXPECT_EQ(r.image.shown, r.zr);
}

TEST(SteamOperationIcon, KeyboardShowsTheFirstBindingOrTheLanguageKeyOfTheLayout)
{
    Rig r;
    r.icon.SetInputKey(Key::GameUp);
    r.icon.UpdateKeyboard(std::vector<KeyboardData>{{K(Key::GameDown), LetterCode('Q')},
                                                    {K(Key::GameUp), LetterCode('W')},
                                                    {K(Key::GameUp), LetterCode('A')}},
                          Layout::QWERTY);
    EXPECT_EQ(r.image.shown, r.w);

    r.icon.SetInputKey(Key::ChangeLanguage);
    r.icon.UpdateKeyboard(std::nullopt, Layout::AZERTY);
    EXPECT_EQ(r.image.shown, r.a);
    r.icon.UpdateKeyboard(std::vector<KeyboardData>{}, Layout::QWERTZ);
    EXPECT_EQ(r.image.shown, r.q);
    // On this build no bindings are in force and the layout is QWERTY.
    r.icon.SetInputKey(Key::GameUp);
    r.icon.UpdateKeyboard();
    EXPECT_EQ(r.image.shown, r.q);
    r.icon.SetInputKey(Key::ChangeLanguage);
    r.icon.UpdateKeyboard();
    EXPECT_EQ(r.image.shown, r.q);
}

TEST(SteamOperationIcon, ControllerShowsAButtonThenAKnownAxisThenL)
{
    Rig r;
    const std::vector<PadAxisData> axes{
        {"Axis2", K(Key::GameUp), true},   // no key for this axis: skipped
        {"Axis7", K(Key::GameUp), true},
        {"Axis10", K(Key::GameA), false},
    };
    r.icon.SetInputKey(Key::GameA);
    r.icon.UpdateController(std::vector<PadButtonData>{{K(Key::GameA), 331}}, axes);
    EXPECT_EQ(r.image.shown, r.pad331);
    r.icon.SetInputKey(Key::GameUp);
    r.icon.UpdateController(std::vector<PadButtonData>{{K(Key::GameA), 331}}, axes);
    EXPECT_EQ(r.image.shown, r.up);
    EXPECT_EQ(r.keyImage.GetGameKey(), Key::Up);
    r.icon.SetInputKey(Key::ChangeLanguage);
    r.icon.UpdateController();
    EXPECT_EQ(r.image.shown, r.l);

    SystemSaveData record;
    EXPECT_EQ(SteamOperationIcon::GetControllerInputKey(Key::GameUp, &record), Key::None);
    record.PadAxisDataList = axes;
    EXPECT_EQ(SteamOperationIcon::GetControllerInputKey(Key::GameUp, &record), Key::Up);
    EXPECT_EQ(SteamOperationIcon::GetControllerInputKey(Key::GameA, &record), Key::ZR);
    EXPECT_EQ(SteamOperationIcon::GetControllerInputKey(Key::GameB, &record), Key::None);
    EXPECT_EQ(SteamOperationIcon::GetControllerInputKey(Key::GameUp, nullptr), Key::None);
}

TEST(SteamOperationIcon, AxisTable)
{
    const struct {
        const char* name;
        bool positive;
        Key key;
    } cases[] = {
        {"Axis6", true, Key::Right}, {"Axis6", false, Key::Left}, {"Axis7", true, Key::Up},
        {"Axis7", false, Key::Down}, {"Axis3", true, Key::ZL},    {"Axis3", false, Key::ZR},
        {"Axis9", false, Key::ZL},   {"Axis10", true, Key::ZR},   {"Axis1", true, Key::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SteamOperationIcon::AxisKey(PadAxisData(c.name, 0, c.positive)), c.key) << c.name;
}
