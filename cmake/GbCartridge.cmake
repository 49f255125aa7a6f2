# add_gb_cartridge(<name> SOURCE <file.s> [TITLE <text>] [TYPE <hex>] [ROM_BANKS <n|A>]
#                  [RAM_BANKS <n>] [SIZE <bytes>] [EXTRA <makebin args...>])
#
# Assembles a small Game Boy program with sdcc's sdasgb/sdldgb and turns it into
# a cartridge image with makebin -Z, which writes the logo, title, cartridge type,
# sizes and both checksums into the header. The image lands in
# ${GB_CARTRIDGE_DIR}/<name>.gb and a custom target gbcart_<name> builds it;
# every cartridge is also attached to the umbrella target gb_cartridges.

find_program(SDASGB sdasgb)
find_program(SDLDGB sdldgb)
find_program(MAKEBIN makebin)
if(NOT SDASGB OR NOT SDLDGB OR NOT MAKEBIN)
  message(FATAL_ERROR "sdcc's sdasgb, sdldgb and makebin are needed to build the test cartridges (Debian package sdcc)")
endif()

set(GB_CARTRIDGE_DIR ${CMAKE_BINARY_DIR}/cartridges CACHE INTERNAL "")
file(MAKE_DIRECTORY ${GB_CARTRIDGE_DIR})
if(NOT TARGET gb_cartridges)
  add_custom_target(gb_cartridges ALL)
endif()

function(add_gb_cartridge name)
  cmake_parse_arguments(GB "" "SOURCE;TITLE;TYPE;ROM_BANKS;RAM_BANKS;SIZE" "EXTRA;DEPENDS" ${ARGN})
  if(NOT GB_SOURCE)
    message(FATAL_ERROR "add_gb_cartridge(${name}): SOURCE is required")
  endif()
  if(NOT GB_TITLE)
    string(TOUPPER "${name}" GB_TITLE)
    string(SUBSTRING "${GB_TITLE}" 0 11 GB_TITLE)
  endif()
  if(NOT GB_TYPE)
    set(GB_TYPE 0x00)
  endif()
  if(NOT GB_ROM_BANKS)
    set(GB_ROM_BANKS 2)
  endif()
  if(NOT GB_RAM_BANKS)
    set(GB_RAM_BANKS 0)
  endif()
  get_filename_component(src ${GB_SOURCE} ABSOLUTE)
  set(work ${GB_CARTRIDGE_DIR}/${name}.d)
  set(out ${GB_CARTRIDGE_DIR}/${name}.gb)
  set(size_args)
  if(GB_SIZE)
    set(size_args -s ${GB_SIZE})
  endif()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
    COMMAND ${SDASGB} -o ${work}/${name}.rel ${src}
    COMMAND ${SDLDGB} -i ${work}/${name}.ihx ${work}/${name}.rel
    COMMAND ${MAKEBIN} -Z ${size_args} -yn "${GB_TITLE}" -yt ${GB_TYPE} -yo ${GB_ROM_BANKS} -ya ${GB_RAM_BANKS}
            ${GB_EXTRA} ${work}/${name}.ihx ${out}
    DEPENDS ${src} ${GB_DEPENDS}
    COMMENT "Assembling test cartridge ${name}.gb"
    VERBATIM)
  add_custom_target(gbcart_${name} DEPENDS ${out})
  add_dependencies(gb_cartridges gbcart_${name})
endfunction()
