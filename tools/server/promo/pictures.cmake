# The game's built-in list of sample apps, for the local server, which hands out the same apps:
# as the header sample_apps.h, and as pictures. Every app of the list, and the game itself after
# them, has an icon and a screenshot in the app's colour with its initial, laid out as
# share/sugarvane-server/promo/{icon,screenshot}/N.png.

set(PROMO_FOLDER ${CMAKE_CURRENT_LIST_DIR})
set(PROMO_BUILT_IN ${PROJECT_SOURCE_DIR}/src/services/built_in_apps.cpp)
set(PROMO_BAKED ${PROJECT_BINARY_DIR}/share/sugarvane-server/promo)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROMO_BUILT_IN})

# Light and dark of each app's colour, by its number; the last is the game's own.
set(PROMO_COLOURS
    "#ff9cc2 #e8407e" "#ffd060 #f07a10" "#b9f36b #43a416" "#8cece6 #1c9cb4" "#e2a8ff #9a3fe0"
    "#ff8494 #e02040" "#ffe36a #e8a010" "#9cc8ff #3470dc" "#ffc2a0 #e86a30" "#c8f0a0 #5ab03a"
    "#ffb0e0 #c83898" "#a0e8d0 #1a9c7e" "#d0b0ff #6444d0" "#ffe0a3 #d08a3a" "#ffa8a8 #d04848"
    "#b0e0ff #3496d8" "#f0c0ff #a854d8" "#ff9cc2 #c92e68")

# The names, from the list's text in the game's source.
file(READ ${PROMO_BUILT_IN} source)
string(FIND "${source}" "R\"json(" start)
string(FIND "${source}" ")json\"" end)
math(EXPR start "${start} + 7")
math(EXPR length "${end} - ${start}")
string(SUBSTRING "${source}" ${start} ${length} list)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/promo/sample_apps.h @ONLY CONTENT
"// Made by the build from the game's built-in list of promoted apps.
#pragma once

#include <string_view>

namespace sugarvane::serving {

inline constexpr std::string_view kSampleApps = R\"json(@list@)json\";

}  // namespace sugarvane::serving
")
string(JSON count LENGTH "${list}" data)
set(names "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${list}" data ${i} name)
  list(APPEND names "${name}")
endforeach()
list(APPEND names "Sugarvane")

set(PROMO_PICTURES "")
set(number 0)
foreach(name IN LISTS names)
  math(EXPR number "${number} + 1")
  math(EXPR colour "(${number} - 1) % 18")
  list(GET PROMO_COLOURS ${colour} pair)
  string(REPLACE " " ";" pair "${pair}")
  list(GET pair 0 LIGHT)
  list(GET pair 1 DARK)
  string(SUBSTRING "${name}" 0 1 INITIAL)
  foreach(kind icon screenshot)
    set(drawn ${CMAKE_CURRENT_BINARY_DIR}/promo/${kind}/${number}.svg)
    configure_file(${PROMO_FOLDER}/${kind}.svg.in ${drawn} @ONLY)
    add_custom_command(OUTPUT ${PROMO_BAKED}/${kind}/${number}.png
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${PROMO_BAKED}/${kind}
                       COMMAND ${RSVG_CONVERT} --output ${PROMO_BAKED}/${kind}/${number}.png ${drawn}
                       DEPENDS ${drawn} ${RSVG_CONVERT}
                       COMMENT "Baking the promoted ${kind} ${number}"
                       VERBATIM)
    list(APPEND PROMO_PICTURES ${PROMO_BAKED}/${kind}/${number}.png)
  endforeach()
endforeach()
add_custom_target(promo_pictures ALL DEPENDS ${PROMO_PICTURES})
