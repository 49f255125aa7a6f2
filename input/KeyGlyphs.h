#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/SerializableDictionary.h"
#include "input/GameInputManager.h"
#include "platform/Serialization.h"
#include "platform/Texture.h"
#include "platform/ui/Graphic.h"
#include "save/SystemSave.h"

class SystemSaveData;

// Shows the sprite of a keyboard key code or of a logical key on an image,
// looked up in two tables the layout fills. Meant for the desktop; on the
// phone it hides its object as soon as it is created, although its setters
// are still called.
class SteamKeyImage : public platform::SerializedComponent {
public:
    using Key = GameInputManager::Key;
    using SpritePtr = std::shared_ptr<platform::Sprite>;

    // Key code -> sprite.
    class KeyImageDictionary : public Vop::SerializableDictionary<std::int32_t, SpritePtr> {};
    // Logical key -> sprite.
    class GameKeyImageDictionary : public Vop::SerializableDictionary<Key, SpritePtr> {};

    platform::Ref<platform::ui::Image> m_image;
    KeyImageDictionary m_keyImageList;
    GameKeyImageDictionary m_gameKeyImageList;

    // Shows the sprite of the code, when the code is not 0 and the table has
    // one (else the sprite stays), and remembers the code.
    void SetKeyImage(std::int32_t keyCode);
    // The same for a logical key.
    void SetKeyImage(Key gameKey);

    std::int32_t GetKeyCode() const { return m_keycode; }
    Key GetGameKey() const { return m_gameKey; }

    void Serialize(platform::Archive& archive) override;

protected:
    // Once when created: hides its object.
    void Awake() override;
    // Re-applies what it remembers.
    void OnEnable() override;

private:
    std::int32_t m_keycode = 0;
    Key m_gameKey = Key::None;
};

// Chooses what a SteamKeyImage shows: the key bound to one of eleven editable
// logical keys, fixed key codes per keyboard layout, or a fixed logical key for
// game pads. The layout gives the key image, the key and the fixed codes.
class SteamOperationIcon : public platform::SerializedComponent {
public:
    using Key = GameInputManager::Key;
    using Layout = GameInputManager::eKeyboardLayout;

    enum class eInputKey : std::int32_t {
        GameUp = 0,
        GameDown = 1,
        GameLeft = 2,
        GameRight = 3,
        GameA = 4,
        GameB = 5,
        GameStart = 6,
        GameSelect = 7,
        GameDispSize = 8,
        GameGameSpeed = 9,
        ChangeLanguage = 10,
        _Count = 11,
    };
    static const std::vector<Key> ro_editableInputKeyList;

    platform::Ref<SteamKeyImage> m_steamKeyImage;

    void SetMenuIcon(std::int32_t qwerty, std::int32_t azerty, std::int32_t qwertz, Key controller);
    // A key not in the editable list leaves the choice unchanged.
    void SetInputKey(Key inputkey);
    // None for fixed icons.
    Key GetInputKey() const;

    // From the keyboard bindings in force (none on this build).
    void UpdateKeyboard();
    void UpdateKeyboard(const std::optional<std::vector<SystemSave::KeyboardData>>& bindings, Layout layout);
    // From the pad bindings in force (none on this build).
    void UpdateController();
    void UpdateController(const std::optional<std::vector<SystemSave::PadButtonData>>& buttons,
                          const std::optional<std::vector<SystemSave::PadAxisData>>& axes);
    void UpdateKeyboardFixed() { UpdateKeyboardFixed(GameInputManager::GetKeyboardLayout()); }
    void UpdateKeyboardFixed(Layout layout);
    void UpdateControllerFixed();

    // The logical key of the first saved axis binding of `inputkey` with a
    // known axis name; None without one.
    static Key GetControllerInputKey(Key inputkey, const SystemSaveData* record);
    // The same over the live settings record.
    static Key GetControllerInputKey(Key inputkey);

    // The logical key an axis binding stands for, or None for an axis name
    // that has none.
    static Key AxisKey(const SystemSave::PadAxisData& axis);

    void Serialize(platform::Archive& archive) override;

private:
    eInputKey m_inputKeyIndex = eInputKey::_Count;
    GameInputManager::eLastInputType m_inputType = GameInputManager::eLastInputType::Keyboard;
    std::int32_t m_qwertyKeyCode = 0;
    std::int32_t m_azertyKeyCode = 0;
    std::int32_t m_qwertzKeyCode = 0;
    Key m_controllerKey = Key::None;
};

// Marks the images meant for phones: shows its object when created.
class iOSAndroidButtonImage : public platform::SerializedComponent {
protected:
    void Awake() override { GetGameObject()->SetActive(true); }
};

// Layouts name the keys and choices by member name.
GB_ENUM_NAMES(GameInputManager::Key, {"None", GameInputManager::Key::None}, {"Up", GameInputManager::Key::Up},
              {"Down", GameInputManager::Key::Down}, {"Left", GameInputManager::Key::Left},
              {"Right", GameInputManager::Key::Right}, {"L", GameInputManager::Key::L}, {"R", GameInputManager::Key::R},
              {"Decide", GameInputManager::Key::Decide}, {"Cancel", GameInputManager::Key::Cancel},
              {"Start", GameInputManager::Key::Start}, {"Select", GameInputManager::Key::Select},
              {"X", GameInputManager::Key::X}, {"Y", GameInputManager::Key::Y}, {"ZL", GameInputManager::Key::ZL},
              {"ZR", GameInputManager::Key::ZR}, {"L3", GameInputManager::Key::L3}, {"R3", GameInputManager::Key::R3},
              {"GameUp", GameInputManager::Key::GameUp}, {"GameDown", GameInputManager::Key::GameDown},
              {"GameLeft", GameInputManager::Key::GameLeft}, {"GameRight", GameInputManager::Key::GameRight},
              {"GameA", GameInputManager::Key::GameA}, {"GameB", GameInputManager::Key::GameB},
              {"GameStart", GameInputManager::Key::GameStart}, {"GameSelect", GameInputManager::Key::GameSelect},
              {"GameOptionMenu", GameInputManager::Key::GameOptionMenu},
              {"GameDispSize", GameInputManager::Key::GameDispSize},
              {"GameGameSpeed", GameInputManager::Key::GameGameSpeed},
              {"FullScreen", GameInputManager::Key::FullScreen},
              {"ChangeLanguage", GameInputManager::Key::ChangeLanguage});
GB_ENUM_NAMES(GameInputManager::eLastInputType, {"Keyboard", GameInputManager::eLastInputType::Keyboard},
              {"Controller", GameInputManager::eLastInputType::Controller});
GB_ENUM_NAMES(SteamOperationIcon::eInputKey, {"GameUp", SteamOperationIcon::eInputKey::GameUp},
              {"GameDown", SteamOperationIcon::eInputKey::GameDown},
              {"GameLeft", SteamOperationIcon::eInputKey::GameLeft},
              {"GameRight", SteamOperationIcon::eInputKey::GameRight},
              {"GameA", SteamOperationIcon::eInputKey::GameA}, {"GameB", SteamOperationIcon::eInputKey::GameB},
              {"GameStart", SteamOperationIcon::eInputKey::GameStart},
              {"GameSelect", SteamOperationIcon::eInputKey::GameSelect},
              {"GameDispSize", SteamOperationIcon::eInputKey::GameDispSize},
              {"GameGameSpeed", SteamOperationIcon::eInputKey::GameGameSpeed},
              {"ChangeLanguage", SteamOperationIcon::eInputKey::ChangeLanguage},
              {"_Count", SteamOperationIcon::eInputKey::_Count});
