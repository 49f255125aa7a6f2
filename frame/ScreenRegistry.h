#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "frame/GameScreenBase.h"

// Screens by class name, for openings across folders. A folder never includes
// a higher one, so where a lower folder opens a higher folder's screen (the
// boot its logo screen, the game screen a menu, the option menu a
// configuration screen) it asks this registry by name; each folder registers
// its screens at start-up (the application calls the folders in layer
// order). A later registration of a name replaces the earlier one, so a real
// screen replaces its stand-in.
//
// The argument types are checked when the screen is made: a name nobody
// registered, or arguments of other types than the registered maker takes,
// give one line on stderr and no screen. Arguments are passed by value, so
// the types are plain (no references, no const):
//
//     ScreenRegistry::Register<SystemSave::GameTitle>("KeyConfigScreen",
//         [](SystemSave::GameTitle title) { return std::make_shared<KeyConfigScreen>(title); });
//     GameScreenPtr next = ScreenRegistry::Make("KeyConfigScreen", title);
class ScreenRegistry {
public:
    template <class... Args>
    using Maker = std::function<GameScreenPtr(Args...)>;

    // Registers (or replaces) the maker of `name`; an empty maker takes the
    // name out.
    template <class... Args>
    static void Register(std::string_view name, std::type_identity_t<Maker<Args...>> make)
    {
        static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                      "screen arguments are plain value types");
        if (!make) {
            Unregister(name);
            return;
        }
        Store(name, Entry{std::type_index(typeid(Maker<Args...>)), ArgumentList<Args...>(), std::move(make)});
    }

    // A new screen of `name` made from `args`; none (and one line on stderr)
    // when the name is not registered or its maker takes other types. The
    // maker may answer none itself.
    template <class... Args>
    static GameScreenPtr Make(std::string_view name, Args... args)
    {
        static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                      "screen arguments are plain value types");
        const Entry* entry = Find(name);
        if (!entry) {
            ReportMissing(name);
            return nullptr;
        }
        if (entry->signature != std::type_index(typeid(Maker<Args...>))) {
            ReportMismatch(name, entry->arguments, ArgumentList<Args...>());
            return nullptr;
        }
        return std::any_cast<const Maker<Args...>&>(entry->make)(std::move(args)...);
    }

    static bool Contains(std::string_view name) { return Find(name) != nullptr; }
    // Whether `name` is made from exactly these argument types (no message).
    template <class... Args>
    static bool Takes(std::string_view name)
    {
        const Entry* entry = Find(name);
        return entry && entry->signature == std::type_index(typeid(Maker<Args...>));
    }

private:
    struct Entry {
        std::type_index signature;
        std::string arguments;  // "(A, B)", for the messages
        std::any make;
    };

    template <class... Args>
    static std::string ArgumentList()
    {
        std::string list;
        ((list += (list.empty() ? "" : ", ") + TypeNameOf(typeid(Args))), ...);
        return "(" + list + ")";
    }

    static std::map<std::string, Entry, std::less<>>& Table();
    static std::string TypeNameOf(const std::type_info& type);
    static const Entry* Find(std::string_view name);
    static void Store(std::string_view name, Entry entry);
    static void Unregister(std::string_view name);
    static void ReportMissing(std::string_view name);
    static void ReportMismatch(std::string_view name, const std::string& registered, const std::string& given);
};
