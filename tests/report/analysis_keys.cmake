# Runs vusko2-report in the folder of the settings files and checks some of its analysis lines,
# or the exit status and a word of its standard error.
#   -DTOOL=... -DCASES=<folder> -DARGS=<arguments joined by |> [-DKEYS=<KEY=VALUE joined by |>]
#   [-DEXPECT_STATUS=<n>] [-DERROR_HAS=<text>]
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
