#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "input/GameInputManager.h"
#include "save/SystemSave.h"

// The six built-in key maps from pad buttons to logical keys: the whole pad
// (Dual), one half held sideways (Single) and the on-screen pad (VPad), each
// for presets A and B. They are kept as short definition tables and handed out
// either as a fresh map of the caller's own (`clone` true) or as one shared
// read-only map per table, built on first use and kept for the run.
class KeyConfigDefault {
public:
    using Key = GameInputManager::Key;
    using ButtonId = SystemSave::ButtonId;

    // What a getter hands out. It reads like a SystemSave::KeyMapPtr (and
    // converts to one); a copy asked for with `clone` also gives its map to
    // change through Own(), while the shared map gives none there.
    class Map {
    public:
        explicit Map(SystemSave::KeyMapPtr shared) : m_map(std::move(shared)) {}
        explicit Map(std::shared_ptr<SystemSave::KeyMap> own) : m_own(own), m_map(std::move(own)) {}

        // The caller's own map to change; empty for the shared map.
        const std::shared_ptr<SystemSave::KeyMap>& Own() const { return m_own; }

        operator SystemSave::KeyMapPtr() const { return m_map; }
        const SystemSave::KeyMapPtr& get() const { return m_map; }
        const SystemSave::KeyMap& operator*() const { return *m_map; }
        const SystemSave::KeyMap* operator->() const { return m_map.get(); }
        explicit operator bool() const { return m_map != nullptr; }

        friend bool operator==(const Map& a, const Map& b) { return a.m_map == b.m_map; }
        friend bool operator==(const Map& a, const SystemSave::KeyMapPtr& b) { return a.m_map == b; }

    private:
        std::shared_ptr<SystemSave::KeyMap> m_own;
        SystemSave::KeyMapPtr m_map;
    };

    // One definition: every button that produces `key`, in order.
    struct MenuKeyDef {
        Key key;
        std::vector<ButtonId> buttons;

        MenuKeyDef(Key k, std::initializer_list<ButtonId> b) : key(k), buttons(b) {}
    };
    using DefList = std::vector<MenuKeyDef>;

    // A new map from a table; a later definition of the same button wins.
    static std::shared_ptr<SystemSave::KeyMap> Conv(const DefList& defList)
    {
        auto map = std::make_shared<SystemSave::KeyMap>();
        for (const MenuKeyDef& def : defList)
            for (ButtonId button : def.buttons)
                (*map)[button] = def.key;
        return map;
    }

    static Map GetDefaultDual(bool clone)
    {
        static SystemSave::KeyMapPtr cache;
        return Get(Default_Dual(), cache, clone);
    }
    static Map GetDefaultSingle(bool clone)
    {
        static SystemSave::KeyMapPtr cache;
        return Get(Default_Single(), cache, clone);
    }
    static Map GetDefaultVPad(bool clone)
    {
        static SystemSave::KeyMapPtr cache;
        return Get(Default_VPad(), cache, clone);
    }
    static Map GetDefaultDual_B(bool clone)
    {
        static SystemSave::KeyMapPtr cache;
        return Get(Default_Dual_B(), cache, clone);
    }
    static Map GetDefaultSingle_B(bool clone)
    {
        static SystemSave::KeyMapPtr cache;
        return Get(Default_Single_B(), cache, clone);
    }
    static Map GetDefaultVPad_B(bool clone)
    {
        static SystemSave::KeyMapPtr cache;
        return Get(Default_VPad_B(), cache, clone);
    }

    // Preset A, whole pad.
    static const DefList& Default_Dual()
    {
        static const DefList table{
            {Key::GameUp, {ButtonId::Up, ButtonId::StickLUp, ButtonId::StickRUp}},
            {Key::GameDown, {ButtonId::Down, ButtonId::StickLDown, ButtonId::StickRDown}},
            {Key::GameLeft, {ButtonId::Left, ButtonId::StickLLeft, ButtonId::StickRLeft}},
            {Key::GameRight, {ButtonId::Right, ButtonId::StickLRight, ButtonId::StickRRight}},
            {Key::GameA, {ButtonId::A}},
            {Key::GameB, {ButtonId::B}},
            {Key::GameStart, {ButtonId::Y}},
            {Key::GameSelect, {ButtonId::X}},
            {Key::GameOptionMenu, {ButtonId::ZR}},
            {Key::GameDispSize, {ButtonId::R}},
            {Key::GameGameSpeed, {ButtonId::L}},
        };
        return table;
    }

    // Preset B, whole pad: directions on the face buttons, game buttons on the
    // direction pad.
    static const DefList& Default_Dual_B()
    {
        static const DefList table{
            {Key::GameUp, {ButtonId::X, ButtonId::StickLUp, ButtonId::StickRUp}},
            {Key::GameDown, {ButtonId::B, ButtonId::StickLDown, ButtonId::StickRDown}},
            {Key::GameLeft, {ButtonId::Y, ButtonId::StickLLeft, ButtonId::StickRLeft}},
            {Key::GameRight, {ButtonId::A, ButtonId::StickLRight, ButtonId::StickRRight}},
            {Key::GameA, {ButtonId::Right}},
            {Key::GameB, {ButtonId::Down}},
            {Key::GameStart, {ButtonId::Left}},
            {Key::GameSelect, {ButtonId::Up}},
            {Key::GameOptionMenu, {ButtonId::ZR}},
            {Key::GameDispSize, {ButtonId::R}},
            {Key::GameGameSpeed, {ButtonId::L}},
        };
        return table;
    }

    // Preset A, one half held sideways: each stick turned a quarter turn; the
    // first button of an entry is on the left half, the second on the right.
    static const DefList& Default_Single()
    {
        static const DefList table{
            {Key::GameUp, {ButtonId::StickLRight, ButtonId::StickRLeft}},
            {Key::GameDown, {ButtonId::StickLLeft, ButtonId::StickRRight}},
            {Key::GameLeft, {ButtonId::StickLUp, ButtonId::StickRDown}},
            {Key::GameRight, {ButtonId::StickLDown, ButtonId::StickRUp}},
            {Key::GameA, {ButtonId::Down, ButtonId::X}},
            {Key::GameB, {ButtonId::Left, ButtonId::A}},
            {Key::GameStart, {ButtonId::Up, ButtonId::B}},
            {Key::GameSelect, {ButtonId::Right, ButtonId::Y}},
            {Key::GameOptionMenu, {ButtonId::LeftSR, ButtonId::RightSR}},
            {Key::GameDispSize, {ButtonId::LeftSL, ButtonId::RightSL}},
            {Key::GameGameSpeed, {ButtonId::L, ButtonId::R}},
        };
        return table;
    }

    // Preset B, one half held sideways: preset A with Start and Select swapped.
    static const DefList& Default_Single_B()
    {
        static const DefList table{
            {Key::GameUp, {ButtonId::StickLRight, ButtonId::StickRLeft}},
            {Key::GameDown, {ButtonId::StickLLeft, ButtonId::StickRRight}},
            {Key::GameLeft, {ButtonId::StickLUp, ButtonId::StickRDown}},
            {Key::GameRight, {ButtonId::StickLDown, ButtonId::StickRUp}},
            {Key::GameA, {ButtonId::Down, ButtonId::X}},
            {Key::GameB, {ButtonId::Left, ButtonId::A}},
            {Key::GameStart, {ButtonId::Right, ButtonId::Y}},
            {Key::GameSelect, {ButtonId::Up, ButtonId::B}},
            {Key::GameOptionMenu, {ButtonId::LeftSR, ButtonId::RightSR}},
            {Key::GameDispSize, {ButtonId::LeftSL, ButtonId::RightSL}},
            {Key::GameGameSpeed, {ButtonId::L, ButtonId::R}},
        };
        return table;
    }

    // The on-screen pad; it has buttons of its own for the hot keys.
    static const DefList& Default_VPad()
    {
        static const DefList table{
            {Key::GameUp, {ButtonId::VPadUp}},
            {Key::GameDown, {ButtonId::VPadDown}},
            {Key::GameLeft, {ButtonId::VPadLeft}},
            {Key::GameRight, {ButtonId::VPadRight}},
            {Key::GameA, {ButtonId::VPadA}},
            {Key::GameB, {ButtonId::VPadB}},
            {Key::GameStart, {ButtonId::VPadStart}},
            {Key::GameSelect, {ButtonId::VPadSelect}},
        };
        return table;
    }

    // Equal to preset A.
    static const DefList& Default_VPad_B()
    {
        static const DefList table = Default_VPad();
        return table;
    }

private:
    // With `clone` a new map on every call (the cache is neither read nor
    // filled); otherwise the cache, filled by the first such call.
    static Map Get(const DefList& table, SystemSave::KeyMapPtr& cache, bool clone)
    {
        if (clone)
            return Map(Conv(table));
        if (!cache)
            cache = Conv(table);
        return Map(cache);
    }
};
