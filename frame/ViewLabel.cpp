/*
 * Turns the GB_VIEW_LABELS table into data that can be searched at run time, and converts between
 * enumeration types, type ids, names and label numbers. Enums builds the list on first use, and
 * the lookups scan it or one entry's members from the front, so the first match wins.
 */
#include "frame/ViewLabel.h"

#include <array>
#include <vector>

namespace Define {

namespace {

struct EnumInfo {
    std::string_view name;
    std::int32_t id;
    const std::type_info* type;
    std::vector<ViewLabel::Member> members;
};

const std::vector<EnumInfo>& Enums()
{
    // Built once and then constant, so the string views, spans and pointers handed out from it
    // stay valid for callers to keep while the program runs.
    static const std::vector<EnumInfo> enums = [] {
        std::vector<EnumInfo> list;
#define GB_VL_E(Enum, Id) list.push_back(EnumInfo{#Enum, Id, &typeid(ViewLabel::Enum), {
#define GB_VL_L(Name, Value) ViewLabel::Member{#Name, Value},
// Closes the member list, the EnumInfo and the push_back call that GB_VL_E opened.
#define GB_VL_END }});
        GB_VIEW_LABELS(GB_VL_E, GB_VL_L, GB_VL_END)
#undef GB_VL_E
#undef GB_VL_L
#undef GB_VL_END
        return list;
    }();
    return enums;
}

const EnumInfo* ById(std::int32_t hash)
{
    for (const EnumInfo& e : Enums())
        if (e.id == hash) return &e;
    return nullptr;
}

}  // namespace

std::int32_t ViewLabel::ToHash(const std::type_info& type)
{
    for (const EnumInfo& e : Enums())
        if (*e.type == type) return e.id;
    return 0;
}

const std::type_info* ViewLabel::ToType(std::int32_t hash)
{
    const EnumInfo* e = ById(hash);
    return e ? e->type : nullptr;
}

std::string_view ViewLabel::EnumName(std::int32_t hash)
{
    const EnumInfo* e = ById(hash);
    return e ? e->name : std::string_view{};
}

std::int32_t ViewLabel::FindEnum(std::string_view name)
{
    for (const EnumInfo& e : Enums())
        if (e.name == name) return e.id;
    return 0;
}

std::span<const ViewLabel::Member> ViewLabel::Members(std::int32_t hash)
{
    const EnumInfo* e = ById(hash);
    return e ? std::span<const Member>(e->members) : std::span<const Member>{};
}

std::optional<std::int32_t> ViewLabel::FindMember(std::int32_t hash, std::string_view name)
{
    // An unknown hash gives an empty span, so the loop is skipped and the result is the same as
    // for an unknown name.
    for (const Member& m : Members(hash))
        if (m.name == name) return m.label;
    return std::nullopt;
}

std::string_view ViewLabel::MemberName(std::int32_t hash, std::int32_t label)
{
    for (const Member& m : Members(hash))
        if (m.label == label) return m.name;
    return {};
}

std::span<const std::int32_t> ViewLabel::TypeIds()
{
    static const std::vector<std::int32_t> ids = [] {
        std::vector<std::int32_t> v;
        for (const EnumInfo& e : Enums()) v.push_back(e.id);
        return v;
    }();
    return ids;
}

}  // namespace Define
