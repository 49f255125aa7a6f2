#pragma once

#include <memory>
#include <vector>

#include "config/OpManualMenuView.h"
#include "frame/GameScreenBase.h"

class DescriptionSetTextWork;
class FadeView;

// The key guide: a full-screen page that tells a keyboard or game pad user
// which key does what in the menus, on a keyboard and a controller tab.
// Always opens on the keyboard tab; the back key or the back button closes
// it. A full-screen menu (fades in and out).
class OpManualMenuScreen : public GameScreenBase {
public:
    using Label = OpManualMenuView::Label;

    OpManualMenuScreen() = default;

    // The view's listener.
    void OnClick(Label label, int index);

    const std::shared_ptr<OpManualMenuView>& View() const { return m_opManualMenuView; }

protected:
    std::vector<ViewType> GetBindViewList() override;
    void Start() override;
    bool StartWait() override;
    void UpdateFirst() override;
    void End() override;
    bool EndWait() override;
    void Release() override {}

private:
    std::shared_ptr<FadeView> m_fadeView;
    std::shared_ptr<OpManualMenuView> m_opManualMenuView;
    std::shared_ptr<DescriptionSetTextWork> m_descriptionWork;
};
