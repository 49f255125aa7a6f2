# Logical keys, menu input flags and the built-in key maps: header-only, so the
# settings record can use them without linking the rest of the input layer.
# Taken in by the top CMakeLists.txt below the save data.
add_library(gb_input_keys INTERFACE)
target_include_directories(gb_input_keys INTERFACE ${CMAKE_SOURCE_DIR})
