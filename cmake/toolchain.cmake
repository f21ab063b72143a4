if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 destroys a temporary inside a co_await expression twice, which corrupts memory. "
                      "Use Clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-pthread -Wall -Wextra -Werror -Wnon-virtual-dtor -Wimplicit-fallthrough
                    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# Debian 12's standard library uses a deprecated function of its own inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# mold links quickest. The packages take binutils' linker, as Debian's own do: mold marks the C library's functions in
# the symbol table in a way that hardening-check does not read, and leaves out the notes of control-flow protection.
set(RQ_LINKER mold CACHE STRING "The linker that Clang runs: mold, or bfd for binutils' linker")
add_link_options(-pthread)
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/web.cmake)
else()
  add_link_options(-fuse-ld=${RQ_LINKER})
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Gives `target` every C++ file under the folders that follow, compiled with the precompiled header.
function(target_source_folders target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources})
  if(target STREQUAL "base")
    target_precompile_headers(base PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  else()
    target_precompile_headers(${target} REUSE_FROM base)
  endif()
endfunction()
