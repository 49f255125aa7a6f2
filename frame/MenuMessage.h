#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "frame/MenuMessageLabels.h"  // made by the build from assets/Message/MenuMessages.tsv
#include "platform/Serialization.h"

// The menu messages: every text of the menus is addressed by a fixed 32-bit
// label, the same number the message tables and the layouts carry. The
// labels, their numbers and both languages' texts live in one source file,
// assets/Message/MenuMessages.tsv; the build makes the list below and the two
// tables from it.
class MenuMessage {
public:
#define GB_MENU_MESSAGE_ENUM(Name, Value) Name = Value,
    enum class Label : std::int32_t { GB_MENU_MESSAGE_LABELS(GB_MENU_MESSAGE_ENUM) };
#undef GB_MENU_MESSAGE_ENUM

    struct Member {
        std::string_view name;
        Label label;
    };

    // Every label, in declaration order.
    static std::span<const Member> Labels();
    // The name of a label; empty for a number that is no label.
    static std::string_view Name(Label label);
    static std::optional<Label> Find(std::string_view name);
};

// Layouts name labels by member name (or number).
#define GB_MENU_MESSAGE_NAME(Name, Value) {#Name, MenuMessage::Label::Name},
GB_ENUM_NAMES(MenuMessage::Label, GB_MENU_MESSAGE_LABELS(GB_MENU_MESSAGE_NAME));
#undef GB_MENU_MESSAGE_NAME
