#pragma once

#include <string>

#include "menus/TextAssetDialogScreen.h"

// The credits in the saved menu language, in the scrolling text dialog
// (several text blocks); its in-animation starts one frame after the start.
class CreditScreen : public TextAssetDialogScreen {
public:
    static constexpr const char* JapaneseAddress = "Credit/Credit_iOS_Android_J";
    static constexpr const char* EnglishAddress = "Credit/Credit_iOS_Android_E";

    CreditScreen() : TextAssetDialogScreen(MenuMessage::Label::CREDIT_TITLE, ScrollDialogView::TextSize::Medium) {}

    int Wait() const { return m_wait; }

protected:
    std::string Address() const override;
    void Start() override;
    bool StartWait() override;

private:
    int m_wait = 0;
};
