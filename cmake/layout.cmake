# Where an installed game lies. Debian keeps games under games/; the program reaches its data by a relative path.
set(CMAKE_INSTALL_BINDIR games CACHE PATH "Where the program is installed")
include(GNUInstallDirs)
set(RQ_APP_ID "org.rovatquendle.RovatQuendle")
set(RQ_DATA_DESTINATION "${CMAKE_INSTALL_DATADIR}/rovat-quendle")
file(RELATIVE_PATH RQ_INSTALLED_DATA "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/rovat-quendle")
set(RQ_HOMEPAGE "https://rovatquendle.org/" CACHE STRING "The game's web page, which also serves docs/screens.png")
set(RQ_RELEASE_DATE "2026-12-29")
# A program built from a checkout prefers that checkout's assets/; a packaged one knows of none, and so names no folder
# of the machine that built it.
set(RQ_CHECKOUT "${PROJECT_SOURCE_DIR}" CACHE PATH "The checkout whose assets/ the program may use; empty for none")
