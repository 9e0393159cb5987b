# Compiler settings. Targets opt in by linking `pavolia_settings`; `pavolia_sanitizers` is apart because a JVM cannot
# run under the sanitizers.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(PAVOLIA_CCACHE ccache)
if(PAVOLIA_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PAVOLIA_CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
find_program(PAVOLIA_MOLD mold)
if(PAVOLIA_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(pavolia_settings INTERFACE)
target_include_directories(pavolia_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(pavolia_settings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)

add_library(pavolia_sanitizers INTERFACE)
if(PAVOLIA_SANITIZE)
  set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # With the sanitizers' extra code g++ 12 suspects the standard library of using unset values.
  target_compile_options(pavolia_sanitizers INTERFACE ${sanitize} -Wno-maybe-uninitialized)
  target_compile_definitions(pavolia_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(pavolia_sanitizers INTERFACE ${sanitize})
endif()
