/*
 * Fills and scrolls a text dialog that exists in a landscape and a portrait layout, both kept up
 * to date together. SetText splits the body into blocks and stores them in lists that share one
 * index; UpdateContent positions the blocks and sizes the content, and Update repeats that so
 * blocks follow the scroll position. ScrollDialogScreen fills the view and starts its opening
 * animation in Start, connects input in UpdateFirst, and closes through OnClick, which both the
 * close button and the cancel input reach.
 */
#include "frame/ScrollDialog.h"

#include <algorithm>
#include <cmath>

#include "input/GameInputManager.h"

using O = SystemManager::ScreenOrientation;
using platform::ui::RectTransform;
using platform::ui::Text;

namespace {

constexpr int L(ScrollDialogView::Label label) { return static_cast<int>(label); }
constexpr O kOrientations[] = {O::Landscape, O::Portrait};

// The tolerance is a millionth of the larger magnitude: 1000 and 1000.0005 count as equal
// (tolerance 0.001), 0 and 0.001 do not. The tiny floor is needed because the comparison is
// strict, and two zeros would otherwise differ.
bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}

void SetHeight(RectTransform* rect, float height)
{
    if (rect) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

}  // namespace

// ---- controls ---------------------------------------------------------------------------

// ---- text ------------------------------------------------------------------------------------

int ScrollDialogView::LineCount(const std::string& str)
{
    // Counts line feeds plus one, so an empty string is one line and "a\nb\n" is three, matching
    // the split in SetText.
    return 1 + static_cast<int>(std::count(str.begin(), str.end(), '\n'));
}

// Measures the given string at the control's width, not the text the control is showing, so
// UpdateContent can use sample strings.
float ScrollDialogView::GetTextHeight(const Text* text, const std::string& str)
{
    if (!text) return 0;
    const RectTransform* rect = text->GetRectTransform();
    return text->GetPreferredHeight(str, rect ? rect->sizeDelta.x : 0.0f);
}

void ScrollDialogView::LoadEnd()
{
    AddUpdateFunc([this] { return Update(); });
    for (O o : kOrientations) SetHeight(GetContent(o), PlaceholderContentHeight);
}

void ScrollDialogView::SetText(MenuMessage::Label title, const std::string& text, TextSize textSize)
{
    SetText(std::make_shared<MenuMessageTextObject>(title), std::make_shared<StringTextObject>(text), textSize);
}

void ScrollDialogView::SetText(const TextObjectPtr& title, const TextObjectPtr& text, TextSize textSize)
{
    const std::string titleText = title ? title->GetText() : std::string();
    const std::string body = text ? text->GetText() : std::string();
    for (O o : kOrientations)
        if (Text* t = GetTitleText(o)) t->text = titleText;
    // Controls of every size are switched off, since an earlier call may have used another size;
    // UpdateContent turns on the ones needed.
    for (auto* controls : {&m_textSmall, &m_textMedium, &m_textLarge})
        for (Text* t : controls->All()) t->GetGameObject()->SetActive(false);
    // The four lists are cleared and filled together: entry j of each describes the same block,
    // and UpdateContent indexes the texts and line counts by the position of the control.
    m_textListL.clear();
    m_textListP.clear();
    m_textList.clear();
    m_lineCount.clear();
    if (textSize == TextSize::Small || textSize == TextSize::Large) {
        const bool small = textSize == TextSize::Small;
        m_textListL.emplace_back(small ? GetTextSmall(O::Landscape) : GetTextLarge(O::Landscape));
        m_textListP.emplace_back(small ? GetTextSmall(O::Portrait) : GetTextLarge(O::Portrait));
        m_textList.push_back(body);
        m_lineCount.push_back(LineCount(body));
    } else if (textSize == TextSize::Medium) {
        const std::vector<Text*>& blocksL = GetTextMedium(O::Landscape);
        const std::vector<Text*>& blocksP = GetTextMedium(O::Portrait);
        // The landscape layout decides the number of blocks. A portrait layout with fewer gets
        // null entries, which keeps the indexes aligned.
        const std::size_t n = blocksL.size();
        // Every line feed ends a line (empty lines stay); line i goes to block i * n / count.
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Adds the last piece before leaving, so there is always at least one line and the
        // division below never meets zero.
        for (;;) {
            const std::size_t at = body.find('\n', start);
            lines.push_back(body.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) break;
            start = at + 1;
        }
        std::vector<std::string> blocks(n);
        std::vector<int> counts(n, 0);
        for (std::size_t i = 0; i < lines.size() && n > 0; ++i) {
            // Spreads the lines evenly and in order: 5 lines over 3 blocks go to blocks 0, 0, 1,
            // 1, 2. With fewer lines than blocks some stay empty: 2 lines over 3 blocks use 0 and
            // 1.
            const std::size_t j = i * n / lines.size();
            if (counts[j] > 0) blocks[j] += '\n';
            blocks[j] += lines[i];
            ++counts[j];
        }
        for (std::size_t j = 0; j < n; ++j) {
            m_textListL.emplace_back(blocksL[j]);
            m_textListP.emplace_back(j < blocksP.size() ? blocksP[j] : nullptr);
            m_textList.push_back(blocks[j]);
            m_lineCount.push_back(counts[j]);
        }
    }
    // Must be set before UpdateContent, which chooses its layout by it.
    m_textSize = textSize;
    UpdateContent();
}

void ScrollDialogView::UpdateContent()
{
    UpdateContent(m_textListL, GetContent(O::Landscape));
    UpdateContent(m_textListP, GetContent(O::Portrait));
}

void ScrollDialogView::UpdateContent(const std::vector<platform::Ref<Text>>& texts, RectTransform* content)
{
    // Before the first SetText there are no blocks, and the content keeps its placeholder height.
    if (!content || texts.empty()) return;
    if (m_textSize == TextSize::Medium) {
        const auto* scroll = platform::ui::GetComponentInParent<platform::ui::ScrollRect>(content->GetGameObject());
        const RectTransform* scrollRect = scroll ? platform::ui::RectOf(scroll) : nullptr;
        const float viewport = scrollRect ? scrollRect->sizeDelta.y : DefaultViewportHeight;
        const Text* first = texts[0].Get();
        // Line height and spacing come from sample text: if "A" is 20 high and "A\nA" is 44, the
        // gap is 4.
        const float line = GetTextHeight(first, "A");
        const float gap = texts.size() >= 2 ? GetTextHeight(first, "A\nA") - 2 * line : 0.0f;
        const float offset = content->anchoredPosition.y;
        float y = 0;
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const int lines = m_lineCount[j];
            // With a line of 20 and a gap of 4, three lines take 68. An empty block gets -4, which
            // cancels the gap added beside it, so it takes up no room in the total.
            const float height = line * static_cast<float>(lines) + gap * static_cast<float>(lines - 1);
            if (Text* t = texts[j].Get()) {
                // Keeps a block on while any part of it overlaps the viewport. With a viewport of
                // 600 and an offset of 500, a block at 400 of height 300 spans -100 to 200 and
                // shows; one at 1200 starts at 700 and is switched off. Its height still counts in
                // y, so the content's length does not depend on what is visible.
                if (y - offset < viewport && y - offset + height > 0) {
                    t->text = m_textList[j];
                    // Blocks are stacked downwards, hence the negative y.
                    if (RectTransform* r = t->GetRectTransform();
                        r && !(Approximately(r->anchoredPosition.x, 0) && Approximately(r->anchoredPosition.y, -y)))
                        r->anchoredPosition = {0, -y};
                    t->GetGameObject()->SetActive(true);
                } else {
                    t->GetGameObject()->SetActive(false);
                }
            }
            y += height;
            if (j + 1 < texts.size()) y += gap;
        }
        if (!Approximately(content->Size().y, y)) SetHeight(content, y);
        return;
    }
    Text* t = texts[0].Get();
    if (!t) return;
    // The text goes in before PreferredHeight is read below, because that height sizes the
    // content.
    t->text = m_textList[0];
    t->GetGameObject()->SetActive(true);
    if (RectTransform* r = t->GetRectTransform();
        r && !(Approximately(r->anchoredPosition.x, 0) && Approximately(r->anchoredPosition.y, 0)))
        r->anchoredPosition = {0, 0};
    SetHeight(content, t->PreferredHeight());
}

bool ScrollDialogView::Update()
{
    platform::GameObject* root = RootObject();
    if (!root || !root->IsActiveInHierarchy()) return false;
    // Runs before the animation check, so the blocks are laid out during the opening animation
    // while the scroll keys are still ignored.
    UpdateContent();
    if (IsPlayAnim()) return false;
    GameInputManager* input = GameInputManager::Instance();
    platform::ui::ScrollRect* scroll = GetScrollRect();
    if (!input || !scroll) return false;
    // The velocity is set again on each update while a key is held. Content y grows towards the
    // end of the text, so Down is positive; with both keys held, Down wins because it is assigned
    // last.
    if (input->GetKey(GameInputManager::Key::Up)) scroll->velocity.y = -KeyScrollSpeed;
    if (input->GetKey(GameInputManager::Key::Down)) scroll->velocity.y = KeyScrollSpeed;
    return false;
}

void ScrollDialogView::PlayInAnim()
{
    DialogViewBase::PlayInAnim();
    // Pins the text to its beginning while the animation plays, in both layouts. The base call
    // comes first because this function answers true as soon as IsPlayAnim is false.
    AddUpdateFunc([this] {
        if (!IsPlayAnim()) return true;
        if (platform::ui::ScrollRect* scroll = GetScrollRect()) scroll->SetVerticalNormalizedPosition(1);
        for (O o : kOrientations)
            if (RectTransform* c = GetContent(o)) c->anchoredPosition = {0, 0};
        return false;
    });
}

// ---- the close button -----------------------------------------------------------------------

void ScrollDialogView::SelectCloseButton(bool select, EndCallback endCallback)
{
    // Only selecting makes a sound; the reset with false in Start is silent.
    if (select) PlayMenuSe(MenuSeType::Cancel);
    PlayAnimator_SetBool(L(Label::CloseButton), -1, "Select", select, std::move(endCallback), 3.0f);
}

void ScrollDialogView::AddListener(OnClickListenerDelegate onClickListener)
{
    if (!m_onClickListener.Add(std::move(onClickListener))) return;  // the buttons report to the list already
    // Buttons of both orientations feed one list, so a listener sees the same label whichever
    // layout is used.
    for (O o : kOrientations)
        if (platform::ui::Button* b = GetCloseButton(o))
            b->onClick.AddListener([this] { m_onClickListener.Invoke(Label::CloseButton, 0); });
}

void ScrollDialogView::RemoveAllListeners()
{
    // The list and the buttons are cleared together. Handlers left on the buttons could be joined
    // by new ones at the next AddListener, and one click would then be reported twice.
    m_onClickListener.Clear();
    for (O o : kOrientations)
        if (platform::ui::Button* b = GetCloseButton(o)) b->onClick.RemoveAllListeners();
}

void ScrollDialogView::OnInput(int, int, const InputState& inputState)
{
    if (inputState.IsCancelOrBackButton()) m_onClickListener.Invoke(Label::CloseButton, 0);
}

// ---- the screen -------------------------------------------------------------------------------

void ScrollDialogScreen::Start()
{
    // Without a view the member stays null, and UpdateFirst and OnClick then do nothing.
    if (!TakeView()) return;
    m_scrollDialogView = GetView<ScrollDialogView>();
    if (!m_scrollDialogView) return;
    // Clears the selected state a previous close may have left. Text and animation state are set
    // before the view is activated, so it does not appear with old content.
    m_scrollDialogView->SelectCloseButton(false);
    m_scrollDialogView->SetText(m_title, m_text, m_textSize);
    m_scrollDialogView->ResetAnim();
    m_scrollDialogView->SetActive(true);
    m_scrollDialogView->PlayInAnim();
}

void ScrollDialogScreen::UpdateFirst()
{
    if (!m_scrollDialogView) return;
    m_scrollDialogView->SetInteractable(true);
    // Connected here and not in Start, so no click reaches OnClick before this step.
    m_scrollDialogView->AddListener([this](ScrollDialogView::Label label, int index) { OnClick(label, index); });
}

void ScrollDialogScreen::OnClick(ScrollDialogView::Label label, int)
{
    if (label != ScrollDialogView::Label::CloseButton || !m_scrollDialogView) return;
    // Interaction goes off before the button animation starts, so the buttons do not take further
    // clicks while it plays. The close itself is handed over as that animation's end callback.
    m_scrollDialogView->SetInteractable(false);
    m_scrollDialogView->SelectCloseButton(true, CloseCallback());
}
