/*
 * Holds the part of the registry that needs no templates: the header's Register and Make reduce
 * argument types to an Entry, and the functions here store it, find it and report failures.
 */
#include "frame/ScreenRegistry.h"

#include <cstdio>

#include "platform/TypeName.h"

std::map<std::string, ScreenRegistry::Entry, std::less<>>& ScreenRegistry::Table()
{
    // Built on first use, so a registration during static initialisation finds it ready.
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

std::string ScreenRegistry::TypeNameOf(const std::type_info& type)
{
    // The string's full name says nothing more to the reader.
    if (type == typeid(std::string)) return "std::string";
    return platform::TypeName(type);
}

// The pointer stays valid until the name is unregistered; registering the name again changes the
// entry it points to.
const ScreenRegistry::Entry* ScreenRegistry::Find(std::string_view name)
{
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

void ScreenRegistry::Store(std::string_view name, Entry entry) { Table().insert_or_assign(std::string(name), std::move(entry)); }

void ScreenRegistry::Unregister(std::string_view name)
{
    auto it = Table().find(name);
    if (it != Table().end()) Table().erase(it);
}

void ScreenRegistry::ReportMissing(std::string_view name)
{
    // The length is passed explicitly because a string_view need not end in a zero.
    std::fprintf(stderr, "error: no screen is registered as \"%.*s\"\n", static_cast<int>(name.size()), name.data());
}

void ScreenRegistry::ReportMismatch(std::string_view name, const std::string& registered, const std::string& given)
{
    std::fprintf(stderr, "error: the screen \"%.*s\" is made from %s, not from %s\n", static_cast<int>(name.size()),
                 name.data(), registered.c_str(), given.c_str());
}
