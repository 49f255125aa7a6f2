// Text objects and the layout component that shows a menu message.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "ViewFixture.h"
#include "frame/BindMenuMessage.h"
#include "frame/MessageManager.h"
#include "frame/TextObject.h"
#include "frame/ViewManager.h"
#include "save/SaveDataManager.h"

namespace {

using Label = MenuMessage::Label;
using platform::ui::Text;

class TextObjectTest : public FrameFixture {
protected:
    void SetUp() override
    {
        Boot();
        MessageManager::Load(MessageType::Menu);
        Frames(1);
        ASSERT_TRUE(MessageManager::IsLoad(MessageType::Menu));
    }
    Text* NewText()
    {
        return platform::GameObject::Create("Text")->AddComponent<Text>();
    }
    void SetLanguage(SystemSave::Language language)
    {
        SaveDataManager::SystemSaveData()->Language = language;
        MessageManager::ChangeLanguage(language);
        Frames(1);
    }
};

TEST_F(TextObjectTest, EachKindGivesItsTextAndReloadsItIntoItsBinding)
{
    Text* a = NewText();
    Text* b = NewText();
    auto menu = std::make_shared<MenuMessageTextObject>(Label::COMMON_OK);
    menu->Bind(std::vector<Text*>{a, b});
    EXPECT_EQ(a->text, "OK");
    EXPECT_EQ(b->text, "OK");
    menu->SetLabel(Label::COMMON_CLOSE);
    EXPECT_EQ(b->text, "Close");

    auto pair = std::make_shared<StringTextObject>("はじめ", "Start");
    auto onlyJapanese = std::make_shared<StringTextObject>("にほんご");
    int calls = 0;
    auto none = std::make_shared<FuncTextObject>([&]() -> std::optional<std::string> {
        ++calls;
        return std::nullopt;
    });
    EXPECT_EQ(pair->GetText(), "Start");
    EXPECT_EQ(onlyJapanese->GetText(), "にほんご");
    EXPECT_EQ(none->GetText(), "");
    EXPECT_EQ(std::make_shared<FuncTextObject>()->GetText(), "");

    // A language change: the objects answer the new language when reloaded.
    Text* c = NewText();
    pair->Bind(c);
    SetLanguage(SystemSave::Language::Japanese);
    EXPECT_EQ(c->text, "Start");  // nothing is sent before a reload
    pair->Reload();
    menu->Reload();
    EXPECT_EQ(c->text, "はじめ");
    EXPECT_EQ(b->text, "閉じる");
    EXPECT_EQ(onlyJapanese->GetText(), "にほんご");

    // Unbound, the texts keep what they show; a destroyed text is skipped.
    menu->Reset();
    menu->SetLabel(Label::COMMON_YES);
    EXPECT_EQ(b->text, "閉じる");
    none->Bind(b);
    EXPECT_EQ(calls, 2);
    engine->DestroyImmediate(c->GetGameObject());
    pair->Reload();
    pair->SetText("あと");
    EXPECT_EQ(pair->GetText(), "あと");
}

class BindMenuMessageTest : public ViewFixture {
protected:
    // A layout whose one text shows COMMON_YES.
    void SetUp() override
    {
        ViewFixture::SetUp();
        WriteLayout("UI/Texts", R"({"root": {"name": "Texts", "components": [{"type": "ViewComponentCollection"}],
            "children": [{"name": "Yes", "components": [{"type": "Text"},
                {"type": "BindMenuMessage", "m_text": "Yes", "m_label": "COMMON_YES"}]}]}})");
    }
    struct TextsView : ViewBase {
        std::string ResourceName() const override { return "UI/Texts"; }
    };
    BindMenuMessage* Bound(ViewBase& view)
    {
        return view.RootObject()->GetComponentInChildren<BindMenuMessage>(true);
    }
};

TEST_F(BindMenuMessageTest, ALayoutMadeBeforeTheTableHoldsAReferenceUntilItGoes)
{
    auto view = ViewManager::Bind<TextsView>();
    view->Load(SystemManager::UIRoot());
    Frames(1);  // the layout is made; the table is still loading
    BindMenuMessage* bind = Bound(*view);
    ASSERT_NE(bind, nullptr);
    EXPECT_TRUE(bind->HoldsReference());
    EXPECT_EQ(MessageManager::LoadCount(MessageType::Menu), 1);
    EXPECT_EQ(bind->text()->text, "");
    Frames(2);
    EXPECT_EQ(bind->text()->text, "Yes");

    // The same label changes nothing; another one is shown at once.
    bind->text()->text = "edited";
    bind->SetLabel(Label::COMMON_YES);
    EXPECT_EQ(bind->text()->text, "edited");
    MessageManager::Load(MessageType::Menu);  // the common screen's reference
    bind->SetLabel(Label::COMMON_NO);
    EXPECT_EQ(bind->text()->text, "No");
    EXPECT_FALSE(bind->HoldsReference());  // it found the table loaded
    EXPECT_EQ(MessageManager::LoadCount(MessageType::Menu), 1);

    // A language change reloads the texts of every bound view.
    SaveDataManager::SystemSaveData()->Language = SystemSave::Language::Japanese;
    MessageManager::ChangeLanguage(SystemSave::Language::Japanese);
    Frames(1);
    SystemManager::ChangeLanguage();
    EXPECT_EQ(bind->text()->text, "いいえ");

    ViewManager::Unbind<TextsView>();
    Frames(1);
    EXPECT_EQ(MessageManager::LoadCount(MessageType::Menu), 1);
}

TEST_F(BindMenuMessageTest, ADestroyedComponentReleasesItsReferenceAndItsWaitWritesNothing)
{
    auto view = ViewManager::Bind<TextsView>();
    view->Load(SystemManager::UIRoot());
    Frames(1);
    ASSERT_EQ(MessageManager::LoadCount(MessageType::Menu), 1);
    ViewManager::Unbind<TextsView>();  // the layout goes before the table arrives
    Frames(3);
    EXPECT_EQ(MessageManager::LoadCount(MessageType::Menu), 0);
    EXPECT_FALSE(MessageManager::IsLoad(MessageType::Menu));
}

}  // namespace
