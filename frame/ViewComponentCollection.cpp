/*
 * Finds a layout's controls by label, and answers the reverse question of which label a control
 * has. Reading turns names into numbers through Define::ViewLabel and sorts each list, which the
 * later binary searches depend on. A forward lookup runs from Get or GetCount through GetArray and
 * Search, which picks a list with GetListDatas and a position with SearchNear. Contains goes the
 * other way, through a map that it builds once and then keeps.
 */
#include "frame/ViewComponentCollection.h"

#include <algorithm>
#include <mutex>

#include "frame/ViewLabel.h"

using platform::Archive;
using platform::Json;
using platform::Object;

void ViewComponentCollection::ComponentListData::Serialize(Archive& ar)
{
    // The enumeration by name ("enum") or by type id; the label by member
    // name or number.
    if (ar.IsReading()) {
        if (const Json* e = ar.Find("enum")) {
            if (!e->is_string()) Archive::Fail(ar.Where() + ".enum", "expected the name of a label enumeration");
            enumTypeHash = Define::ViewLabel::FindEnum(e->get<std::string>());
            if (enumTypeHash == 0) Archive::Fail(ar.Where() + ".enum", "no label enumeration \"" + e->get<std::string>() + "\"");
        }
        // The type id has to be settled before the label is read, because a label name is looked
        // up inside its enumeration: NonSwitchOnly is 726373447 in GameMain but 1150227909 in
        // VPadEdit.
        ar.Field("enumTypeHash", enumTypeHash);
        if (const Json* l = ar.Find("label")) {
            if (l->is_string()) {
                const auto v = Define::ViewLabel::FindMember(enumTypeHash, l->get<std::string>());
                if (!v) Archive::Fail(ar.Where() + ".label", "no label \"" + l->get<std::string>() + "\" in that enumeration");
                label = *v;
            } else {
                ar.Read(*l, label, ar.Where() + ".label");
            }
        }
    } else {
        // Names are written where the label table knows them and numbers otherwise, so an unknown
        // id or label is still written. The two choices are separate: a known enumeration can go
        // with a numeric label.
        const std::string_view enumName = Define::ViewLabel::EnumName(enumTypeHash);
        if (!enumName.empty())
            ar.Put("enum", std::string(enumName));
        else
            ar.Put("enumTypeHash", enumTypeHash);
        const std::string_view member = Define::ViewLabel::MemberName(enumTypeHash, label);
        if (!member.empty())
            ar.Put("label", std::string(member));
        else
            ar.Put("label", label);
    }
    ar.Field("components", components);
}

namespace {
// Sorting brings equal labels next to each other, so comparing neighbours finds every duplicate:
// 5, -3, 5 becomes -3, 5, 5 and throws at i = 2.
void SortList(std::vector<ViewComponentCollection::ComponentListData>& list, const std::string& where)
{
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.label < b.label; });
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i].label == list[i - 1].label)
            throw platform::SerializationError(where + ": the label " + std::to_string(list[i].label) + " has two records");
}
}  // namespace

void ViewComponentCollection::ComponentCollection::Serialize(Archive& ar)
{
    ar.Field("shared", componentList);
    ar.Field("landscape", landscapeComponentList);
    ar.Field("portrait", portraitComponentList);
    if (ar.IsReading()) {
        // Lookups are binary searches: the records are kept in label order.
        SortList(componentList, ar.Where() + ".shared");
        SortList(landscapeComponentList, ar.Where() + ".landscape");
        SortList(portraitComponentList, ar.Where() + ".portrait");
    }
}

const std::vector<ViewComponentCollection::ComponentListData>* ViewComponentCollection::ComponentCollection::GetListDatas(
    Orientation orientation) const
{
    // One non-empty orientation list is enough to stop the fallback to the shared list. With only
    // landscape records, a Portrait lookup searches the empty portrait list and finds nothing.
    const bool two = !landscapeComponentList.empty() || !portraitComponentList.empty();
    switch (orientation) {
    case Orientation::Both: return &componentList;
    case Orientation::Landscape: return two ? &landscapeComponentList : &componentList;
    case Orientation::Portrait: return two ? &portraitComponentList : &componentList;
    }
    return nullptr;
}

int ViewComponentCollection::ComponentCollection::SearchNear(std::int32_t label, const std::vector<ComponentListData>* list)
{
    if (!list || list->empty()) return 0;
    const int length = static_cast<int>(list->size());
    // Records up to low are below the label and records from high on are not; -1 and length are
    // bounds that are never read. For the labels -5, 2, 9 and a search for 2, probe 1 sets high to
    // 1, probe 0 sets low to 0, and 1 is returned. A search for 10 returns 3, one past the end.
    int low = -1, high = length, span = length + 1;
    while (span > 1) {
        const int probe = low + span / 2;
        if ((*list)[static_cast<std::size_t>(probe)].label < label) {
            low = probe;
            span = high - probe;
        } else {
            high = probe;
            span /= 2;
        }
    }
    return high;
}

int ViewComponentCollection::ComponentCollection::Search(std::int32_t label, Orientation orientation) const
{
    const auto* list = GetListDatas(orientation);
    if (!list) return -1;
    const int at = SearchNear(label, list);
    // SearchNear can return the list's size, so the bound is tested before the record is read.
    if (at < static_cast<int>(list->size()) && (*list)[static_cast<std::size_t>(at)].label == label) return at;
    return -1;
}

const std::vector<platform::Ref<Object>>* ViewComponentCollection::ComponentCollection::GetArray(std::int32_t label,
                                                                                               Orientation orientation) const
{
    const int at = Search(label, orientation);
    if (at < 0) return nullptr;
    return &(*GetListDatas(orientation))[static_cast<std::size_t>(at)].components;
}

Object* ViewComponentCollection::ComponentCollection::Get(std::int32_t label, Orientation orientation, int index) const
{
    const auto* array = GetArray(label, orientation);
    // An index outside the record gives none.
    if (!array || index < 0 || index >= static_cast<int>(array->size())) return nullptr;
    return (*array)[static_cast<std::size_t>(index)].Get();
}

int ViewComponentCollection::ComponentCollection::GetCount(std::int32_t label, Orientation orientation) const
{
    const auto* array = GetArray(label, orientation);
    return array ? static_cast<int>(array->size()) : 0;
}

ViewComponentCollection::Orientation ViewComponentCollection::ConvOrientation(SystemManager::ScreenOrientation orientation)
{
    // Any screen orientation other than Landscape becomes Portrait; Both never comes out of here.
    return orientation == SystemManager::ScreenOrientation::Landscape ? Orientation::Landscape : Orientation::Portrait;
}

ViewComponentCollection::Orientation ViewComponentCollection::GetNowOrientation()
{
    return ConvOrientation(SystemManager::GetScreenOrientation());
}

bool ViewComponentCollection::Contains(const Object* component, LabelIndex& labelIndex)
{
    if (!component) {
        labelIndex = LabelIndex::Default();
        return false;
    }
    // The map is filled by the first call with a non-null control and is kept even when empty, so
    // that call must come after the table is read.
    if (!componentFind) {
        componentFind.emplace();
        if (components) {
            // The index i counts null slots too, so the stored index is the one Get takes.
            auto add = [&](const std::vector<ComponentListData>& list, Orientation o) {
                for (const auto& record : list)
                    for (std::size_t i = 0; i < record.components.size(); ++i)
                        if (const Object* c = record.components[i].Get())
                            componentFind->emplace(c, LabelIndex{record.label, static_cast<std::int32_t>(i), o});
            };
            // emplace leaves an existing key alone, so the order of these calls sets the priority.
            // In a layout with only the shared list, a control that is found reports Both.
            add(components->landscapeComponentList, Orientation::Landscape);
            add(components->portraitComponentList, Orientation::Portrait);
            add(components->componentList, Orientation::Both);
        }
    }
    auto it = componentFind->find(component);
    if (it == componentFind->end()) {
        labelIndex = LabelIndex{0, 0, Orientation::Both};
        return false;
    }
    labelIndex = it->second;
    return true;
}

void ViewComponentCollection::Serialize(Archive& ar)
{
    ar.Field("components", components);
    ar.Field("landscapeRoot", landscapeRoot);
    ar.Field("portraitRoot", portraitRoot);
}
