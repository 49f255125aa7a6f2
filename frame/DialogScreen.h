#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/DialogView.h"
#include "frame/DialogScreenBase.h"

// The modal dialog every screen uses to ask or tell the user something: a
// child screen (or one standing alone) over the shared dialog view. It plays
// its in-animation, waits for a button (touch or key), plays the button's
// animation and its out-animation, closes, and only then hands the chosen
// button to the caller's callback.
//
// One dialog at a time uses the view (see DialogScreenBase); one that dies
// without its end phase (its parent went) answers None. One whose layout is
// missing closes at once with Negative where it has that button (YesNo,
// DecideCancel), Positive for Ok, and for Custom the first button the back key
// presses (glyph B) or whose id is Negative or BackButton, else the id of its
// only button, else None.
class DialogScreen : public DialogScreenBase {
public:
    using Callback = std::function<void(DialogButtonId)>;

    explicit DialogScreen(std::shared_ptr<DialogParam> param)
        : DialogScreenBase(ViewTypeOf<DialogView>()), m_param(std::move(param))
    {
    }

    // Opens a dialog as a child of `parent` (none: standing alone). An empty
    // title gives the layout without a title. `callback` (may be empty) runs
    // once, after the dialog's release, with the chosen button.
    static void CreateDialog(GameScreenBase* parent, const std::string& titleText, const std::string& text,
                             DialogButtonSet buttonSet, Callback callback);
    static void CreateDialog(GameScreenBase* parent, const std::string& titleText, const std::string& text,
                             DialogButtonSet buttonSet, std::optional<std::vector<DialogButton>> customButtons,
                             Callback callback);
    // The Custom set with these buttons.
    static void CreateDialog(GameScreenBase* parent, const std::string& titleText, const std::string& text,
                             std::vector<DialogButton> customButtons, Callback callback);

    // A button was chosen (touch or key).
    void OnClick(DialogButtonId buttonId);

    const DialogParam& Param() const { return *m_param; }
    // What a dialog of this request answers when its layout is missing.
    static DialogButtonId AnswerWithoutLayout(const DialogParam& param);
    const std::shared_ptr<DialogView>& View() const { return m_dialogView; }

protected:
    void Start() override;
    void UpdateFirst() override;
    void AnswerWithoutLayout() override;

private:
    std::shared_ptr<DialogParam> m_param;
    std::shared_ptr<DialogView> m_dialogView;
};
