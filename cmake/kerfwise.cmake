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
    # The moc step of a window folder learns its headers from its last run,
    # so a header that arrives with a new source (a merge, a checkout) is not
    # looked at in an existing build folder and its class links without its
    # meta-object code. When the folder's headers change, the step's stamp
    # goes, and the next build runs the step again.
    file(GLOB _headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    string(JOIN "\n" _header_list ${_headers})
    set(_header_list_file "${CMAKE_CURRENT_BINARY_DIR}/${_target}_headers.txt")
    set(_known_header_list "")
    if(EXISTS "${_header_list_file}")
      file(READ "${_header_list_file}" _known_header_list)
    endif()
    if(NOT _header_list STREQUAL _known_header_list)
      file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${_target}_autogen/timestamp")
      file(WRITE "${_header_list_file}" "${_header_list}")
    endif()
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

# GoogleTest's header is most of what every test file parses, so the test
# code compiles it once, as a precompiled header. GCC accepts one only where
# it was made with the same code-generation flags and definitions, and the
# tests come in two kinds that differ there: the engine-side ones, and the
# window-side ones with Qt's definitions and position-independent code. Each
# kind's header is built by the support library of its kind and reused by
# every test target of that kind. Measured: a larger header with the
# standard and Qt headers took longer to load than it saved in parsing.
# kw_test_precompile_headers(target GUI|ENGINE)
function(kw_test_precompile_headers target kind)
  if(kind STREQUAL "GUI")
    set(_host kw_gui_test_support)
  else()
    set(_host kw_test_support)
  endif()
  if(target STREQUAL _host)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  else()
    target_precompile_headers(${target} REUSE_FROM ${_host})
  endif()
endfunction()

# ccache leaves every compilation that uses a precompiled header uncached
# unless told that the header's definitions and time macros need no check of
# their own: it holds GoogleTest alone, built with the same flags ccache
# hashes, and no code uses __DATE__ or __TIME__.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(GET CMAKE_CXX_COMPILER_LAUNCHER 0 _kw_launcher)
  get_filename_component(_kw_launcher "${_kw_launcher}" NAME)
  if(_kw_launcher STREQUAL "ccache")
    set(_kw_sloppiness "$ENV{CCACHE_SLOPPINESS}")
    string(REPLACE "," ";" _kw_sloppiness "${_kw_sloppiness}")
    list(APPEND _kw_sloppiness pch_defines time_macros)
    list(REMOVE_DUPLICATES _kw_sloppiness)
    string(REPLACE ";" "," _kw_sloppiness "${_kw_sloppiness}")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${_kw_sloppiness}
        ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endif()

# CTest runs each test suite of a window-side test program in a process of
# its own, and each engine-side test alone. Starting a window-side program
# costs a tenth to a fifth of a second (the loader, Qt's platform and
# fonts), more than most of its tests take, so a process per test made the
# start-ups most of the test run; a suite's tests share their fixture and
# run together, as they do when the program is run by hand. The suites are
# listed after each link, so a new suite needs no edit here. A failing or
# skipped test is named in its suite's output.
# kw_discover_test_suites(target prefix TIMEOUT seconds [ENVIRONMENT var=value])
function(kw_discover_test_suites target prefix)
  cmake_parse_arguments(_kw "" "TIMEOUT;ENVIRONMENT" "" ${ARGN})
  set(_suites "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} "-DTEST_PROGRAM=$<TARGET_FILE:${target}>" "-DTEST_PREFIX=${prefix}"
            "-DTEST_TIMEOUT=${_kw_TIMEOUT}" "-DTEST_ENVIRONMENT=${_kw_ENVIRONMENT}"
            "-DWORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" "-DOUTPUT=${_suites}"
            -P "${PROJECT_SOURCE_DIR}/cmake/discover_test_suites.cmake"
    BYPRODUCTS "${_suites}"
    VERBATIM)
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(WRITE "${_include}"
       "if(EXISTS [==[${_suites}]==])\n"
       "  include([==[${_suites}]==])\n"
       "else()\n"
       "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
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
      kw_test_precompile_headers(${_target}_helpers GUI)
    else()
      target_link_libraries(${_target}_helpers PRIVATE GTest::gtest GTest::gmock)
      kw_test_precompile_headers(${_target}_helpers ENGINE)
    endif()
  endif()
  add_executable(${_target} ${_sources})
  # A test folder's files compile as one unit: most of a test file's compile
  # time went to parsing and generating the code of GoogleTest, Qt and the
  # standard library it includes, which the folder's files now share. So the
  # file-local helpers of a folder's test files need names of their own in
  # the folder, and a helper that several files want lives once in a header.
  # The whole folder forms one unit, not batches, so that a clash shows up
  # when the file is written, whatever the files around it.
  set_target_properties(${_target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  if(_kw_HELPERS)
    target_link_libraries(${_target} PRIVATE ${_target}_helpers)
  endif()
  target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${_target} PRIVATE ${_kw_LINKS} ${_kw_UNPARSED_ARGUMENTS})
  target_compile_definitions(${_target} PRIVATE KW_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  kw_test_compile_options(${_target})
  if(_kw_GUI)
    target_link_libraries(${_target} PRIVATE kw_gui_test_support)
    kw_test_precompile_headers(${_target} GUI)
    kw_discover_test_suites(${_target} ${folder} TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${_target} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
    kw_test_precompile_headers(${_target} ENGINE)
    gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# A program runs the XLS reader from its own folder only, so a program that
# reads XLS workbooks and is built in another folder than the reader gets a
# copy of the reader beside it, made again whenever the reader is.
# kw_xls_reader_beside(target)
function(kw_xls_reader_beside target)
  get_target_property(_folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT _folder)
    set(_folder "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  set(_copy "${_folder}/kerfwise-xls-reader")
  add_custom_command(OUTPUT "${_copy}"
                     COMMAND ${CMAKE_COMMAND} -E copy "$<TARGET_FILE:kerfwise-xls-reader>" "${_copy}"
                     DEPENDS kerfwise-xls-reader
                     VERBATIM)
  add_custom_target(${target}_xls_reader DEPENDS "${_copy}")
  add_dependencies(${target} ${target}_xls_reader)
endfunction()
