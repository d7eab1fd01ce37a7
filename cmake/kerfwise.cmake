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

# One test executable per folder, from every .cpp in tests/<folder>/ and its
# rooms; the folder's shared test helpers stay at its top. A window-side
# folder passes GUI: its main then comes from the GUI test support (it
# creates the application object) and CTest runs it on the offscreen
# platform, so no display is needed.
# kw_add_test(folder [GUI] [ROOMS room...] [LINKS] dependency...)
function(kw_add_test folder)
  cmake_parse_arguments(_kw "GUI" "" "ROOMS;LINKS" ${ARGN})
  kw_glob_sources(_sources ROOMS ${_kw_ROOMS})
  if(NOT _sources)
    return()
  endif()
  set(_target test_${folder})
  add_executable(${_target} ${_sources})
  target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${_target} PRIVATE ${_kw_LINKS} ${_kw_UNPARSED_ARGUMENTS})
  target_compile_definitions(${_target} PRIVATE KW_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  if(_kw_GUI)
    target_link_libraries(${_target} PRIVATE kw_gui_test_support)
    gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${_target} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endif()
endfunction()
