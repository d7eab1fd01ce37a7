# Installs the build into a fresh prefix, then reads an XLS workbook with a
# small reading program put beside the installed kerfwise, so that it runs
# the installed XLS reader, and with the same program moved to a folder
# without a reader, which must refuse the file naming the reader it looked
# for instead of taking one from the build.
#   BUILD_DIR  the build folder       PREFIX    the prefix to install into
#   PROBE      the reading program    WORKBOOK  the parts XLS of the tests
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${_result}):\n${_output}")
endif()
foreach(_program kerfwise kerfwise-xls-reader)
  if(NOT EXISTS "${PREFIX}/bin/${_program}")
    message(FATAL_ERROR "${PREFIX}/bin/${_program} was not installed:\n${_output}")
  endif()
endforeach()

get_filename_component(_probe_name "${PROBE}" NAME)
function(read_with folder expected)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY "${PROBE}" DESTINATION "${folder}")
  execute_process(COMMAND "${folder}/${_probe_name}" "${WORKBOOK}"
                  OUTPUT_VARIABLE _table ERROR_VARIABLE _errors)
  if(NOT _table STREQUAL expected)
    message(FATAL_ERROR "Read from ${folder}:\n${_table}${_errors}\nexpected:\n${expected}")
  endif()
endfunction()

read_with("${PREFIX}/bin" "Length|Width|Quantity|Material|Label|Made
600|400.5|2|Oak|door|2026-03-10
1200|0.1|1|Birch 18|shelf ü|
-3.25|1E-07|12345678901||long  text|1999-12-31
")
read_with("${PREFIX}/moved" "refused: The XLS reader ${PREFIX}/moved/kerfwise-xls-reader cannot be run: No such file or directory.
")
file(REMOVE_RECURSE "${PREFIX}")
