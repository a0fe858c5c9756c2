# Shared helpers for our own targets: warnings as errors, tests and benchmarks.

function(veldra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Werror)
endfunction()

# veldra_library(name SOURCES ... DEPS ...): a static library of our own code.
function(veldra_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  veldra_warnings(${name})
endfunction()

# veldra_test(name SOURCES ... DEPS ... [QT]): a GoogleTest executable registered with CTest.
function(veldra_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE
    VELDRA_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    VELDRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELDRA_STAGE_DIR="${VELDRA_STAGE_DIR}"
    VELDRA_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  veldra_warnings(${name})
  include(GoogleTest)
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# veldra_bench(name SOURCES ... DEPS ...): a Google Benchmark executable, built but not run by CTest.
function(veldra_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE VELDRA_STAGE_DIR="${VELDRA_STAGE_DIR}"
    VELDRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  veldra_warnings(${name})
endfunction()

# Adds every listed subfolder that has a CMakeLists.txt, in the given order (lower layers first).
macro(veldra_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()
