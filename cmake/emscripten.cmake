# Builds for web browsers, as WebAssembly, with Emscripten and the libraries built for it from Debian's source packages.
# Both are made ready in the cache first, outside the checkout (tools/web_toolchain, tools/web_libraries), which takes
# no time once done. Programs built here, tests among them, run under node.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/web_toolchain OUTPUT_VARIABLE RQ_WEB_TOOLCHAIN
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/web_libraries ${RQ_WEB_TOOLCHAIN} COMMAND_ERROR_IS_FATAL ANY)
set(RQ_WEB_PREFIX ${RQ_WEB_TOOLCHAIN}/prefix)

# Node 20's own fetch would take the place of the file reads that the emitted code expects.
find_program(RQ_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RQ_NODE} --no-experimental-fetch)
include(${RQ_WEB_TOOLCHAIN}/root/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

list(APPEND CMAKE_FIND_ROOT_PATH ${RQ_WEB_PREFIX})
# Emscripten's platform file, read again later, names its own folders as pkg-config's only ones; these come first.
set(ENV{PKG_CONFIG_PATH} "${RQ_WEB_PREFIX}/lib/pkgconfig:${RQ_WEB_PREFIX}/share/pkgconfig")
