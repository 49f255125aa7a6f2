#pragma once

#include <optional>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {

class Canvas;
class Graphic;

// Makes sure the engine draws the canvases after its render notices.
void EnsureUiRenderPass(Engine& engine);

// The canvases drawn on their own (root canvases and nested ones that
// override sorting) that are active and enabled, in drawing order: by
// sorting order, then tree order.
std::vector<Canvas*> SortedCanvases(Engine& engine);

// One graphic as the canvas draws it: its transform, alpha and clip.
struct DrawnGraphic {
    Graphic* graphic = nullptr;
    Affine toWorld;
    float alpha = 1.0f;
    std::optional<Rect> clip;
    bool visible = true;  // false for a mask's hidden graphic (it still takes pointers)
};
// The graphics of a canvas in drawing order (masks clip; inactive objects,
// disabled components and canvases drawn on their own are left out).
std::vector<DrawnGraphic> CanvasGraphics(Canvas& canvas);

// Lays out every active canvas (size fitters and layout groups, from the
// top down); DrawCanvases then draws them (unless the renderer draws
// nothing).
void RunLayout(Engine& engine);
void DrawCanvases(Engine& engine, Renderer& renderer);

}  // namespace platform::ui
