#pragma once

#include <string>

#include "menus/TextAssetDialogScreen.h"

// The licence notices in the scrolling text dialog (one text block).
class LicenseScreen : public TextAssetDialogScreen {
public:
    static constexpr const char* LicenseAddress = "Credit/License";

    LicenseScreen() : TextAssetDialogScreen(MenuMessage::Label::LICENSE_TITLE, ScrollDialogView::TextSize::Small) {}

protected:
    std::string Address() const override { return LicenseAddress; }
    void Start() override;
    bool StartWait() override { return AnimWait(); }
};
