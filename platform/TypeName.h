#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The readable name of a type ("CommonScreen", "ns::Thing").
std::string TypeName(const std::type_info& type);

}  // namespace platform
