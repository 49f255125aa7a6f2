#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "frame/SystemManager.h"
#include "platform/Serialization.h"
#include "platform/ui/Canvas.h"

// The control table of a layout: fixed 32-bit labels to the layout's
// controls (components, or objects), in a shared list and, for a layout
// with a landscape and a portrait arrangement, one list per orientation.
// Views reach their controls only through it.
class ViewComponentCollection : public platform::SerializedComponent {
public:
    // The orientation a control belongs to (numbered unlike
    // SystemManager::ScreenOrientation).
    enum class Orientation : std::int32_t { Both = 0, Portrait = 1, Landscape = 2 };

    // A control's label, index and orientation. Equal when label and index
    // are equal and the orientations are equal or one is Both; so Both
    // matches either orientation while Portrait and Landscape differ, and
    // the relation is not transitive: never key an ordered or hashed
    // container that needs an equivalence with it. The hash ignores the
    // orientation, so equal values hash alike.
    struct LabelIndex {
        std::int32_t label = 0;
        std::int32_t index = 0;
        Orientation orientation = Orientation::Both;

        static constexpr LabelIndex Default() { return LabelIndex{0, 0, Orientation::Both}; }
        friend bool operator==(const LabelIndex& a, const LabelIndex& b)
        {
            return a.label == b.label && a.index == b.index &&
                   (a.orientation == b.orientation || a.orientation == Orientation::Both || b.orientation == Orientation::Both);
        }
        std::size_t Hash() const
        {
            return std::hash<std::int64_t>()((static_cast<std::int64_t>(label) << 32) ^ static_cast<std::uint32_t>(index));
        }
    };

    // One record: a label and its controls (a control's position is its index).
    struct ComponentListData {
        std::int32_t enumTypeHash = 0;
        std::int32_t label = 0;
        std::vector<platform::Ref<platform::Object>> components;
        void Serialize(platform::Archive& archive);
    };

    // The three lists, each sorted by label (signed), one record per label.
    struct ComponentCollection {
        std::vector<ComponentListData> componentList;
        std::vector<ComponentListData> landscapeComponentList;
        std::vector<ComponentListData> portraitComponentList;

        // The list for an orientation: Both the shared one; Landscape and
        // Portrait their own when the layout has two arrangements (either
        // orientation list not empty), else the shared one; none otherwise.
        const std::vector<ComponentListData>* GetListDatas(Orientation orientation) const;
        // Lower bound: the first record whose label is not below `label`.
        static int SearchNear(std::int32_t label, const std::vector<ComponentListData>* list);
        int Search(std::int32_t label, Orientation orientation) const;
        platform::Object* Get(std::int32_t label, Orientation orientation, int index) const;
        const std::vector<platform::Ref<platform::Object>>* GetArray(std::int32_t label, Orientation orientation) const;
        int GetCount(std::int32_t label, Orientation orientation) const;

        void Serialize(platform::Archive& archive);
    };

    std::optional<ComponentCollection> components;
    platform::Ref<platform::ui::Canvas> landscapeRoot;
    platform::Ref<platform::ui::Canvas> portraitRoot;

    static Orientation ConvOrientation(SystemManager::ScreenOrientation orientation);
    static Orientation GetNowOrientation();

    platform::ui::Canvas* LandscapeRoot() const { return landscapeRoot.Get(); }
    platform::ui::Canvas* PortraitRoot() const { return portraitRoot.Get(); }

    template <class T>
    T* GetComponent(std::int32_t label, Orientation orientation, int index = 0) const
    {
        if (!components) return nullptr;
        return dynamic_cast<T*>(components->Get(label, orientation, index));
    }
    // Every control of the label's record, typed (none that are not a T).
    template <class T>
    std::vector<T*> GetComponents(std::int32_t label, Orientation orientation) const
    {
        std::vector<T*> out;
        if (!components) return out;
        if (const auto* list = components->GetArray(label, orientation))
            for (const auto& r : *list)
                if (T* t = dynamic_cast<T*>(r.Get())) out.push_back(t);
        return out;
    }
    const std::vector<platform::Ref<platform::Object>>* GetComponentsRaw(std::int32_t label, Orientation orientation) const
    {
        return components ? components->GetArray(label, orientation) : nullptr;
    }
    // The label, index and orientation of a control of the table (the first
    // mapping wins: the landscape list, then the portrait list, then the
    // shared list). Controls added to the layout later are not found.
    bool Contains(const platform::Object* component, LabelIndex& labelIndex);
    // Every control of that orientation's list that is a T, as its LabelIndex.
    template <class T>
    std::vector<LabelIndex> GetTypeList(Orientation orientation)
    {
        std::vector<LabelIndex> out;
        if (!components) return out;
        if (const auto* list = components->GetListDatas(orientation))
            for (const auto& record : *list)
                for (const auto& r : record.components)
                    if (dynamic_cast<T*>(r.Get())) {
                        LabelIndex li;
                        Contains(r.Get(), li);
                        out.push_back(li);
                    }
        return out;
    }

    void Serialize(platform::Archive& archive) override;

private:
    std::optional<std::unordered_map<const platform::Object*, LabelIndex>> componentFind;
};

// The same table under another name, for layouts that carry it so.
class ViewComponentCollectionDontCSOutput : public ViewComponentCollection {};

// The frame's component kinds for layouts (control tables, canvas matching,
// sprite lists, selection relays); called before layouts are read, any number
// of times.
void RegisterFrameComponents();
