#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/DialogScreenBase.h"
#include "frame/DialogViewBase.h"
#include "frame/MenuMessage.h"
#include "frame/TextObject.h"
#include "frame/ViewLabel.h"
#include "platform/ui/AutoLayout.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

// The view of the scrolling text dialog (layout "UI/ScrollDialog"): a title,
// a body in a scroll view and one close button. Small and Large put the body
// into one text; Medium (for the longest texts) spreads its lines over the
// layout's stacked text blocks and, every frame, fills and shows only the
// blocks that meet the viewport. Held Up and Down keys scroll the body.
class ScrollDialogView : public DialogViewBase {
public:
    using Label = Define::ViewLabel::ScrollDialog;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;
    enum class TextSize : std::int32_t { Small = 0, Medium = 1, Large = 2, _Count = 3 };

    // Content height before the first body is laid out.
    static constexpr float PlaceholderContentHeight = 44136;
    // Viewport height when the content has no scroll view around it.
    static constexpr float DefaultViewportHeight = 570;
    static constexpr float KeyScrollSpeed = 200;

    std::string ResourceName() const override { return "UI/ScrollDialog"; }
    void LoadEnd() override;
    void OnInput(int label, int index, const InputState& inputState) override;
    // Also holds the body at its top while the in-animation plays.
    void PlayInAnim() override;

    // Title and body are read once, here.
    void SetText(const TextObjectPtr& title, const TextObjectPtr& text, TextSize textSize);
    void SetText(MenuMessage::Label title, const std::string& text, TextSize textSize);
    // Shows the close button pressed (with the Cancel sound) or released.
    void SelectCloseButton(bool select, EndCallback endCallback = {});
    void AddListener(OnClickListenerDelegate onClickListener);
    void RemoveAllListeners() override;

    static int LineCount(const std::string& str);
    // The height `str` takes in `text` at that text's width.
    static float GetTextHeight(const platform::ui::Text* text, const std::string& str);

    TextSize GetTextSize() const { return m_textSize; }
    const std::vector<std::string>& Blocks() const { return m_textList; }
    const std::vector<int>& BlockLines() const { return m_lineCount; }

    // Controls: every copy, one orientation's, the current orientation's.
    const std::vector<platform::ui::Text*>& TitleText() { return m_titleText.All(); }
    platform::ui::Text* GetTitleText(SystemManager::ScreenOrientation orientation) { return m_titleText.Get(orientation); }
    platform::ui::Text* GetTitleText() { return m_titleText.Get(); }
    const std::vector<platform::ui::Button*>& CloseButton() { return m_closeButton.All(); }
    platform::ui::Button* GetCloseButton(SystemManager::ScreenOrientation orientation) { return m_closeButton.Get(orientation); }
    platform::ui::Button* GetCloseButton() { return m_closeButton.Get(); }
    const std::vector<platform::ui::ScrollRect*>& ScrollRect() { return m_scrollRect.All(); }
    platform::ui::ScrollRect* GetScrollRect(SystemManager::ScreenOrientation orientation) { return m_scrollRect.Get(orientation); }
    platform::ui::ScrollRect* GetScrollRect() { return m_scrollRect.Get(); }
    const std::vector<platform::ui::RectTransform*>& Content() { return m_content.All(); }
    platform::ui::RectTransform* GetContent(SystemManager::ScreenOrientation orientation) { return m_content.Get(orientation); }
    platform::ui::RectTransform* GetContent() { return m_content.Get(); }
    const std::vector<platform::ui::Text*>& TextSmall() { return m_textSmall.All(); }
    platform::ui::Text* GetTextSmall(SystemManager::ScreenOrientation orientation) { return m_textSmall.Get(orientation); }
    platform::ui::Text* GetTextSmall() { return m_textSmall.Get(); }
    // The blocks of the Medium body, top to bottom.
    const std::vector<platform::ui::Text*>& TextMedium() { return m_textMedium.All(); }
    const std::vector<platform::ui::Text*>& GetTextMedium(SystemManager::ScreenOrientation orientation) { return m_textMedium.List(orientation); }
    const std::vector<platform::ui::Text*>& GetTextMedium() { return GetTextMedium(SystemManager::GetScreenOrientation()); }
    const std::vector<platform::ui::Text*>& TextLarge() { return m_textLarge.All(); }
    platform::ui::Text* GetTextLarge(SystemManager::ScreenOrientation orientation) { return m_textLarge.Get(orientation); }
    platform::ui::Text* GetTextLarge() { return m_textLarge.Get(); }
    const std::vector<platform::Animation*>& InOutAnimation() { return m_inOutAnimation.All(); }
    platform::Animation* GetInOutAnimation(SystemManager::ScreenOrientation orientation) { return m_inOutAnimation.Get(orientation); }
    platform::Animation* GetInOutAnimation() { return m_inOutAnimation.Get(); }

private:
    bool Update();
    void UpdateContent();
    void UpdateContent(const std::vector<platform::Ref<platform::ui::Text>>& texts, platform::ui::RectTransform* content);

    TextSize m_textSize = TextSize::_Count;
    std::vector<platform::Ref<platform::ui::Text>> m_textListL, m_textListP;
    std::vector<std::string> m_textList;
    std::vector<int> m_lineCount;
    DialogListeners<Label> m_onClickListener;
    CachedControl<platform::ui::Text> m_titleText{this, Label::TitleText};
    CachedControl<platform::ui::Button> m_closeButton{this, Label::CloseButton};
    CachedControl<platform::ui::ScrollRect> m_scrollRect{this, Label::ScrollRect};
    CachedControl<platform::ui::RectTransform> m_content{this, Label::Content};
    CachedControl<platform::ui::Text> m_textSmall{this, Label::TextSmall};
    CachedControl<platform::ui::Text> m_textMedium{this, Label::TextMedium};
    CachedControl<platform::ui::Text> m_textLarge{this, Label::TextLarge};
};

// The scrolling text dialog as a child screen: a title, a body and a close
// button (touch, cancel key or back key); the opener learns of the closing
// through its end callback. Like the other dialogs it waits while another one
// holds the view; one whose layout is missing closes at once.
class ScrollDialogScreen : public DialogScreenBase {
public:
    ScrollDialogScreen(TextObjectPtr title, TextObjectPtr text, ScrollDialogView::TextSize textSize)
        : DialogScreenBase(ViewTypeOf<ScrollDialogView>()), m_title(std::move(title)), m_text(std::move(text)),
          m_textSize(textSize)
    {
    }
    void OnClick(ScrollDialogView::Label label, int index);
    const std::shared_ptr<ScrollDialogView>& View() const { return m_scrollDialogView; }

protected:
    void Start() override;
    void UpdateFirst() override;

private:
    std::shared_ptr<ScrollDialogView> m_scrollDialogView;
    TextObjectPtr m_title;
    TextObjectPtr m_text;
    ScrollDialogView::TextSize m_textSize;
};
