#pragma once

#include <memory>
#include <vector>

#include "frame/GameScreenBase.h"

class TapEffectView;

// The first screen of every run; it stays open for the whole run. It owns what
// all menus share: the fade and tap-effect views, a reference to the menu
// message table, and the views later screens use, bound in the background so
// that they are loaded when needed. It shows a tap effect wherever the user
// touches the screen.
class CommonScreen : public GameScreenBase {
public:
    // The views bound in the background, in this order: the frame's shared
    // views, then those the application adds (views of higher folders, such
    // as the option menu's, which the frame cannot name).
    static const std::vector<ViewType>& AsyncViewList();
    // Adds a view to the end of that list (once); for the next common screen.
    static void AddAsyncView(ViewType viewType);

    const std::shared_ptr<TapEffectView>& GetTapEffectView() const { return m_tapEffectView; }

protected:
    std::vector<ViewType> GetBindViewList() override;
    void Load() override;
    bool LoadWait() override;
    void Start() override;
    void Update() override;
    void Release() override;

private:
    static std::vector<ViewType>& List();

    std::shared_ptr<TapEffectView> m_tapEffectView;
};
