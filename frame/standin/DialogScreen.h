#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frame/GameScreenBase.h"

// Which buttons the modal dialog shows.
enum class DialogButtonSet : std::int32_t { Ok = 0, YesNo = 1, DecideCancel = 2, Custom = 3 };

// The button the dialog reports to its caller.
enum class DialogButtonId : std::int32_t {
    None = 0,
    Positive = 1,
    Negative = 2,
    BackButton = 100,
    Custom0 = 1000,
    Custom1 = 1001,
};

// One dialog's request and result.
struct DialogParam {
    std::string mainText;
    DialogButtonSet buttonSet = DialogButtonSet::Ok;
    std::string titleText;
    DialogButtonId selectButtonId = DialogButtonId::None;
};

// Stand-in for the modal dialog until it is built: a screen without a view
// that stays open until a button is chosen through OnClick; it then closes,
// and the caller's callback gets the chosen button once the dialog is gone.
class DialogScreen : public GameScreenBase {
public:
    using Callback = std::function<void(DialogButtonId)>;

    explicit DialogScreen(std::shared_ptr<DialogParam> param) : m_param(std::move(param)) {}

    // Opens a dialog as a child of `parent`, or standing alone without one.
    // `callback` (may be empty) runs exactly once, after the dialog's release.
    static void CreateDialog(GameScreenBase* parent, const std::string& titleText, const std::string& text,
                             DialogButtonSet buttonSet, Callback callback);

    // The user chose a button; a dialog that is already closing ignores it.
    void OnClick(DialogButtonId buttonId);

    const DialogParam& Param() const { return *m_param; }

private:
    std::shared_ptr<DialogParam> m_param;
};
