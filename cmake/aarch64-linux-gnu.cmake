# Cross build for 64-bit ARM Linux with Debian's aarch64-linux-gnu compilers
# against a sysroot of Debian's arm64 packages (scripts/make-arm64-sysroot.sh).
# Test programs run under qemu-user with the sysroot as their root.
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
#         -DPROJECT1_ARM64_SYSROOT=<sysroot>
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PROJECT1_DEBIAN_ARCHITECTURE arm64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT PROJECT1_ARM64_SYSROOT)
    message(FATAL_ERROR "Set PROJECT1_ARM64_SYSROOT to the arm64 sysroot (scripts/make-arm64-sysroot.sh makes one)")
endif()
# Checks that compile test projects load this file again: hand the sysroot on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PROJECT1_ARM64_SYSROOT)
set(CMAKE_SYSROOT ${PROJECT1_ARM64_SYSROOT})

# Libraries, headers and packages come from the sysroot only; build tools
# (Qt's moc and rcc among them) from this machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
# lupdate and lrelease run here too: their package is this machine's.
set(Qt6LinguistTools_DIR ${QT_HOST_PATH_CMAKE_DIR}/Qt6LinguistTools)

# Qt looks for its plugins (the offscreen platform of the widget tests) where
# it was installed; under qemu that is inside the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${PROJECT1_ARM64_SYSROOT}
    -E QT_PLUGIN_PATH=${PROJECT1_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins)
