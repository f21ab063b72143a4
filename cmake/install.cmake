# The installed layout: the program under games/ (or CMAKE_INSTALL_BINDIR), its data under share/rovat-quendle, and what
# a desktop needs to list it: a desktop entry, the icon as SVG and PNGs, AppStream metadata and a manual page. The
# program finds its data relative to itself, so the whole prefix can be moved.
# cmake/layout.cmake names the places.

install(TARGETS rovat-quendle RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION "${RQ_DATA_DESTINATION}")
# The desktop entry starts the program by its full path under the prefix given to cmake --install, since a prefix such
# as ~/.local is on no one's PATH. A moved prefix keeps the path that it was installed with.
set(desktop_entry "${CMAKE_BINARY_DIR}/${RQ_APP_ID}.desktop")
install(CODE "set(desktop_entry_source \"${PROJECT_SOURCE_DIR}/packaging/rovat-quendle.desktop\")
  set(desktop_entry \"${desktop_entry}\")
  set(program \"${CMAKE_INSTALL_BINDIR}/rovat-quendle\")")
install(CODE [=[
  cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE OUTPUT_VARIABLE EXEC)
  # Quoted, with each special character behind a backslash that is itself escaped as a string's, and % doubled.
  foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\\\${special}" EXEC "${EXEC}")
  endforeach()
  string(REPLACE "%" "%%" EXEC "\"${EXEC}\"")
  configure_file("${desktop_entry_source}" "${desktop_entry}" @ONLY)
]=])
install(FILES "${desktop_entry}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file(packaging/rovat-quendle.metainfo.xml "${RQ_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${RQ_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PROJECT_SOURCE_DIR}/assets/icon.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${RQ_APP_ID}.svg")

# PNG icons, drawn from the same picture with the game's own rasteriser. A cross-build draws them through its emulator.
set(RQ_ICON_SIZES 16 22 24 32 48 64 128 256 512)
add_executable(icon_png "${PROJECT_SOURCE_DIR}/packaging/icon_png.cpp")
target_link_libraries(icon_png PRIVATE ${SDL_LIBRARIES})
set(icon_folder "${CMAKE_BINARY_DIR}/icons")
set(icon_files ${RQ_ICON_SIZES})
list(TRANSFORM icon_files REPLACE "(.+)" "${icon_folder}/\\1x\\1.png")
add_custom_command(OUTPUT ${icon_files} COMMAND icon_png "${PROJECT_SOURCE_DIR}/assets/icon.svg" "${icon_folder}" ${RQ_ICON_SIZES}
                   DEPENDS icon_png "${PROJECT_SOURCE_DIR}/assets/icon.svg" COMMENT "Drawing the icon's PNGs" VERBATIM)
add_custom_target(icons ALL DEPENDS ${icon_files})
foreach(size ${RQ_ICON_SIZES})
  install(FILES "${icon_folder}/${size}x${size}.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${RQ_APP_ID}.png")
endforeach()

# The manual page, made from --help and --version (section 6, games).
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(manual "${CMAKE_BINARY_DIR}/rovat-quendle.6")
  # help2man runs the program itself, so a cross-build gives it a wrapper that goes through the emulator.
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/rovat-quendle-for-help" @ONLY
       CONTENT "#!/bin/sh\nexec @emulator@ \"$(dirname \"$0\")/rovat-quendle\" \"$@\"\n")
  file(CHMOD "${CMAKE_BINARY_DIR}/rovat-quendle-for-help" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  add_custom_command(
    OUTPUT "${manual}.gz"
    COMMAND "${HELP2MAN}" --no-info --section=6 "--name=six little games in a crooked toy theatre" "--include=${PROJECT_SOURCE_DIR}/packaging/rovat-quendle.h2m"
            "--output=${manual}" "${CMAKE_BINARY_DIR}/rovat-quendle-for-help"
    COMMAND sed -i "s/rovat-quendle-for-help/rovat-quendle/g; s/ROVAT-QUENDLE-FOR-HELP/ROVAT-QUENDLE/g" "${manual}"
    COMMAND gzip -9nf "${manual}"
    DEPENDS rovat-quendle "${PROJECT_SOURCE_DIR}/packaging/rovat-quendle.h2m"
    COMMENT "Making the manual page from --help" VERBATIM)
  add_custom_target(manual ALL DEPENDS "${manual}.gz")
  install(FILES "${manual}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
else()
  message(STATUS "help2man is missing, so no manual page is made (tools/install_packages package)")
endif()
