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

find_package(Threads REQUIRED)

if(LONGSHOT_TESTS)
  find_package(GTest CONFIG QUIET)
  longshot_require(GTest_FOUND "GoogleTest" "libgtest-dev libgmock-dev")
endif()
if(LONGSHOT_BENCH)
  find_package(benchmark QUIET)
  longshot_require(benchmark_FOUND "Google Benchmark" libbenchmark-dev)
endif()
