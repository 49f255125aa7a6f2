#pragma once

#include "platform/Serialization.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {

// A surface the toolkit draws: everything below it, in tree order. A canvas
// with no canvas above it is a root canvas, laid over the whole screen; root
// canvases (and nested ones that override sorting) are drawn in the order of
// their sorting order, the lowest first, and the last drawn is hit first by
// pointers. A disabled canvas draws nothing and takes no pointer.
class Canvas : public SerializedComponent {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Used when the object has no canvas scaler.
    float scaleFactor = 1.0f;

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Drawn as a canvas of its own (root, or nested with overrideSorting).
    bool IsSorted() const { return IsRootCanvas() || overrideSorting; }
    // The scaler's factor when there is one (enabled), else scaleFactor; a
    // nested canvas answers its root's.
    float ScaleFactor() const;

    void Serialize(Archive& archive) override;

protected:
    void Awake() override;
};

// Scales a root canvas with the screen. ConstantPixelSize uses scaleFactor;
// ScaleWithScreenSize compares the screen with a reference resolution and
// follows its width (match 0), its height (match 1) or a mix between (on a
// logarithmic scale).
class CanvasScaler : public SerializedComponent {
public:
    enum class ScaleMode : std::int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode : std::int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;

    // The factor for a screen of that size; 1 when the screen or the
    // reference resolution has no area.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    void Serialize(Archive& archive) override;
};

// Fades and gates everything below it: alpha multiplies the drawn colours,
// interactable false makes the controls below not interactable, and
// blocksRaycasts false lets pointers pass. Groups combine with the groups
// above unless ignoreParentGroups.
class CanvasGroup : public SerializedComponent {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Serialize(Archive& archive) override;
};

// The combined effect of the enabled groups on an object and its ancestors.
float GroupAlpha(const GameObject* object);
bool GroupsAllowInteraction(const GameObject* object);
bool GroupsBlockRaycasts(const GameObject* object);

}  // namespace platform::ui

GB_ENUM_NAMES(platform::ui::CanvasScaler::ScaleMode, {"ConstantPixelSize", platform::ui::CanvasScaler::ScaleMode::ConstantPixelSize},
              {"ScaleWithScreenSize", platform::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize});
GB_ENUM_NAMES(platform::ui::CanvasScaler::ScreenMatchMode,
              {"MatchWidthOrHeight", platform::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
              {"Expand", platform::ui::CanvasScaler::ScreenMatchMode::Expand},
              {"Shrink", platform::ui::CanvasScaler::ScreenMatchMode::Shrink});
