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
    std::vector<platform::Animation*> GetAnimation() override;
    platform::Animation* GetNowAnimation() override;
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

    // Controls.
    platform::ui::Text* GetTitleText(SystemManager::ScreenOrientation orientation);
    platform::ui::Button* GetCloseButton(SystemManager::ScreenOrientation orientation);
    platform::ui::ScrollRect* GetScrollRect(SystemManager::ScreenOrientation orientation);
    platform::ui::ScrollRect* GetScrollRect();
    platform::ui::RectTransform* GetContent(SystemManager::ScreenOrientation orientation);
    platform::ui::Text* GetTextSmall(SystemManager::ScreenOrientation orientation);
    std::vector<platform::ui::Text*> GetTextMedium(SystemManager::ScreenOrientation orientation);
    platform::ui::Text* GetTextLarge(SystemManager::ScreenOrientation orientation);
    platform::Animation* GetInOutAnimation(SystemManager::ScreenOrientation orientation);

private:
    bool Update();
    void UpdateContent();
    void UpdateContent(const std::vector<platform::Ref<platform::ui::Text>>& texts, platform::ui::RectTransform* content);
    static SystemManager::ScreenOrientation NowOrientation();

    TextSize m_textSize = TextSize::_Count;
    std::vector<platform::Ref<platform::ui::Text>> m_textListL, m_textListP;
    std::vector<std::string> m_textList;
    std::vector<int> m_lineCount;
    DialogListeners<Label> m_onClickListener;
    platform::Ref<platform::ui::Text> m_titleL, m_titleP, m_smallL, m_smallP, m_largeL, m_largeP;
    platform::Ref<platform::ui::Button> m_closeL, m_closeP;
    platform::Ref<platform::ui::ScrollRect> m_scrollL, m_scrollP;
    platform::Ref<platform::ui::RectTransform> m_contentL, m_contentP;
    platform::Ref<platform::Animation> m_animL, m_animP;
};

// The scrolling text dialog as a child screen: a title, a body and a close
// button (touch, cancel key or back key); the opener learns of the closing
// through its end callback. Like the other dialogs it waits while another one
// holds the view.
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
