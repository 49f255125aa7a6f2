#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/Delegate.h"
#include "frame/TextObject.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

class DescriptionView;
class GameScreenBase;

// One help-line request: its text, whether the line is shown and the canvas
// sorting order while it is on top. It closes by itself when the screen it
// is bound to is released.
class DescriptionSetTextWork : public std::enable_shared_from_this<DescriptionSetTextWork> {
public:
    // Use DescriptionView::Open.
    DescriptionSetTextWork(DescriptionView* view, GameScreenBase* bindScreen, TextObjectPtr firstText, int sortOrder);
    ~DescriptionSetTextWork();

    // Store the value and, while the request is open, redraw it (drawn only
    // when on top).
    void SetText(TextObjectPtr text);
    void SetVisible(bool visible);
    void SetSortOrder(int sortOrder);
    // Takes the request off the view and off its screen's release; again:
    // nothing.
    void Close();

    bool IsOpen() const { return view != nullptr; }

    DescriptionView* view;
    GameScreenBase* bindScreen;
    TextObjectPtr text;
    bool visible = true;
    int sortOrder = 0;

private:
    friend class DescriptionView;
    void Bind();  // registers the release event (needs the shared owner)
    void Unbind();

    std::weak_ptr<GameScreenBase*> m_screenToken;
    Delegate<void()> m_releaseEvent;
};

// The help line: one line of text for whichever screen asked last. Only the
// newest open request is drawn; closing it brings back the one below.
class DescriptionView : public ViewBase {
public:
    using SetTextWork = DescriptionSetTextWork;

    ~DescriptionView() override;

    std::string ResourceName() const override { return "UI/Description"; }
    void LoadEnd() override;
    void Dispose() override;
    void OnChangeLanguage(SystemSave::Language language) override;

    // A request bound to `bindScreen` (required), with `firstText` or an empty
    // text, put on top and drawn.
    std::shared_ptr<SetTextWork> Open(GameScreenBase* bindScreen, TextObjectPtr firstText = nullptr);
    std::shared_ptr<SetTextWork> GetCurrentWork() const;
    void Close(SetTextWork* work);
    // Redraws `work` when it is on top: each text only when it changed
    // (restarting its marquee), the sorting order, shown or hidden.
    void UpdateWork(SetTextWork* work);
    int DefaultSortOrder() const { return m_defaultSortOrder; }
    int OpenCount() const { return static_cast<int>(m_setTextWork.size()); }

    platform::ui::Text* GetText(SystemManager::ScreenOrientation orientation) { return m_text.Get(orientation); }
    platform::ui::Text* GetText() { return m_text.Get(); }
    const std::vector<platform::ui::Text*>& Text() { return m_text.All(); }
    platform::ui::Canvas* GetCanvas(SystemManager::ScreenOrientation orientation) { return m_canvas.Get(orientation); }
    platform::ui::Canvas* GetCanvas() { return m_canvas.Get(); }
    const std::vector<platform::ui::Canvas*>& Canvas() { return m_canvas.All(); }

private:
    std::vector<std::shared_ptr<SetTextWork>> m_setTextWork;
    int m_defaultSortOrder = 0;
    CachedControl<platform::ui::Text> m_text{this, Define::ViewLabel::Description::Text};
    CachedControl<platform::ui::Canvas> m_canvas{this, Define::ViewLabel::Description::Canvas};
};
