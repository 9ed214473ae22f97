# Finds every library the game needs. A missing one stops the configure step
# with one line naming the Debian package that provides it.

function(longshot_require found_var what package)
  if(NOT ${found_var})
    message(FATAL_ERROR "${what} was not found: install the Debian package ${package} (scripts/bootstrap does it)")
  endif()
endfunction()

find_package(SQLite3 QUIET)
longshot_require(SQLite3_FOUND "SQLite 3" libsqlite3-dev)

find_package(nlohmann_json 3 QUIET)
longshot_require(nlohmann_json_FOUND "nlohmann-json" nlohmann-json3-dev)

find_package(glm CONFIG QUIET)
longshot_require(glm_FOUND "GLM" libglm-dev)

# Module mode: Debian's BulletConfig.cmake names a library that does not exist.
find_package(Bullet MODULE QUIET)
longshot_require(BULLET_FOUND "Bullet" libbullet-dev)
add_library(longshot::bullet INTERFACE IMPORTED)
target_include_directories(longshot::bullet INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(longshot::bullet INTERFACE ${BULLET_LIBRARIES})

# Recast/Detour ship no CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h)
find_library(RECAST_LIBRARY Recast)
find_library(DETOUR_LIBRARY Detour)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd)
if(RECAST_INCLUDE_DIR AND RECAST_LIBRARY AND DETOUR_LIBRARY AND DETOUR_CROWD_LIBRARY)
  set(RECAST_FOUND TRUE)
endif()
longshot_require(RECAST_FOUND "Recast/Detour" librecast-dev)
add_library(longshot::recast INTERFACE IMPORTED)
target_include_directories(longshot::recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(longshot::recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

find_package(SDL2 CONFIG QUIET)
longshot_require(SDL2_FOUND "SDL2" libsdl2-dev)
find_package(PkgConfig QUIET)
longshot_require(PkgConfig_FOUND "pkg-config" pkg-config)
pkg_check_modules(EPOXY QUIET IMPORTED_TARGET epoxy)
longshot_require(EPOXY_FOUND "libepoxy" libepoxy-dev)
pkg_check_modules(IMGUI QUIET IMPORTED_TARGET imgui)
longshot_require(IMGUI_FOUND "Dear ImGui" "libimgui-dev libstb-dev")
set(IMGUI_BACKENDS_DIR /usr/share/doc/libimgui-dev/examples/backends)
if(NOT EXISTS ${IMGUI_BACKENDS_DIR}/imgui_impl_sdl.cpp)
  message(FATAL_ERROR "Dear ImGui's SDL and OpenGL backends were not found: install the Debian package libimgui-dev")
endif()

find_package(Threads REQUIRED)

if(LONGSHOT_TESTS)
  find_package(GTest CONFIG QUIET)
  longshot_require(GTest_FOUND "GoogleTest" "libgtest-dev libgmock-dev")
endif()
if(LONGSHOT_BENCH)
  find_package(benchmark QUIET)
  longshot_require(benchmark_FOUND "Google Benchmark" libbenchmark-dev)
endif()
