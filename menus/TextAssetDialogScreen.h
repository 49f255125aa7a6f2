#pragma once

#include <memory>
#include <string>

#include "frame/DialogScreenBase.h"
#include "frame/MenuMessage.h"
#include "frame/ResourceManager.h"
#include "frame/ScrollDialog.h"
#include "platform/assets/AssetLoader.h"

// What the credits and the licence screens share: a long text asset loaded
// in the load step (the screen starts once it has arrived) and shown in the
// shared scrolling text dialog under a fixed title, with one line feed before
// and after it. Like the frame's dialogs the screen claims the dialog view
// (a second one waits), closes on the close button, the cancel or the back
// key after the button's animation, and lets the view go at its release,
// when the asset handle is released with the load list.
//
// A text that does not load is reported on stderr; the dialog then shows its
// title over an empty body and closes as usual. The waits on the in- and
// out-animations end after MaxAnimWait seconds, so a clip that loops or
// never ends cannot hold the screen.
class TextAssetDialogScreen : public DialogScreenBase {
public:
    static constexpr float MaxAnimWait = 3.0f;

    void OnClick(ScrollDialogView::Label label, int index);

    const std::shared_ptr<ScrollDialogView>& View() const { return m_scrollDialogView; }
    // The address asked for in the load step (empty before it).
    const std::string& TextAddress() const { return m_address; }
    // The body as shown: "\n" + the asset's text + "\n" (empty when the text did not load).
    const std::string& Body() const { return m_body; }

protected:
    TextAssetDialogScreen(MenuMessage::Label title, ScrollDialogView::TextSize textSize)
        : DialogScreenBase(ViewTypeOf<ScrollDialogView>()), m_title(title), m_textSize(textSize)
    {
    }

    // The address of the text, chosen when the screen loads.
    virtual std::string Address() const = 0;

    void Load() override;
    void Start() override;
    void UpdateFirst() override;
    void End() override;
    bool EndWait() override;

    // Starts the in-animation and the time its wait may take.
    void PlayInAnim();
    // True while the animation plays, for at most MaxAnimWait seconds.
    bool AnimWait();

    std::shared_ptr<ScrollDialogView> m_scrollDialogView;

private:
    MenuMessage::Label m_title;
    ScrollDialogView::TextSize m_textSize;
    std::string m_address;
    std::string m_body;
    std::shared_ptr<ResourceHandle<std::shared_ptr<platform::TextAsset>>> m_textRes;
    float m_animTime = 0;
};
