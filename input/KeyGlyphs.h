#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "input/GameInputManager.h"
#include "input/GlyphWidget.h"
#include "save/SystemSave.h"

class SystemSaveData;

// Shows the sprite of a keyboard key code or of a logical key, looked up in two
// tables filled by the layout. Meant for the desktop; on the phone it hides its
// object as soon as it is created, although its setters are still called.
class SteamKeyImage {
public:
    using Key = GameInputManager::Key;

    SteamKeyImage(IGlyphObject* object, IGlyphImage* image) : m_object(object), m_image(image) {}

    std::map<std::int32_t, GlyphSprite> m_keyImageList;  // key code -> sprite
    std::map<Key, GlyphSprite> m_gameKeyImageList;       // logical key -> sprite

    // Shows the sprite of the code, when the code is not 0 and the table has
    // one (else the sprite stays), and remembers the code.
    void SetKeyImage(std::int32_t keyCode);
    // The same for a logical key.
    void SetKeyImage(Key gameKey);

    // Once when created: hides its object.
    void Awake();
    // Re-applies what it remembers.
    void OnEnable();

    std::int32_t GetKeyCode() const { return m_keycode; }
    Key GetGameKey() const { return m_gameKey; }

private:
    IGlyphObject* m_object;
    IGlyphImage* m_image;
    std::int32_t m_keycode = 0;
    Key m_gameKey = Key::None;
};

// Chooses what a SteamKeyImage shows: the key bound to one of eleven editable
// logical keys, fixed key codes per keyboard layout, or a fixed logical key for
// game pads.
class SteamOperationIcon {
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

    explicit SteamOperationIcon(SteamKeyImage* image) : m_steamKeyImage(image) {}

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

private:
    SteamKeyImage* m_steamKeyImage;
    eInputKey m_inputKeyIndex = eInputKey::_Count;
    std::int32_t m_qwertyKeyCode = 0;
    std::int32_t m_azertyKeyCode = 0;
    std::int32_t m_qwertzKeyCode = 0;
    Key m_controllerKey = Key::None;
};

// Marks the images meant for phones: shows its object when created.
class iOSAndroidButtonImage {
public:
    explicit iOSAndroidButtonImage(IGlyphObject* object) : m_object(object) {}
    void Awake()
    {
        if (m_object)
            m_object->SetActive(true);
    }

private:
    IGlyphObject* m_object;
};
