find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# vistelune_library(NAME DIR [DEPS ...]): a static library of every .cpp under DIR.
function(vistelune_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    # A folder with headers only (or not written yet) still carries its dependencies.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vistelune_tests(FOLDER [DEPS ...]): one GoogleTest binary for tests/FOLDER, labelled FOLDER.
function(vistelune_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests ${sources})
  target_include_directories(${folder}_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${folder}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${folder}_tests PRIVATE
    VISTELUNE_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VISTELUNE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(TARGET bundle)
    add_dependencies(${folder}_tests bundle)
  endif()
  gtest_discover_tests(${folder}_tests
    PROPERTIES LABELS ${folder} ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1"
    DISCOVERY_TIMEOUT 60)
endfunction()
