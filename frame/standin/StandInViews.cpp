#include "frame/standin/StandInViews.h"

void ScreenFill::OnRender(platform::Renderer& renderer)
{
    renderer.FillRect({0, 0, static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())}, color);
}

void FadeView::LoadEnd()
{
    RootObject()->AddComponent<ScreenFill>();
}
