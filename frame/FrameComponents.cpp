// The frame's component kinds that layouts may name.
#include <mutex>

#include "frame/BindMenuMessage.h"
#include "frame/CanvasMatching.h"
#include "frame/ScrollText.h"
#include "frame/ViewBase.h"
#include "frame/ViewComponentCollection.h"
#include "input/InputComponents.h"

void RegisterFrameComponents()
{
    static std::once_flag once;
    // The frame's own layouts hold the input layer's glyph widgets too (the
    // dialog's buttons), so a run of the frame alone has them as well.
    RegisterInputComponents();
    std::call_once(once, [] {
        platform::ComponentRegistry::Register<ViewComponentCollection>("ViewComponentCollection");
        platform::ComponentRegistry::Register<ViewComponentCollectionDontCSOutput>("ViewComponentCollectionDontCSOutput");
        platform::ComponentRegistry::Register<AutoMatchWidthOrHeight>("AutoMatchWidthOrHeight");
        platform::ComponentRegistry::Register<SpriteList>("SpriteList");
        platform::ComponentRegistry::Register<ViewBase::OnSelectComponent>("OnSelectComponent");
        platform::ComponentRegistry::Register<BindMenuMessage>("BindMenuMessage");
        platform::ComponentRegistry::Register<ScrollText>("ScrollText");
    });
}
