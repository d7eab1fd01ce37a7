# Run as a script after a test program is linked: lists the program's tests
# and writes one CTest test per test suite, which runs the suite's tests in
# one process.
#   TEST_PROGRAM  the test program
#   TEST_PREFIX   what the CTest names start with (the test folder's name)
#   TEST_TIMEOUT  seconds a suite may run
#   TEST_ENVIRONMENT  environment of the suite's process, or empty
#   WORKING_DIR   the folder the suite runs in
#   OUTPUT        the file to write
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE _listing ERROR_VARIABLE _errors RESULT_VARIABLE _result
                TIMEOUT 60)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "Cannot list the tests of ${TEST_PROGRAM} (${_result}):\n${_listing}${_errors}")
endif()

# A suite's line starts at the left edge and ends its name with a dot; the
# tests under it are indented. Suite names hold letters, digits, _ and /.
string(REGEX MATCHALL "(^|\n)[A-Za-z0-9_/]+\\." _suite_lines "${_listing}")
if(NOT _suite_lines)
  message(FATAL_ERROR "${TEST_PROGRAM} lists no test suite:\n${_listing}")
endif()
set(_content "")
foreach(_line IN LISTS _suite_lines)
  string(STRIP "${_line}" _suite)
  string(REGEX REPLACE "\\.$" "" _suite "${_suite}")
  set(_name "${TEST_PREFIX}.${_suite}")
  string(APPEND _content
         "add_test([==[${_name}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${_suite}.*]==])\n"
         "set_tests_properties([==[${_name}]==] PROPERTIES TIMEOUT ${TEST_TIMEOUT}"
         " WORKING_DIRECTORY [==[${WORKING_DIR}]==]")
  if(TEST_ENVIRONMENT)
    string(APPEND _content " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==]")
  endif()
  string(APPEND _content ")\n")
endforeach()
file(WRITE "${OUTPUT}" "${_content}")
