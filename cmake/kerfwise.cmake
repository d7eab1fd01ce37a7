# One library per source folder: every .cpp of the folder belongs to it, so
# adding a file needs no edit here. A folder split into rooms names them after
# ROOMS; their sources join the same library. A folder without sources yet is
# an INTERFACE library, which keeps its dependants linkable.
function(kw_glob_sources out)
  cmake_parse_arguments(_kw "" "" "ROOMS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(_room IN LISTS _kw_ROOMS)
    file(GLOB _room_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${_room}/*.cpp")
    list(APPEND _sources ${_room_sources})
  endforeach()
  set(${out} ${_sources} PARENT_SCOPE)
endfunction()

# kw_add_library(folder [ROOMS room...] [LINKS] dependency...)
function(kw_add_library folder)
  cmake_parse_arguments(_kw "" "" "ROOMS;LINKS" ${ARGN})
  kw_glob_sources(_sources ROOMS ${_kw_ROOMS})
  set(_links ${_kw_LINKS} ${_kw_UNPARSED_ARGUMENTS})
  set(_target kw_${folder})
  if(_sources)
    add_library(${_target} STATIC ${_sources})
    target_include_directories(${_target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${_target} PUBLIC ${_links})
  else()
    add_library(${_target} INTERFACE)
    target_include_directories(${_target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${_target} INTERFACE ${_links})
  endif()
endfunction()

# Test code compiles without optimisation: most of a test file's compile
# time went to optimising the inline code of GoogleTest, Qt and the fixtures,
# which the tests run once. The code under test keeps the build type's flags
# in its own libraries, so it is tested as it ships; -g, the warnings and a
# sanitized build's flags stay as they are.
function(kw_test_compile_options target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0>)
endfunction()

# One test executable per folder, from every .cpp in tests/<folder>/ and its
# rooms; the folder's shared test helpers stay at its top. A window-side
# folder passes GUI: its main then comes from the GUI test support (it
# creates the application object) and CTest runs it on the offscreen
# platform, so no display is needed. Helpers that another folder's tests
# use too are named after HELPERS: they compile once, into the object library
# test_<folder>_helpers, which the folder's tests and the others link.
# kw_add_test(folder [GUI] [ROOMS room...] [HELPERS file...] [LINKS] dependency...)
function(kw_add_test folder)
  cmake_parse_arguments(_kw "GUI" "" "ROOMS;HELPERS;LINKS" ${ARGN})
  kw_glob_sources(_sources ROOMS ${_kw_ROOMS})
  if(NOT _sources)
    return()
  endif()
  set(_target test_${folder})
  if(_kw_HELPERS)
    list(TRANSFORM _kw_HELPERS PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    list(REMOVE_ITEM _sources ${_kw_HELPERS})
    add_library(${_target}_helpers OBJECT ${_kw_HELPERS})
    target_include_directories(${_target}_helpers PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${_target}_helpers PUBLIC ${_kw_LINKS} ${_kw_UNPARSED_ARGUMENTS})
    kw_test_compile_options(${_target}_helpers)
    if(_kw_GUI)
      target_link_libraries(${_target}_helpers PRIVATE kw_gui_test_support)
    else()
      target_link_libraries(${_target}_helpers PRIVATE GTest::gtest GTest::gmock)
    endif()
  endif()
  add_executable(${_target} ${_sources})
  if(_kw_HELPERS)
    target_link_libraries(${_target} PRIVATE ${_target}_helpers)
  endif()
  target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${_target} PRIVATE ${_kw_LINKS} ${_kw_UNPARSED_ARGUMENTS})
  target_compile_definitions(${_target} PRIVATE KW_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  kw_test_compile_options(${_target})
  if(_kw_GUI)
    target_link_libraries(${_target} PRIVATE kw_gui_test_support)
    gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${_target} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endif()
endfunction()
