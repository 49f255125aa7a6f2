/*
 * Picks the picture that tells the player which key or button performs an operation.
 * SteamOperationIcon holds a choice, set by SetInputKey or SetMenuIcon, and its update methods
 * turn that choice into a key code or a logical key. They pass the result to SteamKeyImage, which
 * looks up the sprite and remembers the request so that it can be applied again on enabling. The
 * bound variants search the player's bindings; the fixed ones use the stored menu codes.
 */
#include "input/KeyGlyphs.h"

#include <algorithm>
#include <string_view>

#include "input/GameKeyboardInput.h"
#include "input/GamePadInput.h"
#include "input/BindingCode.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using Key = GameInputManager::Key;

// --- SteamKeyImage ----------------------------------------------------------

void SteamKeyImage::SetKeyImage(std::int32_t keyCode)
{
    SpritePtr sprite;
    // A code without a sprite leaves the old picture in place but is still remembered below, so
    // GetKeyCode can name a key that the image does not show.
    if (keyCode != CodeOf(platform::KeyCode::None) && m_image && m_keyImageList.TryGetValue(keyCode, sprite))
        m_image->sprite = std::move(sprite);
    // At most one of the two remembered values is set, which lets OnEnable tell which table the
    // last request was for.
    m_keycode = keyCode;
    m_gameKey = Key::None;
}

void SteamKeyImage::SetKeyImage(Key gameKey)
{
    SpritePtr sprite;
    if (gameKey != Key::None && m_image && m_gameKeyImageList.TryGetValue(gameKey, sprite))
        m_image->sprite = std::move(sprite);
    m_keycode = CodeOf(platform::KeyCode::None);
    m_gameKey = gameKey;
}

void SteamKeyImage::Awake() { GetGameObject()->SetActive(false); }

// Repeats the lookup for a request made earlier, for instance while the image or its table entry
// was not there yet. After a request for None both values are empty and the sprite stays as it is.
void SteamKeyImage::OnEnable()
{
    if (m_keycode != CodeOf(platform::KeyCode::None))
        SetKeyImage(m_keycode);
    else if (m_gameKey != Key::None)
        SetKeyImage(m_gameKey);
}

// --- SteamOperationIcon -----------------------------------------------------

const std::vector<Key> SteamOperationIcon::ro_editableInputKeyList = {
    Key::GameUp, Key::GameDown,     Key::GameLeft,      Key::GameRight,      Key::GameA, Key::GameB,
    Key::GameStart, Key::GameSelect, Key::GameDispSize, Key::GameGameSpeed, Key::ChangeLanguage,
};

void SteamOperationIcon::SetMenuIcon(std::int32_t qwerty, std::int32_t azerty, std::int32_t qwertz, Key controller)
{
    m_qwertyKeyCode = qwerty;
    m_azertyKeyCode = azerty;
    m_qwertzKeyCode = qwertz;
    m_controllerKey = controller;
    // _Count is 11, one past the last list position, so GetInputKey returns None for a menu icon.
    m_inputKeyIndex = eInputKey::_Count;
}

void SteamOperationIcon::SetInputKey(Key inputkey)
{
    // The position in the list is used directly as the eInputKey value, so both must keep the same
    // order: GameB is found at position 5, and eInputKey::GameB is 5.
    const auto it = std::find(ro_editableInputKeyList.begin(), ro_editableInputKeyList.end(), inputkey);
    if (it != ro_editableInputKeyList.end())
        m_inputKeyIndex = static_cast<eInputKey>(it - ro_editableInputKeyList.begin());
}

Key SteamOperationIcon::GetInputKey() const
{
    // As an unsigned number a negative index becomes huge, so the single comparison rejects values
    // on both sides of the range.
    const auto i = static_cast<std::size_t>(m_inputKeyIndex);
    return i < ro_editableInputKeyList.size() ? ro_editableInputKeyList[i] : Key::None;
}

void SteamOperationIcon::UpdateKeyboard()
{
    UpdateKeyboard(GameKeyboardInput::GetKeyBoardPresetNow(), GameInputManager::GetKeyboardLayout());
}

void SteamOperationIcon::UpdateKeyboard(const std::optional<std::vector<SystemSave::KeyboardData>>& bindings,
                                        Layout layout)
{
    const auto key = static_cast<std::int32_t>(GetInputKey());
    if (bindings) {
        for (const SystemSave::KeyboardData& b : *bindings) {
            if (b.InputKeyboard == key) {
                if (m_steamKeyImage)
                    m_steamKeyImage->SetKeyImage(b.KeyboardCode);
                // The first binding of the key ends the search, even when there is no image to
                // update.
                return;
            }
        }
    }
    // Without a binding only ChangeLanguage has a default: the key that QWERTY and QWERTZ label Q
    // and AZERTY labels A. Other keys keep their current picture.
    if (m_inputKeyIndex == eInputKey::ChangeLanguage && m_steamKeyImage)
        m_steamKeyImage->SetKeyImage(LetterCode(layout == Layout::AZERTY ? 'A' : 'Q'));
}

void SteamOperationIcon::UpdateController()
{
    UpdateController(GamePadInput::GetPadButtonPresetNow(), GamePadInput::GetPadAxisPresetNow());
}

// The sign picks the direction, so Axis7 with IsPositive false gives Down. Axis9 and Axis10 give
// the same key for both signs.
Key SteamOperationIcon::AxisKey(const SystemSave::PadAxisData& axis)
{
    const struct {
        std::string_view name;
        Key positive, negative;
    } table[] = {
        {"Axis6", Key::Right, Key::Left}, {"Axis7", Key::Up, Key::Down}, {"Axis3", Key::ZL, Key::ZR},
        {"Axis9", Key::ZL, Key::ZL},      {"Axis10", Key::ZR, Key::ZR},
    };
    for (const auto& t : table)
        if (axis.AxixName == t.name)
            return axis.IsPositive ? t.positive : t.negative;
    return Key::None;
}

namespace {

// The logical key of the first binding of `key` whose axis has one.
Key FirstAxisKey(const std::vector<SystemSave::PadAxisData>& axes, Key key)
{
    for (const SystemSave::PadAxisData& a : axes) {
        if (a.AxisCode != static_cast<std::int32_t>(key))
            continue;
        // A binding whose axis name is not in the table does not end the search; a later binding
        // of the same key can still supply the picture.
        const Key k = SteamOperationIcon::AxisKey(a);
        if (k != Key::None)
            return k;
    }
    return Key::None;
}

}  // namespace

void SteamOperationIcon::UpdateController(const std::optional<std::vector<SystemSave::PadButtonData>>& buttons,
                                          const std::optional<std::vector<SystemSave::PadAxisData>>& axes)
{
    if (!m_steamKeyImage)
        return;
    const Key key = GetInputKey();
    // Buttons are searched first, so an axis binding counts only when no button is bound to the
    // key.
    if (buttons) {
        for (const SystemSave::PadButtonData& b : *buttons) {
            if (b.InputButton == static_cast<std::int32_t>(key)) {
                m_steamKeyImage->SetKeyImage(b.ButtonCode);
                return;
            }
        }
    }
    if (axes) {
        const Key k = FirstAxisKey(*axes, key);
        if (k != Key::None) {
            m_steamKeyImage->SetKeyImage(k);
            return;
        }
    }
    if (m_inputKeyIndex == eInputKey::ChangeLanguage)
        m_steamKeyImage->SetKeyImage(Key::L);
}

// The remembered code and logical key are not archived, so a loaded object has no request to
// repeat until a setter is called.
void SteamKeyImage::Serialize(platform::Archive& ar)
{
    ar.Field("m_image", m_image);
    ar.Field("m_keyImageList", m_keyImageList);
    ar.Field("m_gameKeyImageList", m_gameKeyImageList);
}

void SteamOperationIcon::Serialize(platform::Archive& ar)
{
    ar.Field("m_steamKeyImage", m_steamKeyImage);
    ar.Field("m_inputKeyIndex", m_inputKeyIndex);
    ar.Field("m_inputType", m_inputType);
    ar.Field("m_qwertyKeyCode", m_qwertyKeyCode);
    ar.Field("m_azertyKeyCode", m_azertyKeyCode);
    ar.Field("m_qwertzKeyCode", m_qwertzKeyCode);
    ar.Field("m_controllerKey", m_controllerKey);
}

// Looks at axis bindings only; a key bound just to a pad button gives None here.
Key SteamOperationIcon::GetControllerInputKey(Key inputkey, const SystemSaveData* record)
{
    if (!record || !record->PadAxisDataList)
        return Key::None;
    return FirstAxisKey(*record->PadAxisDataList, inputkey);
}

Key SteamOperationIcon::GetControllerInputKey(Key inputkey)
{
    return GetControllerInputKey(inputkey, SaveDataManager::SystemSaveData());
}

void SteamOperationIcon::UpdateKeyboardFixed(Layout layout)
{
    if (!m_steamKeyImage)
        return;
    // Any layout other than AZERTY and QWERTZ takes the QWERTY code.
    m_steamKeyImage->SetKeyImage(layout == Layout::AZERTY   ? m_azertyKeyCode
                                 : layout == Layout::QWERTZ ? m_qwertzKeyCode
                                                            : m_qwertyKeyCode);
}

void SteamOperationIcon::UpdateControllerFixed()
{
    if (m_steamKeyImage)
        m_steamKeyImage->SetKeyImage(m_controllerKey);
}
