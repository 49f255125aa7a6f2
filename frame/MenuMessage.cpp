/*
 * Builds a compile-time table of names and labels from the generated label list and answers
 * lookups in both directions by scanning it from the start.
 */
#include "frame/MenuMessage.h"

namespace {

#define GB_MENU_MESSAGE_MEMBER(Name, Value) MenuMessage::Member{#Name, MenuMessage::Label::Name},
constexpr MenuMessage::Member kLabels[] = {GB_MENU_MESSAGE_LABELS(GB_MENU_MESSAGE_MEMBER)};
#undef GB_MENU_MESSAGE_MEMBER

}  // namespace

std::span<const MenuMessage::Member> MenuMessage::Labels() { return kLabels; }

std::string_view MenuMessage::Name(Label label)
{
    for (const Member& m : kLabels)
        if (m.label == label) return m.name;
    // Reached for a number outside the list, which a cast can produce.
    return {};
}

std::optional<MenuMessage::Label> MenuMessage::Find(std::string_view name)
{
    for (const Member& m : kLabels)
        if (m.name == name) return m.label;
    return std::nullopt;
}
