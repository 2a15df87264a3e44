# Helpers that keep the per-folder CMake files short: sources are found by glob, so a
# new source or test file needs no edit here.

# Sources of a folder tree without its tests.
function(suite_collect_sources out_var)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  list(FILTER all EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER all EXCLUDE REGEX "/testdata/")
  set(${out_var} ${all} PARENT_SCOPE)
endfunction()

# One GoogleTest executable for the *_test.cpp files of a folder tree, registered with CTest.
# Test processes find the install, source and build folders in the environment.
function(suite_add_tests name)
  cmake_parse_arguments(T "" "" "DIRS;LIBS;DEPENDS" ${ARGN})
  set(tests)
  foreach(dir IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*_test.cpp)
    list(APPEND tests ${found})
  endforeach()
  if(NOT tests)
    return()
  endif()
  add_executable(${name} ${tests} ${PROJECT_SOURCE_DIR}/cmake/test_environment.cpp)
  target_compile_definitions(${name} PRIVATE
    SUITE_INSTALL_DIR_VALUE="${SUITE_INSTALL_DIR}"
    SUITE_SOURCE_DIR_VALUE="${CMAKE_SOURCE_DIR}"
    SUITE_BINARY_DIR_VALUE="${CMAKE_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  # Each case requires the fixture whose last test checks that the install folder is as
  # it was built (tools/install_listing).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES FIXTURES_REQUIRED install_as_built)
endfunction()

# A plug-in module: a shared object named <name>.arx in the install folder's support
# folder (or OUTPUT_DIRECTORY), exporting only acrxEntryPoint and acrxGetApiVersion.
# Its sources are the given SOURCES plus those found under DIRS.
function(suite_add_module name)
  cmake_parse_arguments(M "" "OUTPUT_NAME;OUTPUT_DIRECTORY" "DIRS;SOURCES;LIBS" ${ARGN})
  suite_collect_sources(srcs ${M_DIRS})
  list(APPEND srcs ${M_SOURCES})
  add_library(${name} MODULE ${srcs})
  if(NOT M_OUTPUT_NAME)
    set(M_OUTPUT_NAME ${name})
  endif()
  if(NOT M_OUTPUT_DIRECTORY)
    set(M_OUTPUT_DIRECTORY ${SUITE_SUPPORT_DIR})
  endif()
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".arx" OUTPUT_NAME ${M_OUTPUT_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${M_OUTPUT_DIRECTORY}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE host ${M_LIBS})
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic)
  # Every symbol resolved at link time, except in the libFuzzer build, where the modules
  # take the sanitizers' and the fuzzer's symbols from the program that loads them.
  if(NOT SUITE_LIBFUZZER)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
