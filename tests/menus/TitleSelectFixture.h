#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MenusFixture.h"
#include "core/Gameboy.h"
#include "frame/ScreenRegistry.h"
#include "frame/DialogScreen.h"
#include "frame/MenuSoundView.h"
#include "frame/MessageManager.h"
#include "host/GameTitle.h"
#include "input/GameInputManager.h"
#include "menus/LogoScreen.h"
#include "menus/MainTitleScreen.h"
#include "menus/TitleSelectScreen.h"
#include "platform/assets/AssetLoader.h"

// The title selection in the running application, reached the user's way:
// the logos skipped with the back key, the main title's start button.
class TitleSelectFixture : public MenusFixture {
protected:
    using Label = TitleSelectView::Label;
    using O = SystemManager::ScreenOrientation;
    using GameVersion = SystemSave::GameVersion;
    using SuspendBytes = std::optional<std::vector<std::uint8_t>>;

    void ReachTitleSelect(platform::HeadlessBackend::Options options = Landscape())
    {
        auto title = BootToMainTitle(options);
        ASSERT_NE(title, nullptr);
        Touch(title->View()->GetGameStartButton());
        ASSERT_GE(StepUntil([&] {
                      screen = Open<TitleSelectScreen>();
                      return screen && IsUpdating("TitleSelectScreen") && screen->View() &&
                             screen->View()->IsInteractable();
                  }),
                  0);
        view = screen->View();
    }

    // Runs until the view takes input again (the 0.25 s lock, an animation).
    bool WaitUsable(int limit = 600)
    {
        return StepUntil([&] { return view->IsInteractable(); }, limit) >= 0;
    }

    // The shared dialog takes input; its text.
    bool DialogUp()
    {
        auto dialog = Shared<DialogView>();
        return Open<DialogScreen>() && dialog && dialog->IsInteractable();
    }
    std::string DialogText()
    {
        auto dialog = Shared<DialogView>();
        return dialog && dialog->GetMainText() ? dialog->GetMainText()->text : "";
    }
    // Waits for a dialog, checks its text (and that it has no title unless
    // `title` is given), touches its button and waits for it to close.
    void Answer(MenuMessage::Label text, DialogButtonId button, std::optional<MenuMessage::Label> title = std::nullopt)
    {
        ASSERT_GE(StepUntil([&] { return DialogUp(); }), 0) << "no dialog for " << MessageManager::GetText(text);
        EXPECT_EQ(DialogText(), MessageManager::GetText(text));
        auto dialog = Shared<DialogView>();
        EXPECT_EQ(dialog->GetTitleText()->text, title ? MessageManager::GetText(*title) : "");
        const int index = dialog->GetButtonIndex(button);
        ASSERT_GE(index, 0);
        auto asked = Open<DialogScreen>();
        Touch(dialog->GetButton().at(static_cast<std::size_t>(index)));
        // The answer's callback may open the next dialog at once.
        ASSERT_GE(StepUntil([&] { return Open<DialogScreen>() != asked; }), 0);
    }

    // The shown sprite of a sprite list's image is entry `index` of its list.
    static bool Shows(SpriteList* list, int index)
    {
        return list && list->Image() && index >= 0 && index < list->SpriteCount() &&
               list->Image()->sprite == list->Sprites()[static_cast<std::size_t>(index)];
    }
    // The image shows entry `index` of the list.
    static bool Shows(platform::ui::Image* image, SpriteList* list, int index)
    {
        return image && list && index >= 0 && index < list->SpriteCount() &&
               image->sprite == list->Sprites()[static_cast<std::size_t>(index)];
    }
    static bool Active(const platform::GameObject* o) { return o && o->GetActiveSelf(); }
    // The last drawn picture's pixel at the centre of a control is `rgb`.
    template <class T>
    ::testing::AssertionResult CentreIs(const T* control, std::uint32_t rgb) const
    {
        if (!control) return ::testing::AssertionFailure() << "no control";
        const platform::Rect r = platform::ui::RectOf(control)->WorldRect();
        const int height = application->GetBackend().LastFrame().Height();
        return PixelIs(static_cast<int>(r.x + r.width / 2), height - 1 - static_cast<int>(r.y + r.height / 2), rgb);
    }

    std::string SuspendFile(GameTitle title) const
    {
        const std::string name = GameTitleImageName(title);
        return folder->DataPath() + "/" + name + "/" + name + ".qsv";
    }
    void WriteSuspendFile(GameTitle title, const std::vector<std::uint8_t>& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(SuspendFile(title)).parent_path());
        platform::DataFolder::WriteFile(SuspendFile(title), bytes);
    }
    bool SuspendFileExists(GameTitle title) const { return std::filesystem::exists(SuspendFile(title)); }
    static std::vector<std::uint8_t> AssetBytes(const std::string& address)
    {
        std::string error;
        const auto file = platform::AssetLoader::ResolveFile(address, typeid(platform::TextAsset), error);
        if (!file) return {};
        return platform::DataFolder::ReadFile(*file, 64 << 20).value_or(std::vector<std::uint8_t>{});
    }
    // A suspend image of the demo under the cartridge's name after 120
    // frames: Right held from frame 30 to 60 (the sprite moves), A pressed
    // every other frame after that (the counter grows).
    struct Suspended {
        std::vector<std::uint8_t> bytes;
        std::pair<int, int> sprite;  // work RAM C00A, C00B
    };
    static Suspended SuspendState(GameTitle title)
    {
        const std::string name = GameTitleImageName(title);
        auto core = GBE::Gameboy::Create(AssetBytes("Rom/" + name), name);
        if (!core) return {};
        core->SetGameClearCallback([] {});
        std::vector<GBE::Color> picture(GBE::Gameboy::PIXEL_COUNT);
        for (int i = 0; i < 120; ++i) {
            core->SetInputPad(i >= 30 && i < 60 ? 1 : 0, i >= 60 && i % 2 == 0 ? 1 : 0);
            core->run(picture, 1);
        }
        const auto ram = core->GetRam0();
        return {core->GetSaveBuff(), {ram[0x0A], ram[0x0B]}};
    }
    static std::vector<std::uint8_t> SuspendImage(GameTitle title) { return SuspendState(title).bytes; }

    std::shared_ptr<TitleSelectScreen> screen;
    std::shared_ptr<TitleSelectView> view;
};

// Colours of the title selection's stand-in pictures (assets/UI/make_title_select.py).
namespace TitleSelectColour {
inline constexpr std::uint32_t Title[6] = {0xC83C3C, 0x3CA046, 0x465AC8, 0xE69628, 0x28AAAA, 0xA046B4};
inline constexpr std::uint32_t Logo[6] = {0xF0C4C4, 0xC4ECC4, 0xC4CCF4, 0xFAE4AA, 0xACF0F0, 0xE4BEF4};
inline constexpr std::uint32_t English = 0x1E64DC;
inline constexpr std::uint32_t Japanese = 0xDC283C;
}  // namespace TitleSelectColour
