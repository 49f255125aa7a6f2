# Checks the include lines of the source tree against the layers:
#   - core/ includes nothing of ours outside core/;
#   - no folder includes a folder above it, in the order
#       core, platform, input keys, save, input, frame, host, menus, config,
#       debug, app, tools
#     where "input keys" are the header-only files of input/ that the save
#     data names (the logical keys and the menu input flags); the built-in key
#     maps (input/KeyConfigDefault.h, header-only too) are made of the save
#     data's button and map types, so they stand with the save data;
#   - nothing outside platform/ includes SDL.
# tests/, bench/ and fuzz/ may include every layer; the SDL rule holds for
# them too. Run as: cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: give -DSOURCE_DIR=<source tree>")
endif()

set(layers core platform input-keys save input frame host menus config debug app tools)
set(input_keys input/GameInputManager.h input/InputState.h)
set(input_at_save input/KeyConfigDefault.h)
# Folders with no place in the order: they may include anything of ours.
set(free_folders tests bench fuzz)

# The rank of a file of ours (its path relative to the tree), or -1 for a
# path outside the layers.
function(rank_of path out)
  if(path IN_LIST input_keys)
    list(FIND layers input-keys r)
  elseif(path IN_LIST input_at_save)
    list(FIND layers save r)
  else()
    string(REGEX MATCH "^[^/]+" folder "${path}")
    if(folder STREQUAL "input-keys")
      set(r -1)
    else()
      list(FIND layers "${folder}" r)
    endif()
  endif()
  set(${out} ${r} PARENT_SCOPE)
endfunction()

set(problems "")
set(checked 0)

function(check_tree root)
  # Every top folder of the tree except build trees and hidden ones.
  file(GLOB tops RELATIVE "${root}" "${root}/*")
  foreach(top IN LISTS tops)
    if(NOT IS_DIRECTORY "${root}/${top}" OR top MATCHES "^\\." OR EXISTS "${root}/${top}/CMakeCache.txt")
      continue()
    endif()
    file(GLOB_RECURSE files RELATIVE "${root}" "${root}/${top}/*.h" "${root}/${top}/*.hpp"
         "${root}/${top}/*.cpp" "${root}/${top}/*.cc" "${root}/${top}/*.inc")
    foreach(file IN LISTS files)
      math(EXPR n "${checked} + 1")
      set(checked ${n})
      rank_of("${file}" own)
      file(STRINGS "${root}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
      foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
          continue()
        endif()
        set(target "${CMAKE_MATCH_2}")
        # SDL only inside platform/.
        if(target MATCHES "^SDL2?/|^SDL[_.]" AND NOT file MATCHES "^platform/")
          list(APPEND problems "${file}: includes SDL (${target}), which only platform/ may")
        endif()
        # A quoted path that climbs is taken relative to the including file.
        if(target MATCHES "\\.\\./")
          get_filename_component(dir "${root}/${file}" DIRECTORY)
          get_filename_component(abs "${target}" ABSOLUTE BASE_DIR "${dir}")
          file(RELATIVE_PATH target "${root}" "${abs}")
        endif()
        string(REGEX MATCH "^[^/]+" folder "${target}")
        if(NOT folder IN_LIST layers AND NOT folder IN_LIST free_folders)
          continue()  # a system or library header, or one beside the file
        endif()
        string(REGEX MATCH "^[^/]+" own_folder "${file}")
        if(own_folder IN_LIST free_folders)
          continue()
        endif()
        if(folder IN_LIST free_folders)
          list(APPEND problems "${file}: includes ${target}, which is outside the layers")
          continue()
        endif()
        if(own LESS 0)
          continue()  # a folder outside the order (scripts, assets ...)
        endif()
        rank_of("${target}" theirs)
        if(theirs GREATER own)
          list(APPEND problems "${file}: includes ${target}, from a higher layer")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
  set(checked ${checked} PARENT_SCOPE)
endfunction()

check_tree("${SOURCE_DIR}")

if(checked EQUAL 0)
  message(FATAL_ERROR "check_layers: no source files under ${SOURCE_DIR}")
endif()
list(LENGTH problems count)
if(count GREATER 0)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "check_layers: ${count} include(s) break the layers:\n${text}")
endif()
message(STATUS "check_layers: ${checked} files follow the layers")
