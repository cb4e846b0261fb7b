# Lays out resources/ beside the programs, as share/sugarvane: art and sound are baked, one rule a
# file, and everything else is linked, so that an edited level or setting needs no build.

# Pixels to a canvas unit: 720 x 1280 units are sharp on 1080 x 1920 pixels.
set(ART_ZOOM 1.5)

set(RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(SHIPPED ${PROJECT_BINARY_DIR}/share/sugarvane)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

# Adds a rule for each file that matches `pattern`. In the command, <source> and <baked> stand
# for the two files; the rule also runs again when the command's program changes.
function(bake pattern extension program)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${RESOURCES} ${RESOURCES}/${pattern})
  foreach(source IN LISTS sources)
    cmake_path(REPLACE_EXTENSION source LAST_ONLY ${extension} OUTPUT_VARIABLE output)
    string(REPLACE "<source>" ${RESOURCES}/${source} arguments "${ARGN}")
    string(REPLACE "<baked>" ${SHIPPED}/${output} arguments "${arguments}")
    add_custom_command(OUTPUT ${SHIPPED}/${output}
                       COMMAND ${program} ${arguments}
                       DEPENDS ${RESOURCES}/${source} ${program}
                       COMMENT "Baking ${source}"
                       VERBATIM)
    list(APPEND BAKED ${SHIPPED}/${output})
  endforeach()
  set(BAKED ${BAKED} PARENT_SCOPE)
endfunction()

set(BAKED "")
bake(art/*.svg .png ${RSVG_CONVERT} --zoom ${ART_ZOOM} --output <baked> <source>)
bake(sound/*.sox .wav ${PROJECT_SOURCE_DIR}/scripts/bake-recipe <source> <baked>)
bake(sound/*.abc .ogg ${PROJECT_SOURCE_DIR}/scripts/bake-score <source> <baked> ${SOUND_FONT})
add_custom_target(assets ALL DEPENDS ${BAKED})

# What was baked from a file that is gone would hide a missing resource until a clean build.
file(GLOB_RECURSE stale ${SHIPPED}/art/* ${SHIPPED}/sound/*)
list(REMOVE_ITEM stale ${BAKED})
if(stale)
  file(REMOVE ${stale})
endif()

file(MAKE_DIRECTORY ${SHIPPED})
file(GLOB linked CONFIGURE_DEPENDS RELATIVE ${RESOURCES} ${RESOURCES}/*)
list(REMOVE_ITEM linked art sound)
foreach(entry IN LISTS linked)
  file(CREATE_LINK ${RESOURCES}/${entry} ${SHIPPED}/${entry} SYMBOLIC)
endforeach()
