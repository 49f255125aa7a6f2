#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "frame/SystemManager.h"
#include "frame/ViewBase.h"
#include "input/InputState.h"

// The registry of views: one view object per view type, created at the first
// bind and disposed at the last unbind. It also hands a frame's menu input to
// the views of the active input layer, and orientation and language changes
// to every view it holds. Handlers may bind and unbind types that already
// have an entry; a type bound for the first time during a walk is not
// visited by that walk.
class ViewManager {
public:
    struct ViewWork {
        std::shared_ptr<ViewBase> view;
        int refCount = 0;
    };

    static void Create();
    // Disposes every view it holds, whatever its counts, and goes.
    static void Release();
    static bool IsCreated() { return s_instance != nullptr; }

    // Whether the type was ever bound (entries are never removed).
    static bool IsExist(ViewType viewType);
    static std::shared_ptr<ViewBase> Bind(ViewType viewType);
    template <class T>
    static std::shared_ptr<T> Bind()
    {
        return std::dynamic_pointer_cast<T>(Bind(ViewTypeOf<T>()));
    }
    static void Unbind(ViewType viewType);
    template <class T>
    static void Unbind()
    {
        Unbind(ViewTypeOf<T>());
    }
    static void Unbind(const std::shared_ptr<ViewBase>& view);
    // The bind count of a type (0 when never bound).
    static int BindCount(ViewType viewType);

    static int InputLayer() { return s_inputLayer; }
    static void SetInputLayer(int layer) { s_inputLayer = layer; }

    // Every view whose input layer is the active one, in the order of first
    // bind, gets the flags with the selected control.
    static void OnInput(platform::ui::Selectable* selectable, const InputState& inputState);
    // The same with the control selected in the UI toolkit now.
    static void DeliverInput(const InputState& inputState);

    static void ChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation);
    static void ChangeLanguage();

private:
    ViewWork* Find(ViewType viewType);
    ViewType TypeOf(const ViewBase& view);

    static inline std::unique_ptr<ViewManager> s_instance;
    static inline int s_inputLayer = 0;
    std::vector<std::pair<ViewType, ViewWork>> m_views;  // in order of first bind
};
