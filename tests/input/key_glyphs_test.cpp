/*
 * Checks which picture stands for a key on screen. SteamOperationIcon turns a game key, the saved
 * bindings and the keyboard layout into a key code or a logical key and passes it to
 * SteamKeyImage, which looks up the sprite and puts it on its image control. The tests drive the
 * icon or the key image and then read the sprite from the control. A failed lookup leaves the old
 * sprite in place, so the cases run in an order that makes each expected change visible.
 */
#include <gtest/gtest.h>

#include "input/BindingCode.h"
#include "input/InputComponents.h"
#include "input/KeyGlyphs.h"
#include "platform/Layout.h"
#include "platform/assets/AssetLoader.h"
#include "save/SystemSaveData.h"
#include "tests/platform/UiFixture.h"

using Key = GameInputManager::Key;
using Layout = GameInputManager::eKeyboardLayout;
using SystemSave::KeyboardData;
using SystemSave::PadAxisData;
using SystemSave::PadButtonData;

namespace {

using SpritePtr = std::shared_ptr<platform::Sprite>;

// Sprites are compared by pointer here, so a one-pixel texture will do and each call gives a
// distinct picture.
SpritePtr Sprite(const char* name)
{
    auto sprite = std::make_shared<platform::Sprite>(std::make_shared<platform::Texture2D>(1, 1));
    sprite->name = name;
    return sprite;
}

// The saved binding records hold keys as plain 32-bit integers.
constexpr std::int32_t K(Key k) { return static_cast<std::int32_t>(k); }

// A key image on an image control, with sprites for the letters A, Q, W, pad
// button 331 and the logical keys Up, L and ZR, and an operation icon that
// drives it.
class KeyGlyphsTest : public UiFixture {
protected:
    void SetUp() override
    {
        // The fixture's own set-up has to come first, as the objects below are created on top of
        // it.
        UiFixture::SetUp();
        platform::GameObject* object = platform::GameObject::Create("Key");
        image = object->AddComponent<platform::ui::Image>();
        keyImage = object->AddComponent<SteamKeyImage>();  // hides its object at once
        keyImage->m_image = image;
        keyImage->m_keyImageList[LetterCode('A')] = a;
        keyImage->m_keyImageList[LetterCode('Q')] = q;
        keyImage->m_keyImageList[LetterCode('W')] = w;
        keyImage->m_keyImageList[331] = pad331;
        keyImage->m_gameKeyImageList[Key::Up] = up;
        keyImage->m_gameKeyImageList[Key::L] = l;
        keyImage->m_gameKeyImageList[Key::ZR] = zr;
        icon = platform::GameObject::Create("Icon")->AddComponent<SteamOperationIcon>();
        icon->m_steamKeyImage = keyImage;
    }
    SpritePtr Shown() const { return image->sprite; }

    platform::ui::Image* image = nullptr;
    SteamKeyImage* keyImage = nullptr;
    SteamOperationIcon* icon = nullptr;
    SpritePtr a = Sprite("A"), q = Sprite("Q"), w = Sprite("W"), pad331 = Sprite("331"), up = Sprite("Up"),
              l = Sprite("L"), zr = Sprite("ZR");
};

}  // namespace

// Follows what SteamKeyImage remembers as well as what it shows. A code without a sprite is still
// stored, and activating the object looks the stored key up again.
TEST_F(KeyGlyphsTest, UnknownOrNoneKeepTheSpriteButAreRemembered)
{
    EXPECT_FALSE(keyImage->GetGameObject()->GetActiveSelf());  // hidden when created

    // The object is still hidden, and the sprite is set all the same.
    keyImage->SetKeyImage(LetterCode('W'));
    EXPECT_EQ(Shown(), w);
    keyImage->SetKeyImage(LetterCode('Z'));  // no sprite for Z
    EXPECT_EQ(Shown(), w);
    EXPECT_EQ(keyImage->GetKeyCode(), LetterCode('Z'));
    // Once the table has Z, showing the image applies it.
    const SpritePtr z = Sprite("Z");
    keyImage->m_keyImageList[LetterCode('Z')] = z;
    // Activation retries the remembered Z, which the table now has.
    keyImage->GetGameObject()->SetActive(true);
    EXPECT_EQ(Shown(), z);
    keyImage->GetGameObject()->SetActive(false);

    keyImage->SetKeyImage(Key::Up);
    EXPECT_EQ(Shown(), up);
    // A logical key replaces the key code, so activation has just one key to re-apply.
    EXPECT_EQ(keyImage->GetKeyCode(), CodeOf(platform::KeyCode::None));
    image->sprite = a;  // so that any change shows
    // None in either form clears the remembered key but does not touch the picture.
    keyImage->SetKeyImage(CodeOf(platform::KeyCode::None));
    keyImage->SetKeyImage(Key::None);
    EXPECT_EQ(Shown(), a);
    EXPECT_EQ(keyImage->GetKeyCode(), CodeOf(platform::KeyCode::None));
    EXPECT_EQ(keyImage->GetGameKey(), Key::None);
    keyImage->GetGameObject()->SetActive(true);  // nothing to re-apply
    EXPECT_EQ(Shown(), a);

    // Without an image control nothing is shown, but the key is kept.
    auto* bare = platform::GameObject::Create("Bare")->AddComponent<SteamKeyImage>();
    bare->SetKeyImage(Key::L);
    EXPECT_EQ(bare->GetGameKey(), Key::L);
}

TEST_F(KeyGlyphsTest, EditableKeysAndFixedIcons)
{
    EXPECT_EQ(icon->GetInputKey(), Key::None);
    icon->SetInputKey(Key::GameA);
    EXPECT_EQ(icon->GetInputKey(), Key::GameA);
    // Only keys the player can rebind are accepted, and any other leaves the earlier choice
    // standing.
    icon->SetInputKey(Key::Decide);  // not editable: unchanged
    EXPECT_EQ(icon->GetInputKey(), Key::GameA);
    // The arguments are the QWERTY, AZERTY and QWERTZ codes and then the controller key. Setting
    // fixed keys also drops the game key chosen before.
    icon->SetMenuIcon(LetterCode('W'), LetterCode('Q'), LetterCode('A'), Key::ZR);
    EXPECT_EQ(icon->GetInputKey(), Key::None);

    const struct {
        Layout layout;
        SpritePtr sprite;
    } layouts[] = {{Layout::QWERTY, w}, {Layout::AZERTY, q}, {Layout::QWERTZ, a}};
    for (const auto& c : layouts) {
        icon->UpdateKeyboardFixed(c.layout);
        EXPECT_EQ(Shown(), c.sprite) << static_cast<int>(c.layout);
    }
    icon->UpdateControllerFixed();
    // ZR comes from the table of logical keys, whereas the three layouts above used the table of
    // key codes.
    EXPECT_EQ(Shown(), zr);
}

TEST_F(KeyGlyphsTest, KeyboardShowsTheFirstBindingOrTheLanguageKeyOfTheLayout)
{
    icon->SetInputKey(Key::GameUp);
    // The GameDown entry is passed over, and of the two GameUp bindings W wins because it comes
    // first in the list.
    icon->UpdateKeyboard(std::vector<KeyboardData>{{K(Key::GameDown), LetterCode('Q')},
                                                    {K(Key::GameUp), LetterCode('W')},
                                                    {K(Key::GameUp), LetterCode('A')}},
                          Layout::QWERTY);
    EXPECT_EQ(Shown(), w);

    icon->SetInputKey(Key::ChangeLanguage);
    // No list and an empty list both fall back to the language key of the layout: A on AZERTY, Q
    // on QWERTZ.
    icon->UpdateKeyboard(std::nullopt, Layout::AZERTY);
    EXPECT_EQ(Shown(), a);
    icon->UpdateKeyboard(std::vector<KeyboardData>{}, Layout::QWERTZ);
    EXPECT_EQ(Shown(), q);
    // Without saved bindings preset A of the layout (QWERTY) is in force:
    // GameUp is W there, and nothing sends ChangeLanguage.
    icon->SetInputKey(Key::GameUp);
    icon->UpdateKeyboard();
    EXPECT_EQ(Shown(), w);
    icon->SetInputKey(Key::ChangeLanguage);
    // With no arguments the layout counts as QWERTY, whose language key is Q. The picture was W
    // before, so the change is seen.
    icon->UpdateKeyboard();
    EXPECT_EQ(Shown(), q);
}

// The icon tries the saved buttons first and the axes after them, and the language key falls back
// to L when nothing is bound to it.
TEST_F(KeyGlyphsTest, ControllerShowsAButtonThenAKnownAxisThenL)
{
    const std::vector<PadAxisData> axes{
        {"Axis2", K(Key::GameUp), true},   // no key for this axis: skipped
        {"Axis7", K(Key::GameUp), true},
        {"Axis10", K(Key::GameA), false},
    };
    icon->SetInputKey(Key::GameA);
    // GameA is bound both to button 331 and to Axis10, and the button wins.
    icon->UpdateController(std::vector<PadButtonData>{{K(Key::GameA), 331}}, axes);
    EXPECT_EQ(Shown(), pad331);
    icon->SetInputKey(Key::GameUp);
    // No button sends GameUp, so the axes are searched: Axis2 has no picture of its own and is
    // passed over, then positive Axis7 gives Up.
    icon->UpdateController(std::vector<PadButtonData>{{K(Key::GameA), 331}}, axes);
    EXPECT_EQ(Shown(), up);
    EXPECT_EQ(keyImage->GetGameKey(), Key::Up);
    icon->SetInputKey(Key::ChangeLanguage);
    icon->UpdateController();
    EXPECT_EQ(Shown(), l);

    SystemSaveData record;
    // The fresh record has no axis bound to GameUp, so there is nothing to show.
    EXPECT_EQ(SteamOperationIcon::GetControllerInputKey(Key::GameUp, &record), Key::None);
    record.PadAxisDataList = axes;
    EXPECT_EQ(SteamOperationIcon::GetControllerInputKey(Key::GameUp, &record), Key::Up);
    // Axis10 with a negative sign gives ZR, the same key the table test below expects for the
    // positive sign.
    EXPECT_EQ(SteamOperationIcon::GetControllerInputKey(Key::GameA, &record), Key::ZR);
    EXPECT_EQ(SteamOperationIcon::GetControllerInputKey(Key::GameB, &record), Key::None);
    // A null record is allowed and counts as having no bindings.
    EXPECT_EQ(SteamOperationIcon::GetControllerInputKey(Key::GameUp, nullptr), Key::None);
}

// The sign picks the direction on Axis6 and Axis7, and on Axis3 it tells ZL (positive) from ZR
// (negative). An axis outside the table, such as Axis1, gives None.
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

TEST_F(KeyGlyphsTest, TheTablesAndTheFixedKeysComeFromTheLayoutAndSurviveACopy)
{
    // Registered before the layout is built, because the layout refers to the input components by
    // type name.
    RegisterInputComponents();
    platform::AssetLoader::SetRoot(GB_SOURCE_DIR "/assets");
    // W and pad button 331 show glyphs of the stand-in sheet, as do the
    // logical keys Up and L; the icon's fixed keys are W and L.
    const std::string layout = R"({"root": {"name": "Row", "components": [{"type": "Canvas"}], "children": [
        {"name": "Key", "components": [{"type": "Image"}, {"type": "SteamKeyImage", "m_image": "Key",
           "m_keyImageList": {"keys": [)" + std::to_string(LetterCode('W')) + R"(, 331],
                              "values": ["Switch/SwitchIcon#ZL", "Switch/SwitchIcon#A"]},
           "m_gameKeyImageList": {"keys": ["Up", "L"], "values": ["Switch/SwitchIcon#CrossUp", "Switch/SwitchIcon#L"]}}]},
        {"name": "Icon", "components": [{"type": "SteamOperationIcon", "m_steamKeyImage": "Key",
           "m_inputType": "Controller", "m_qwertyKeyCode": )" + std::to_string(LetterCode('W')) + R"(,
           "m_azertyKeyCode": 331, "m_controllerKey": "L"}]}]}})";
    platform::GameObject* root = Build(layout);
    // Copied before either tree is driven. If the copy's components still referred to the first
    // tree, the copy's own picture would not get the sprites expected below.
    platform::GameObject* copy = platform::Instantiate(root, nullptr);
    for (platform::GameObject* r : {root, copy}) {
        auto* key = At<SteamKeyImage>(r, "Key");
        auto* op = At<SteamOperationIcon>(r, "Icon");
        ASSERT_NE(key, nullptr);
        ASSERT_NE(op, nullptr);
        // Both the built object and its copy must hide themselves on creation.
        EXPECT_FALSE(key->GetGameObject()->GetActiveSelf());
        EXPECT_EQ(key->m_keyImageList.Count(), 2);
        EXPECT_EQ(key->m_gameKeyImageList.Count(), 2);
        auto* picture = At<platform::ui::Image>(r, "Key");
        // These run in order on one picture. The last case depends on it: Down has no sprite, so
        // CrossUp from the case before must remain. The AZERTY code is 331, which shows that key
        // codes and pad buttons share one table.
        const struct {
            std::function<void()> set;
            const char* sprite;
        } cases[] = {
            {[&] { op->UpdateKeyboardFixed(Layout::QWERTY); }, "ZL"},
            {[&] { op->UpdateKeyboardFixed(Layout::AZERTY); }, "A"},
            {[&] { op->UpdateControllerFixed(); }, "L"},
            {[&] { key->SetKeyImage(Key::Up); }, "CrossUp"},
            {[&] { key->SetKeyImage(Key::Down); }, "CrossUp"},  // none for Down
        };
        for (const auto& c : cases) {
            c.set();
            // Stops here if no sprite was found, since the next check reads its name.
            ASSERT_NE(picture->sprite, nullptr) << c.sprite;
            EXPECT_EQ(picture->sprite->name, c.sprite);
        }
        // Only fixed keys come from the layout, so no game key may appear.
        EXPECT_EQ(op->GetInputKey(), Key::None);
    }
    // The root is set on the class rather than on an object, so it is put back for the tests that
    // run afterwards.
    platform::AssetLoader::SetRoot("assets");
}
