# A thread that hands a call to the page's thread waits on a lock and a condition in its own stack frame. The runtime's
# C library, once the call is done, unlocks and only then signals the condition: by then the caller may have seen the
# call done without waiting, returned, and used that stack again, so the signal walks and writes whatever lies there
# now (a crash inside the signal, or a task queue or a lock of someone else's broken). Every program here links its
# own build of the runtime's file instead, mended to signal before it unlocks; the library's copy is then never
# taken, since this one defines all that it does. Included from cmake/web.cmake.
get_filename_component(emscripten_root ${CMAKE_CXX_COMPILER} DIRECTORY)
set(original ${emscripten_root}/system/lib/pthread/proxying.c)
set(mended ${CMAKE_BINARY_DIR}/web_runtime/proxying.c)
set(object ${CMAKE_BINARY_DIR}/web_runtime/proxying.o)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${original} ${CMAKE_CURRENT_LIST_FILE})

file(READ ${original} source)
set(late_signal "pthread_mutex_unlock(&ctx->sync.mutex);\n    pthread_cond_signal(&ctx->sync.cond);")
set(early_signal "pthread_cond_signal(&ctx->sync.cond);\n    pthread_mutex_unlock(&ctx->sync.mutex);")
string(REPLACE "${late_signal}" "" rest "${source}")
string(LENGTH "${source}" before)
string(LENGTH "${rest}" after)
string(LENGTH "${late_signal}" each)
math(EXPR found "(${before} - ${after}) / ${each}")
# Where a call is done and where it is canceled; a toolchain that differs must be looked at again.
if(NOT found EQUAL 2)
  message(FATAL_ERROR "${original} signals a finished call ${found} times after unlocking, not twice as expected")
endif()
string(REPLACE "${late_signal}" "${early_signal}" source "${source}")
set(written "")
if(EXISTS ${mended})
  file(READ ${mended} written)
endif()
if(written STREQUAL source AND EXISTS ${object})
  add_link_options(${object})
  return()
endif()
file(WRITE ${mended} "${source}")
file(REMOVE ${object})

# As the toolchain builds its multi-threaded C library.
set(library ${emscripten_root}/system/lib)
execute_process(
  COMMAND ${emscripten_root}/emcc -c ${mended} -o ${object} -std=c99 -D_XOPEN_SOURCE=700 -DNDEBUG -Os -fno-builtin
          -pthread -sSTRICT -Werror -Wno-unused-result -I${library}/libc/musl/src/internal
          -I${library}/libc/musl/src/include -I${library}/libc/musl/include -I${library}/libc -I${library}/pthread
  RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "The mended ${mended} does not compile:\n${errors}")
endif()
add_link_options(${object})
