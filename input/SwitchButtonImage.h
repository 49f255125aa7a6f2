#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/GameInputManager.h"
#include "platform/Texture.h"
#include "platform/ui/Graphic.h"
#include "save/SystemSave.h"

class SystemSaveData;

// The console pad glyph widget, an image control: pictures a pad button, named
// either as a logical button (resolved by the controller mode and the user's
// key maps) or directly as a glyph. On the phone it hides and disables itself
// as soon as it is created and never shows a sprite.
class SwitchButtonImage : public platform::ui::Image {
public:
    enum class Button : std::int32_t {
        Invalid = -1,
        A = 0,
        B = 1,
        X = 2,
        Y = 3,
        Cross = 4,
        Up = 5,
        Right = 6,
        Down = 7,
        Left = 8,
        Minus = 9,
        L = 10,
        R = 11,
        GameMain_Speed = 12,
        GameMain_Screen = 13,
        GameMain_Option = 14,
        ZL = 15,
        ZR = 16,
    };

    // A glyph; its number is also the index of its sprite name.
    enum class Icon : std::int32_t {
        Invalid = -1,
        A, B, X, Y, L, R, ZL, SL, SR, ZR, Home, Capture, Up, Right, Down, Left, Plus, Minus,
        Cross, CrossUp, CrossRight, CrossDown, CrossLeft, CrossV, CrossH,
        Stick, StickPress, StickUp, StickRight, StickDown, StickLeft,
        StickL, StickLPress, StickLUp, StickLRight, StickLDown, StickLLeft,
        StickR, StickRPress, StickRUp, StickRRight, StickRDown, StickRLeft,
    };
    static constexpr int IconCount = 43;

    enum class Mode : std::int32_t { Button = 0, Icon = 1 };
    // Both pad halves, or the left or right half held sideways.
    enum class ControllerMode : std::int32_t { Dual = 0, SingleL = 1, SingleR = 2 };

    // One sprite name per glyph, equal to the glyph's name.
    static const std::array<std::string_view, IconCount> SpriteName;

    using KeyMapEntry = SystemSave::KeyMap::value_type;

    // The glyph of a logical button; any other button or mode gives Invalid.
    // The three hot-key buttons show the button the user's key map assigns
    // (through `record`), else their default glyph.
    static Icon GetIcon(Button button, ControllerMode controllerMode, const SystemSaveData* record);
    // The same over the live settings record.
    static Icon GetIcon(Button button, ControllerMode controllerMode);
    // The glyph of the button assigned to `button`'s hot key, or `defaultIcon`.
    static Icon GetIcon(Button button, ControllerMode controllerMode, Icon defaultIcon,
                        const SystemSaveData* record);
    // The physical button the key map in force gives to `button`'s hot key;
    // None without a record, without a map or without a matching entry.
    static SystemSave::ButtonId GetButtonId(Button button, ControllerMode controllerMode,
                                            const SystemSaveData* record);
    static SystemSave::ButtonId GetButtonId(Button button, ControllerMode controllerMode);
    // The glyph of the lowest set bit that has one; A for anything else.
    static Icon GetIcon(SystemSave::ButtonId btnId);
    // The entry maps to `cmpKey` from a button of the left or the right half.
    static bool CheckLeftPad(const KeyMapEntry& pair, GameInputManager::Key cmpKey);
    static bool CheckRightPad(const KeyMapEntry& pair, GameInputManager::Key cmpKey);

    // The shared glyph sheet "Switch/SwitchIcon", loaded once for all widgets
    // and released when the last handle is disposed.
    class SpriteLoader {
    public:
        using Sprites = std::vector<std::shared_ptr<platform::Sprite>>;
        // Starts the asynchronous load of a sprite list and calls `done` with
        // the loaded sprites when it completes (with none when it fails); the
        // returned object stands for the asset handle and is dropped when the
        // loader unloads.
        using LoadFn =
            std::function<std::shared_ptr<void>(std::string_view address, std::function<void(Sprites)> done)>;

        static constexpr std::string_view Address = "Switch/SwitchIcon";

        // One holder's claim on the shared sheet. The input layer sits below
        // the frame's awaitables, so a screen that must not start before the
        // sheet is there waits on IsDone() through an awaitable of its own
        // in its load list (one that completes when IsDone() answers true,
        // polled once a frame like every awaitable).
        class Handle {
        public:
            explicit Handle(std::shared_ptr<SpriteLoader> loader);
            ~Handle() { Dispose(); }
            Handle(const Handle&) = delete;
            Handle& operator=(const Handle&) = delete;

            // None for a negative glyph, one beyond the sheet, or before the load ends.
            std::shared_ptr<platform::Sprite> GetSprite(Icon icon) const;
            // The load has completed (whether or not it succeeded).
            bool IsDone() const;
            void Dispose();

        private:
            std::shared_ptr<SpriteLoader> m_loader;
        };

        // Makes the shared loader when there is none and returns a new handle
        // on it (shared, so a screen's wait can hold it too).
        static std::shared_ptr<Handle> Load();
        // Replaces how the sheet is loaded; an empty function restores the
        // asset loader.
        static void SetLoadFunction(LoadFn load) { s_load = std::move(load); }
        // The asset loader's way: a sprite sheet at the address, its handle
        // released with the returned object.
        static std::shared_ptr<void> LoadFromAssets(std::string_view address, std::function<void(Sprites)> done);
        // The shared loader, while there is one.
        static SpriteLoader* Instance() { return m_instance.get(); }
        int RefCount() const { return m_refCount; }

    private:
        void OnLoaded(Sprites loaded);
        void Unload();

        static std::shared_ptr<SpriteLoader> m_instance;
        static LoadFn s_load;
        int m_refCount = 0;
        bool m_done = false;
        std::shared_ptr<void> m_handle;
        Sprites m_sprites;
    };

    SwitchButtonImage() = default;
    ~SwitchButtonImage() override;

    void SetButton(Button button);
    void SetIcon(Icon icon);
    Icon GetIcon(ControllerMode controllerMode, const SystemSaveData* record) const;
    Icon GetIcon(ControllerMode controllerMode) const;
    static ControllerMode GetControllerMode() { return ControllerMode::Dual; }
    void UpdateSprite() {}

    Mode GetMode() const { return m_mode; }

    // Claims the shared sheet for this widget (once; later calls give the
    // same handle). The widget disposes its claim when it is destroyed, even
    // while a screen's wait still holds the handle. Nothing on the phone
    // build claims it.
    const std::shared_ptr<SpriteLoader::Handle>& LoadSpriteSheet();
    const std::shared_ptr<SpriteLoader::Handle>& GetSpriteHandle() const { return m_handle; }

    // State of a glyph change that waits for the sheet, with the controller
    // mode, key preset and pad button it was asked for; nothing on the
    // phone build reads them.
    bool IsSetIconWait() const { return m_setIconWait; }
    void SetIconWait(bool wait) { m_setIconWait = wait; }
    ControllerMode GetSetControllerMode() const { return m_controllerMode; }
    void SetControllerMode(ControllerMode controllerMode) { m_controllerMode = controllerMode; }
    SystemSave::KeyPreset GetKeyPreset() const { return m_keyPreset; }
    void SetKeyPreset(SystemSave::KeyPreset keyPreset) { m_keyPreset = keyPreset; }
    SystemSave::ButtonId GetSetButtonId() const { return m_setButtonId; }
    void SetButtonId(SystemSave::ButtonId buttonId) { m_setButtonId = buttonId; }

protected:
    // Once when created: hides its object and disables itself.
    void Awake() override;
    // Lets the sheet go, when it holds it.
    void OnDestroy() override;

private:
    Mode m_mode = Mode::Button;
    Button m_button = Button::Invalid;
    Icon m_icon = Icon::Invalid;
    std::shared_ptr<SpriteLoader::Handle> m_handle;
    bool m_setIconWait = false;
    ControllerMode m_controllerMode = ControllerMode::Dual;
    SystemSave::KeyPreset m_keyPreset = SystemSave::KeyPreset::User;
    SystemSave::ButtonId m_setButtonId = SystemSave::ButtonId::None;
};
