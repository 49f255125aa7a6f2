/*
 * Chooses the controller glyph for an abstract button and shares one sprite sheet among the images
 * that draw such glyphs. An image holds either a fixed icon or a button; a button is resolved
 * through the controller mode and, for the three in-game hot keys, through the key map in the
 * settings record. Sprites come from a reference-counted loader: the first Load starts it, each
 * Handle holds one count, and disposing the last handle releases the sheet. Loading may finish
 * later, so callers check IsDone or accept a null sprite.
 */
#include "input/SwitchButtonImage.h"

#include <iostream>

#include "platform/assets/AssetLoader.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using Key = GameInputManager::Key;
using SystemSave::ButtonId;
using Icon = SwitchButtonImage::Icon;
using Button = SwitchButtonImage::Button;
using ControllerMode = SwitchButtonImage::ControllerMode;

// The position of a name is the number of its Icon: OnLoaded files a sprite under the position of
// its name and GetSprite reads it by the icon's value. A name moved here without the same change
// in Icon would show wrong glyphs.
const std::array<std::string_view, SwitchButtonImage::IconCount> SwitchButtonImage::SpriteName = {
    "A",          "B",          "X",           "Y",          "L",          "R",           "ZL",
    "SL",         "SR",         "ZR",          "Home",       "Capture",    "Up",          "Right",
    "Down",       "Left",       "Plus",        "Minus",      "Cross",      "CrossUp",     "CrossRight",
    "CrossDown",  "CrossLeft",  "CrossV",      "CrossH",     "Stick",      "StickPress",  "StickUp",
    "StickRight", "StickDown",  "StickLeft",   "StickL",     "StickLPress", "StickLUp",   "StickLRight",
    "StickLDown", "StickLLeft", "StickR",      "StickRPress", "StickRUp",  "StickRRight", "StickRDown",
    "StickRLeft",
};

Icon SwitchButtonImage::GetIcon(Button button, ControllerMode mode, const SystemSaveData* record)
{
    const bool dual = mode == ControllerMode::Dual;
    // Only the three known modes pass, so below this point a mode that is not dual is one of the
    // two single ones.
    if (!dual && mode != ControllerMode::SingleL && mode != ControllerMode::SingleR)
        return Icon::Invalid;
    switch (button) {
    // In single mode the face buttons are shown by their place in the cross: A right, B down, X
    // up, Y left. The direction buttons then move to the stick.
    case Button::A: return dual ? Icon::A : Icon::CrossRight;
    case Button::B: return dual ? Icon::B : Icon::CrossDown;
    case Button::X: return dual ? Icon::X : Icon::CrossUp;
    case Button::Y: return dual ? Icon::Y : Icon::CrossLeft;
    case Button::Cross: return dual ? Icon::Cross : Icon::Stick;
    case Button::Up: return dual ? Icon::CrossUp : Icon::StickUp;
    case Button::Right: return dual ? Icon::CrossRight : Icon::StickRight;
    case Button::Down: return dual ? Icon::CrossDown : Icon::StickDown;
    case Button::Left: return dual ? Icon::CrossLeft : Icon::StickLeft;
    case Button::Minus: return mode == ControllerMode::SingleR ? Icon::Plus : Icon::Minus;
    case Button::L: return dual ? Icon::L : Icon::SL;
    case Button::R: return dual ? Icon::R : Icon::SR;
    // The hot keys can be rebound, so the icon given here is only the default for a key without a
    // binding. Speed without one shows ZL in dual mode and SL in single mode.
    case Button::GameMain_Speed: return GetIcon(button, mode, dual ? Icon::ZL : Icon::SL, record);
    case Button::GameMain_Screen: return GetIcon(button, mode, dual ? Icon::L : Icon::SR, record);
    case Button::GameMain_Option: return GetIcon(button, mode, dual ? Icon::R : Icon::L, record);
    case Button::ZL: return Icon::ZL;
    case Button::ZR: return Icon::ZR;
    default: return Icon::Invalid;
    }
}

Icon SwitchButtonImage::GetIcon(Button button, ControllerMode mode)
{
    return GetIcon(button, mode, SaveDataManager::SystemSaveData());
}

ButtonId SwitchButtonImage::GetButtonId(Button button, ControllerMode mode)
{
    return GetButtonId(button, mode, SaveDataManager::SystemSaveData());
}

Icon SwitchButtonImage::GetIcon(Button button, ControllerMode mode, Icon defaultIcon, const SystemSaveData* record)
{
    const ButtonId id = GetButtonId(button, mode, record);
    return id == ButtonId::None ? defaultIcon : GetIcon(id);
}

// Searches from a function to the physical button bound to it, the reverse of how the map is
// keyed. If several buttons carry the same function, the first matching entry in map order wins.
ButtonId SwitchButtonImage::GetButtonId(Button button, ControllerMode mode, const SystemSaveData* record)
{
    // Any button other than option and screen is looked up as the speed key, so callers should
    // pass only the three GameMain buttons.
    const Key hotKey = button == Button::GameMain_Option   ? Key::GameOptionMenu
                       : button == Button::GameMain_Screen ? Key::GameDispSize
                                                           : Key::GameGameSpeed;
    if (!record)
        return ButtonId::None;
    // An absent map reads as empty; nothing is created in the record.
    const SystemSave::KeyMapPtr map = mode == ControllerMode::Dual ? record->GetKeyDual()
                                      : mode == ControllerMode::SingleL || mode == ControllerMode::SingleR
                                          ? record->GetKeySingle()
                                          : nullptr;
    if (!map)
        return ButtonId::None;
    for (const KeyMapEntry& entry : *map) {
        // Both single modes read the same map, so the entry must also belong to the side in use. A
        // speed key bound to RightSL is found for SingleR but not for SingleL, which then falls
        // back to its default icon.
        const bool match = mode == ControllerMode::Dual      ? entry.second == hotKey
                           : mode == ControllerMode::SingleL ? CheckLeftPad(entry, hotKey)
                                                             : CheckRightPad(entry, hotKey);
        if (match)
            return entry.first;
    }
    return ButtonId::None;
}

// Tests bits rather than equality, so an id that combines several buttons still gets one glyph: A
// and B together show A. The SL and SR buttons of the left and right sides share their glyphs.
Icon SwitchButtonImage::GetIcon(ButtonId btnId)
{
    static const struct {
        ButtonId id;
        Icon icon;
    } glyphs[] = {
        {ButtonId::A, Icon::A},
        {ButtonId::B, Icon::B},
        {ButtonId::X, Icon::X},
        {ButtonId::Y, Icon::Y},
        {ButtonId::StickL, Icon::StickL},
        {ButtonId::StickR, Icon::StickR},
        {ButtonId::L, Icon::L},
        {ButtonId::R, Icon::R},
        {ButtonId::ZL, Icon::ZL},
        {ButtonId::ZR, Icon::ZR},
        {ButtonId::Plus, Icon::Plus},
        {ButtonId::Minus, Icon::Minus},
        {ButtonId::Left, Icon::Left},
        {ButtonId::Up, Icon::Up},
        {ButtonId::Right, Icon::Right},
        {ButtonId::Down, Icon::Down},
        {ButtonId::StickLLeft, Icon::StickLLeft},
        {ButtonId::StickLUp, Icon::StickLUp},
        {ButtonId::StickLRight, Icon::StickLRight},
        {ButtonId::StickLDown, Icon::StickLDown},
        {ButtonId::StickRLeft, Icon::StickRLeft},
        {ButtonId::StickRUp, Icon::StickRUp},
        {ButtonId::StickRRight, Icon::StickRRight},
        {ButtonId::StickRDown, Icon::StickRDown},
        {ButtonId::LeftSL, Icon::SL},
        {ButtonId::LeftSR, Icon::SR},
        {ButtonId::RightSL, Icon::SL},
        {ButtonId::RightSR, Icon::SR},
    };
    // In bit order, so the lowest set bit decides.
    const auto bits = static_cast<std::int64_t>(btnId);
    for (const auto& g : glyphs)
        if (bits & static_cast<std::int64_t>(g.id))
            return g.icon;
    // An id with none of the listed bits also ends here, so Icon::A does not prove that A is
    // bound.
    return Icon::A;
}

namespace {

// Compares whole ids, so a combined id matches no single entry, unlike the bit test in GetIcon.
bool OneOf(ButtonId id, std::initializer_list<ButtonId> set)
{
    for (ButtonId b : set)
        if (b == id)
            return true;
    return false;
}

}  // namespace

// The lists here and in CheckRightPad have no id in common, so one entry can never match both
// sides.
bool SwitchButtonImage::CheckLeftPad(const KeyMapEntry& pair, Key cmpKey)
{
    return pair.second == cmpKey &&
           OneOf(pair.first, {ButtonId::StickL, ButtonId::L, ButtonId::ZL, ButtonId::Minus, ButtonId::Left,
                              ButtonId::Up, ButtonId::Right, ButtonId::Down, ButtonId::StickLLeft, ButtonId::StickLUp,
                              ButtonId::StickLRight, ButtonId::StickLDown, ButtonId::LeftSL, ButtonId::LeftSR});
}

bool SwitchButtonImage::CheckRightPad(const KeyMapEntry& pair, Key cmpKey)
{
    return pair.second == cmpKey &&
           OneOf(pair.first, {ButtonId::A, ButtonId::B, ButtonId::X, ButtonId::Y, ButtonId::StickR, ButtonId::R,
                              ButtonId::ZR, ButtonId::Plus, ButtonId::StickRLeft, ButtonId::StickRUp,
                              ButtonId::StickRRight, ButtonId::StickRDown, ButtonId::RightSL, ButtonId::RightSR});
}

// --- Instance ---------------------------------------------------------------

SwitchButtonImage::~SwitchButtonImage()
{
    // Covers an image destroyed without OnDestroy; after OnDestroy the handle is already empty.
    if (m_handle)
        m_handle->Dispose();
}

void SwitchButtonImage::Awake()
{
    Image::Awake();
    GetGameObject()->SetActive(false);
    SetEnabled(false);
}

void SwitchButtonImage::OnDestroy()
{
    // Disposing explicitly gives the count back at once, even if someone copied the shared pointer
    // returned by LoadSpriteSheet. Such a copy then yields null sprites.
    if (m_handle)
        m_handle->Dispose();
    m_handle.reset();
    Image::OnDestroy();
}

const std::shared_ptr<SwitchButtonImage::SpriteLoader::Handle>& SwitchButtonImage::LoadSpriteSheet()
{
    // The image keeps one handle, so repeated calls do not raise the loader's count again.
    if (!m_handle)
        m_handle = SpriteLoader::Load();
    return m_handle;
}

void SwitchButtonImage::SetButton(Button button)
{
    // The mode decides which of the two stored values counts; the other one stays stored but is
    // ignored.
    m_mode = Mode::Button;
    m_button = button;
}

void SwitchButtonImage::SetIcon(Icon icon)
{
    m_mode = Mode::Icon;
    m_icon = icon;
}

Icon SwitchButtonImage::GetIcon(ControllerMode controllerMode, const SystemSaveData* record) const
{
    return m_mode == Mode::Icon ? m_icon : GetIcon(m_button, controllerMode, record);
}

Icon SwitchButtonImage::GetIcon(ControllerMode controllerMode) const
{
    return GetIcon(controllerMode, SaveDataManager::SystemSaveData());
}

// --- Shared sheet -----------------------------------------------------------

std::shared_ptr<SwitchButtonImage::SpriteLoader> SwitchButtonImage::SpriteLoader::m_instance;
// When set, this function replaces LoadFromAssets as the source of the sheet. The object it
// returns is kept until Unload, and it has to call the given callback for IsDone to become true.
SwitchButtonImage::SpriteLoader::LoadFn SwitchButtonImage::SpriteLoader::s_load;

std::shared_ptr<void> SwitchButtonImage::SpriteLoader::LoadFromAssets(std::string_view address,
                                                                       std::function<void(Sprites)> done)
{
    const platform::AssetHandle handle = platform::AssetLoader::LoadAssetAsync<platform::SpriteSheet>(std::string(address));
    handle.AddCompleted([handle, done = std::move(done)] {
        if (auto sheet = handle.ResultAs<std::shared_ptr<platform::SpriteSheet>>()) {
            done(sheet->sprites);
            return;
        }
        std::cerr << "error: the glyph sheet \"" << handle.Address()
                  << "\" did not load: " << handle.OperationException().value_or("no sheet") << "\n";
        // An empty result still completes the load: IsDone becomes true and GetSprite returns null
        // for every icon, so a caller waiting for the sheet is not left hanging.
        done({});
    });
    // Releasing the asset handle is what the returned object stands for.
    return std::shared_ptr<void>(nullptr, [handle](void*) { platform::AssetLoader::Release(handle); });
}

std::shared_ptr<SwitchButtonImage::SpriteLoader::Handle> SwitchButtonImage::SpriteLoader::Load()
{
    if (!m_instance) {
        auto loader = std::make_shared<SpriteLoader>();
        // The instance must be set before loading starts. The callback may run at once, and
        // OnLoaded ignores a loader that is not the current instance.
        m_instance = loader;
        // The callback holds only a weak pointer, so a pending load does not keep an unloaded
        // loader alive.
        std::weak_ptr<SpriteLoader> weak = loader;
        auto done = [weak](Sprites loaded) {
            if (auto l = weak.lock())
                l->OnLoaded(std::move(loaded));
        };
        loader->m_handle = s_load ? s_load(Address, std::move(done)) : LoadFromAssets(Address, std::move(done));
    }
    // Every call returns a new handle with its own count, whether the sheet was just requested or
    // is already there.
    return std::make_shared<Handle>(m_instance);
}

void SwitchButtonImage::SpriteLoader::OnLoaded(Sprites loaded)
{
    // A load that ends after the last handle went is dropped.
    if (m_instance.get() != this)
        return;
    // Slots start out null, so an icon whose name is not in the sheet reads as null.
    m_sprites.assign(loaded.size(), nullptr);
    for (std::shared_ptr<platform::Sprite>& s : loaded) {
        if (!s)
            continue;
        // Sprites are filed by name, not by their order in the sheet: one named ZL goes to slot 6
        // wherever it was, provided the sheet has more than six entries. Sprites with unknown
        // names are dropped.
        for (std::size_t i = 0; i < SpriteName.size(); ++i) {
            if (SpriteName[i] == s->name && i < m_sprites.size()) {
                m_sprites[i] = std::move(s);
                break;
            }
        }
    }
    m_done = true;
}

void SwitchButtonImage::SpriteLoader::Unload()
{
    // Dropping this object releases the loaded asset, or whatever the replacement loader tied to
    // it.
    m_handle.reset();
    m_sprites.clear();
    m_done = false;
    // Clearing the instance makes the next Load start over with a new loader. The comparison keeps
    // an old loader from clearing a newer one.
    if (m_instance.get() == this)
        m_instance.reset();
}

SwitchButtonImage::SpriteLoader::Handle::Handle(std::shared_ptr<SpriteLoader> loader) : m_loader(std::move(loader))
{
    // The loader must not be null here; the matching decrement is in Dispose.
    ++m_loader->m_refCount;
}

std::shared_ptr<platform::Sprite> SwitchButtonImage::SpriteLoader::Handle::GetSprite(Icon icon) const
{
    const int i = static_cast<int>(icon);
    // The slot list is empty until loading ends, so an early request gives null instead of
    // failing, as does one after Dispose.
    if (!m_loader || i < 0 || i >= static_cast<int>(m_loader->m_sprites.size()))
        return nullptr;
    return m_loader->m_sprites[static_cast<std::size_t>(i)];
}

bool SwitchButtonImage::SpriteLoader::Handle::IsDone() const
{
    // A disposed handle reports false even while other handles still use the loaded sheet.
    return m_loader && m_loader->m_done;
}

void SwitchButtonImage::SpriteLoader::Handle::Dispose()
{
    if (!m_loader)
        return;  // disposing twice counts once
    // Moving the pointer out marks this handle as disposed and also keeps the loader alive through
    // Unload, which may drop the instance's reference. With two handles the first Dispose takes
    // the count from 2 to 1 and keeps the sheet; the second reaches 0 and unloads it.
    std::shared_ptr<SpriteLoader> loader = std::move(m_loader);
    if (--loader->m_refCount <= 0)
        loader->Unload();
}
