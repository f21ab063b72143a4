# The browser build's flags, for every target: C++ exceptions as JavaScript ones (the C libraries are built so), the
# standard library's stop tokens, and the libraries from the toolchain's prefix. Included where cmake/emscripten.cmake
# is the toolchain.
add_compile_options(-fexceptions -fexperimental-library)
# Growing memory slows threads' access to it from JavaScript, which the game hardly does.
add_link_options(-fexceptions -Wno-pthreads-mem-growth -sALLOW_MEMORY_GROWTH=1 -sSTACK_SIZE=1MB -sDEFAULT_PTHREAD_STACK_SIZE=1MB)
# Threads are told of work sent to them by message (see web_thread_wakeups.js).
add_link_options("SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/web_thread_wakeups.js")
# A call handed to the page's thread leaves the caller's stack alone once it is done (see web_page_calls.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/web_page_calls.cmake)
include_directories(SYSTEM ${RQ_WEB_PREFIX}/include)
link_directories(${RQ_WEB_PREFIX}/lib)
# SDL_ttf's own library needs FreeType, which its description names only for a shared build. Emscripten takes
# -lSDL2_mixer for its own download of the library, which cannot be had: it is named by its file instead.
link_libraries(freetype ${RQ_WEB_PREFIX}/lib/libSDL2_mixer.a)
add_link_options(-sUSE_SDL_MIXER=0)

# Test programs run under node, on the real file system, with the program's main on a thread of its own so that the
# page's thread stays free to start the others.
set(RQ_TEST_LINK_OPTIONS -sNODERAWFS=1 -sPROXY_TO_PTHREAD=1 -sEXIT_RUNTIME=1 --profiling-funcs)

# Sets up the game's program for the page: WebGL 2, or 1 where that is all there is; the assets, and the fonts that the
# settings name, in the page's file system where an installed game finds them; a pool of threads started before the
# game is (the frame loop cannot wait for one to start); sound that resumes on the first touch.
function(rq_web_program target)
  set(RQ_WEB_CJK_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc CACHE FILEPATH
      "The file preloaded as the CJK font: the whole one, or one cut to the game's texts")
  set_target_properties(${target} PROPERTIES SUFFIX .js)

  # The page's file system cannot hold links: it gets a copy of the assets with every link replaced by what it names.
  # The program is linked again, and its data packed again, whenever an asset or a font changes.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set(copy ${CMAKE_BINARY_DIR}/assets)
  add_custom_command(OUTPUT ${copy}.stamp
    COMMAND rm -rf ${copy}
    COMMAND cp -rL ${PROJECT_SOURCE_DIR}/assets ${copy}
    COMMAND touch ${copy}.stamp
    DEPENDS ${assets} VERBATIM)
  add_custom_target(${target}_assets DEPENDS ${copy}.stamp)
  add_dependencies(${target} ${target}_assets)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${copy}.stamp ${RQ_WEB_CJK_FONT})
  target_link_options(${target} PRIVATE
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1 -sINITIAL_MEMORY=256MB
    "-sPTHREAD_POOL_SIZE=Math.max(4,navigator.hardwareConcurrency)+4"
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web_library_functions.json
    "SHELL:--preload-file ${copy}@/share/rovat-quendle"
    "SHELL:--preload-file /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf@/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
    "SHELL:--preload-file ${RQ_WEB_CJK_FONT}@/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
  if(EXISTS ${PROJECT_SOURCE_DIR}/web/runtime.js)
    target_link_options(${target} PRIVATE "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/runtime.js")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/runtime.js)
  endif()
endfunction()
