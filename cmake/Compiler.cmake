# How every source of the project is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)

# Fused multiplication rounds differently, and a seed must play the same game on every processor.
add_compile_options(-ffp-contract=off)

set(SUGARVANE_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(SUGARVANE_SANITIZERS)
  add_compile_options(-fsanitize=${SUGARVANE_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SUGARVANE_SANITIZERS})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# A static library of all the sources in a folder but its main.cpp. New files are found by the
# next build.
function(add_folder_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} ${ARGN})
endfunction()
