set(PAVOLIA_COMMON_HEADERS
  <algorithm> <any> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
  <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>
  <glm/vec4.hpp>)

# pavolia_layer(<folder of src> [USES <layer>...] [EXCLUDE <regex>]) makes the library pavolia_<folder>.
function(pavolia_layer name)
  cmake_parse_arguments(arg "" "EXCLUDE" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(pavolia_${name} OBJECT ${sources})
  target_precompile_headers(pavolia_${name} PRIVATE ${PAVOLIA_COMMON_HEADERS})
  list(TRANSFORM arg_USES PREPEND pavolia_)
  target_link_libraries(pavolia_${name} PUBLIC pavolia_settings pavolia_sanitizers ${arg_USES})

  # Components register themselves and only scene files name them, so a program takes every object file of its layers.
  add_library(pavolia_${name}_whole INTERFACE)
  list(TRANSFORM arg_USES APPEND _whole)
  target_link_libraries(pavolia_${name}_whole INTERFACE pavolia_${name} ${arg_USES})
  target_sources(pavolia_${name}_whole INTERFACE $<TARGET_OBJECTS:pavolia_${name}>)
endfunction()

# pavolia_program(<name> <source>... USES <layer>)
function(pavolia_program name)
  cmake_parse_arguments(arg "" "USES" "" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE pavolia_${arg_USES}_whole)
endfunction()
