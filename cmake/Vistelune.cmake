find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# vistelune_library(NAME DIR USES folder... DEPS lib... [EXCLUDE file...]): a static library of every .cpp
# under DIR but the excluded, aliased vl::NAME. Its include folder holds only the source folders it USES (links into the source tree, so
# `#include "engine/ES2Renderer.h"` reads as it does everywhere), and it links only its DEPS: a library cannot
# include a layer above it.
function(vistelune_library name dir)
  cmake_parse_arguments(ARG "" "" "USES;DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(file ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${dir}/${file})
  endforeach()
  add_library(${name} STATIC ${sources})
  add_library(vl::${name} ALIAS ${name})
  vistelune_include_folder(${name} ${ARG_USES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vistelune_include_folder(TARGET folder...): TARGET's private include folder, made of links to those folders.
function(vistelune_include_folder target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# The source folders of each layer, lowest first; a layer may include its own and those below it.
set(VISTELUNE_PLATFORM_BASE platform/base)
set(VISTELUNE_PLATFORM_GRAPHICS ${VISTELUNE_PLATFORM_BASE} platform/graphics)
set(VISTELUNE_PLATFORM_GL ${VISTELUNE_PLATFORM_GRAPHICS} platform/gl)
set(VISTELUNE_PLATFORM_UI ${VISTELUNE_PLATFORM_GRAPHICS} platform/ui)
set(VISTELUNE_PLATFORM ${VISTELUNE_PLATFORM_GL} platform/ui platform/services)
set(VISTELUNE_ENGINE ${VISTELUNE_PLATFORM_GL} platform/ui engine)  # of the toolkit only views (a test says so)

# vistelune_tests(FOLDER DEPS lib...): one GoogleTest binary for tests/FOLDER, labelled FOLDER. Tests may
# include anything.
function(vistelune_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${folder}_tests ${sources})
  target_include_directories(${folder}_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${folder}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${folder}_tests PRIVATE
    VISTELUNE_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VISTELUNE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_dependencies(${folder}_tests bundle)
  gtest_discover_tests(${folder}_tests
    PROPERTIES LABELS ${folder} ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1"
    DISCOVERY_TIMEOUT 60)
endfunction()
