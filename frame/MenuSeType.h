#pragma once

#include <cstdint>

#include "frame/ViewLabel.h"

// The four menu sound effects. Each value is the label of its template in the
// "MenuSound" layout, so the value itself addresses the player
// (MenuSoundView::SeType).
enum class MenuSeType : std::int32_t {
    Cancel = static_cast<std::int32_t>(Define::ViewLabel::MenuSound::SeCancel),
    Cursor = static_cast<std::int32_t>(Define::ViewLabel::MenuSound::SeCursor),
    Decision = static_cast<std::int32_t>(Define::ViewLabel::MenuSound::SeDecision),
    DecisionTitle = static_cast<std::int32_t>(Define::ViewLabel::MenuSound::SeDecisionTitle),
};

static_assert(static_cast<std::int32_t>(MenuSeType::Cancel) == -383156857);
static_assert(static_cast<std::int32_t>(MenuSeType::Cursor) == 361108500);
static_assert(static_cast<std::int32_t>(MenuSeType::Decision) == -1584224833);
static_assert(static_cast<std::int32_t>(MenuSeType::DecisionTitle) == -1696262388);
