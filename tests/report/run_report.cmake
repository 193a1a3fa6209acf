# Runs vusko2-report in the folder of the settings files and compares its output, or its
# exit status, with what is expected.
#   -DTOOL=... -DCASES=<folder> -DARGS=<arguments joined by |> [-DEXPECTED=<file>]
#   [-DEXPECT_STATUS=<n>] [-DWITHOUT_ANALYSIS=ON] [-DKEYS=<KEY=VALUE joined by |>]
#   [-DERROR_HAS=<text>]
# WITHOUT_ANALYSIS drops the "analysis: " lines before comparing: the report around them
# must be the report without the analysis.
# KEYS: analysis lines that must be among the output; ERROR_HAS: a text standard error must hold.
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "|" ";" KEYS "${KEYS}")
execute_process(
  COMMAND ${TOOL} ${ARGS}
  WORKING_DIRECTORY ${CASES}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT DEFINED EXPECT_STATUS)
  set(EXPECT_STATUS 0)
endif()
if(NOT status STREQUAL EXPECT_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}\n${errors}")
endif()
if(WITHOUT_ANALYSIS)
  string(REGEX REPLACE "analysis: [^\n]*\n" "" actual "${actual}")
endif()
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} expected)
  if(NOT actual STREQUAL expected)
    get_filename_component(name ${EXPECTED} NAME)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual "${actual}")
    message(FATAL_ERROR "the report differs from ${name}; actual output: "
                        "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual\n${actual}")
  endif()
endif()
if(DEFINED ERROR_HAS)
  string(FIND "${errors}" "${ERROR_HAS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error lacks \"${ERROR_HAS}\":\n${errors}")
  endif()
endif()
foreach(key IN LISTS KEYS)
  string(FIND "${actual}" "analysis: ${key}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line \"analysis: ${key}\" in:\n${actual}")
  endif()
endforeach()
