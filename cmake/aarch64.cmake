# Cross-builds for 64-bit ARM (phones, single-board computers) with Clang, from Debian's arm64 libraries installed beside
# the native ones: dpkg --add-architecture arm64, then tools/install_packages package. There is no sysroot; the arm64
# files sit in Debian's multiarch folders. Programs built here, tests among them, run through qemu's user emulation.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)

# pkg-config reads only the arm64 descriptions, and the architecture-independent ones.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
