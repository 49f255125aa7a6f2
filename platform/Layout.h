#pragma once

#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Serialization.h"

// Object trees in our layout format (JSON; assets/README.md describes it) and
// cloning of live trees.
//
// A tree is built (or cloned) under its parent with its root held inactive
// until every component has its fields; then the root takes its own active
// flag, so components wake with their references in place.
namespace platform {

// The deepest object tree a layout may hold, its root being level 1.
inline constexpr int kMaxLayoutDepth = 256;
// The deepest nesting of lists and objects a JSON asset may hold: room for a
// layout of the deepest tree (an object and its list of children per level)
// and the fields of its components.
inline constexpr int kMaxJsonDepth = 2 * kMaxLayoutDepth + 64;

// The JSON document of an asset file's text. Raises SerializationError,
// naming `where`, for a text that is no JSON (numbers too large for their
// type included) or that nests deeper than kMaxJsonDepth; the nesting is
// checked before the document is built.
Json ParseJson(std::string_view text, const std::string& where);

// Builds the tree of a layout document under `parent` and returns its root.
// `where` names the document in messages. Raises SerializationError (and
// leaves nothing behind) when the document is not a valid layout, its object
// tree deeper than kMaxLayoutDepth included.
GameObject* BuildLayout(const Json& document, GameObject* parent, const std::string& where);

// The layout document of a live tree (its components of the registered
// kinds; run-time ones are left out).
Json WriteLayout(GameObject* root);

// A copy of `original` and everything under it, placed under `parent` (a
// root of the scene when none) as its last child. References between objects
// inside the copied tree point into the copy; references outside stay.
// Components of kinds the registry does not know are not copied.
GameObject* Instantiate(GameObject* original, GameObject* parent);

// The path of `object` below `root` ("Panel/OK"); "." for the root itself;
// empty when it is not below it.
std::string PathBelow(const GameObject* root, const GameObject* object);
// The object at `path` below `root` ("." is the root), or none.
GameObject* FindByPath(GameObject* root, std::string_view path);

}  // namespace platform
