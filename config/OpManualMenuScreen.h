#pragma once

#include <memory>

#include "config/ConfigMenuScreen.h"
#include "config/OpManualMenuView.h"

// The key guide: a full-screen page that tells a keyboard or game pad user
// which key does what in the menus, on a keyboard and a controller tab.
// Always opens on the keyboard tab; the back key or the back button closes
// it. A full-screen menu (fades in and out).
class OpManualMenuScreen : public ConfigMenuScreen<OpManualMenuScreen, OpManualMenuView> {
public:
    using Label = OpManualMenuView::Label;

    OpManualMenuScreen() = default;

    // The view's listener.
    void OnClick(Label label, int index);

    const std::shared_ptr<OpManualMenuView>& View() const { return m_opManualMenuView; }

protected:
    void Start() override;

private:
    std::shared_ptr<OpManualMenuView> m_opManualMenuView;
};
