# The layer check against a small tree of known good and bad include lines:
# it must fail, naming exactly the bad ones.
# Run as: cmake -DSCRIPT=<check_layers.cmake> -DWORK_DIR=<scratch folder> -P check_layers_selftest.cmake
cmake_minimum_required(VERSION 3.25)

set(tree "${WORK_DIR}/tree")
file(REMOVE_RECURSE "${tree}")

function(put path)
  list(JOIN ARGN "\n" text)
  file(WRITE "${tree}/${path}" "${text}\n")
endfunction()

# Good lines.
put(core/Good.h "#include \"core/Other.h\"" "#include <vector>")
put(save/Keys.cpp "#include \"input/GameInputManager.h\"" "#include \"input/KeyConfigDefault.h\"")
put(input/KeyConfigDefault.h "#include \"save/SystemSave.h\"")
put(input/Below.cpp "#include \"save/SystemSave.h\"" "#include \"platform/Engine.h\"")
put(platform/sdl/Window.cpp "#include <SDL2/SDL.h>")
put(platform/Other.cpp "#include <SDL_ttf.h>")
put(tests/AnyLayer.cpp "#include \"debug/Tool.h\"" "#include \"app/HeadlessApp.h\"")
put(tools/Viewer.cpp "#include \"app/Application.h\"")
put(frame/Beside.cpp "#include \"Beside.h\"")
put(build/CMakeCache.txt "")
put(build/generated/Skipped.cpp "#include \"debug/Tool.h\"")
# Bad lines.
put(core/Bad.h "#include \"platform/Object.h\"")
put(save/Bad.cpp "  #  include \"input/GamePadInput.h\"")
put(input/Bad.h "#include \"frame/Awaitable.h\"")
put(frame/Window.cpp "#include <SDL.h>")
put(app/Bad.cpp "#include \"tools/ToolArgs.h\"")
put(menus/Climb.cpp "#include \"../config/KeyConfigScreen.h\"")
put(host/Tests.cpp "#include \"tests/RunCommand.h\"")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${SCRIPT}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(code EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with bad includes:\n${all}")
endif()
set(expected
  "core/Bad.h: includes platform/Object.h, from a higher layer"
  "save/Bad.cpp: includes input/GamePadInput.h, from a higher layer"
  "input/Bad.h: includes frame/Awaitable.h, from a higher layer"
  "frame/Window.cpp: includes SDL \\(SDL.h\\), which only platform/ may"
  "app/Bad.cpp: includes tools/ToolArgs.h, from a higher layer"
  "menus/Climb.cpp: includes config/KeyConfigScreen.h, from a higher layer"
  "host/Tests.cpp: includes tests/RunCommand.h, which is outside the layers"
  "7 include\\(s\\) break the layers")
foreach(line IN LISTS expected)
  if(NOT all MATCHES "${line}")
    message(FATAL_ERROR "the check did not report \"${line}\":\n${all}")
  endif()
endforeach()
message(STATUS "the layer check names exactly the bad includes")
