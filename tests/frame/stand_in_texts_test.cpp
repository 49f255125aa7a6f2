// Every text the stand-in layouts show of their own is a menu message with a
// text in both languages, so nothing stays English under Japanese.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "app/Application.h"
#include "frame/BindMenuMessage.h"
#include "frame/MessageTable.h"
#include "platform/Layout.h"
#include "platform/Utf8.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/RectTransform.h"

namespace {

// A text without a letter of any script (digits, signs, punctuation) says
// the same in every language, so a layout may write it out. Anything with a
// Latin letter or any character beyond ASCII is a language's text.
bool IsLanguageText(const std::string& text)
{
    for (char32_t c : platform::DecodeUtf8(text))
        if (c > 0x7F || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    return false;
}

std::map<std::int32_t, std::string> BuiltTable(const std::string& language)
{
    const std::string path = platform::AssetLoader::GeneratedRoot() + "/Message/" + language + "/Menu.bytes";
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::int32_t, std::string> texts;
    for (const MessageData& m : DecodeMessageList(bytes).Messages.value_or(std::vector<MessageData>{}))
        texts[m.Label] = m.Value.value_or("");
    return texts;
}

// The layouts under assets/ by address.
std::vector<std::string> LayoutAddresses()
{
    const std::filesystem::path root = GB_SOURCE_DIR "/assets";
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string name = std::filesystem::relative(entry.path(), root).replace_extension().string();
        if (name.find(".sheet") != std::string::npos || name.find(".material") != std::string::npos) continue;
        if (name.rfind("Rom/", 0) == 0) continue;  // cartridge overlay tables, not layouts
        out.push_back(name);
    }
    return out;
}

TEST(StandInTexts, TheRuleTellsLanguageTextsFromDigitsAndSigns)
{
    for (const char* text : {"Back", "戻る", "x", "OK", "é"}) EXPECT_TRUE(IsLanguageText(text)) << text;
    for (const char* text : {"", "0", "12:30", "-", "100%", "1/2"}) EXPECT_FALSE(IsLanguageText(text)) << text;
}

class StandInTextsTest : public FrameFixture {
protected:
    // The layouts hold the component kinds of every folder.
    void SetUp() override { app::RegisterComponents(); }
};

TEST_F(StandInTextsTest, EveryTextALayoutShowsIsAMenuMessageInBothLanguages)
{
    Boot();
    const std::map<std::int32_t, std::string> english = BuiltTable("English"), japanese = BuiltTable("Japanese");
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(japanese.empty());
    // Built under an inactive holder: nothing of the layouts runs (no
    // marquee makes its copy), they only hold what they were authored with.
    platform::GameObject* holder = platform::GameObject::Create("Holder");
    holder->SetActive(false);
    int layouts = 0, bound = 0;
    for (const std::string& address : LayoutAddresses()) {
        SCOPED_TRACE(address);
        auto h = platform::AssetLoader::InstantiateAsync(address, holder);
        Frames(1);
        auto* root = h.ResultAs<platform::GameObject*>();
        ASSERT_NE(root, nullptr) << h.OperationException().value_or("");
        ++layouts;

        std::set<const platform::ui::Text*> boundTexts;
        std::vector<BindMenuMessage*> bindings;
        platform::ui::GetComponentsInChildren(root, bindings, true);
        for (const BindMenuMessage* b : bindings) {
            const std::string at = platform::PathBelow(root, b->GetGameObject());
            EXPECT_NE(b->text(), nullptr) << at << ": a binding without its text";
            boundTexts.insert(b->text());
            const auto label = static_cast<std::int32_t>(b->GetLabel());
            EXPECT_FALSE(english.contains(label) ? english.at(label).empty() : true) << at << ": no English text";
            EXPECT_FALSE(japanese.contains(label) ? japanese.at(label).empty() : true) << at << ": no Japanese text";
            ++bound;
        }
        std::vector<platform::ui::Text*> texts;
        platform::ui::GetComponentsInChildren(root, texts, true);
        for (const platform::ui::Text* t : texts)
            if (!boundTexts.contains(t) && IsLanguageText(t->text))
                ADD_FAILURE() << platform::PathBelow(root, t->GetGameObject()) << " shows \"" << t->text
                              << "\" without a menu message";
        platform::AssetLoader::Release(h);
    }
    EXPECT_GE(layouts, 9);
    EXPECT_GE(bound, 5);  // the loading line, the list's back and the text dialog's close buttons
}

}  // namespace
