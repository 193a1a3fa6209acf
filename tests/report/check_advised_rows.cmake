# Every row the adviser gives for the cores whose names match CORES is rerun the ordinary way:
# the settings file with the row's turns in Edit7, its strands in Edit8 and Edit9, its gap in
# Edit10 and its induction field in Edit12, through
# --core CORE --analysis --material MATERIAL, gives the row's figures.
#   -DTOOL=... -DCASES=<folder> -DFILE=<settings file> -DMATERIAL=<name>
#   -DADVISE=<adviser arguments joined by |> -DCORES=<regex of core names> -DWORK=<folder>
cmake_policy(VERSION 3.25)  # empty lines of the settings file are list elements
string(REPLACE "|" ";" ADVISE "${ADVISE}")
execute_process(
  COMMAND ${TOOL} --advise ${ADVISE} --material ${MATERIAL} ${FILE}
  WORKING_DIRECTORY ${CASES}
  OUTPUT_VARIABLE advice
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the adviser exited with ${status}")
endif()
file(READ ${CASES}/${FILE} settings)
string(REGEX REPLACE "\r?\n" ";" settings "${settings}")
string(REPLACE "\n" ";" rows "${advice}")
list(POP_FRONT rows header)
string(REPLACE "\t" ";" header "${header}")
set(compared core_loss_w copper_loss_w total_loss_w core_temperature_c verdict frequency_hz)
set(checked 0)
foreach(row IN LISTS rows)
  if(row STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" cells "${row}")
  list(GET cells 0 core)
  if(NOT core MATCHES "${CORES}")
    continue()
  endif()
  # Settings line (from 0) of each field the row gives, and its column.
  set(lines "${settings}")
  foreach(field IN ITEMS "6:turns" "7:strands_primary" "8:strands_secondary" "9:gap_mm"
                         "11:induction_field_t")
    string(REPLACE ":" ";" field "${field}")
    list(GET field 0 line)
    list(GET field 1 column)
    list(FIND header ${column} at)
    list(GET cells ${at} value)
    string(REPLACE "." "," value "${value}")
    list(REMOVE_AT lines ${line})
    list(INSERT lines ${line} ${value})
  endforeach()
  list(FIND header turns at)
  list(GET cells ${at} turns)
  list(JOIN lines "\r\n" text)
  string(MAKE_C_IDENTIFIER "${core}" stem)
  file(WRITE ${WORK}/${stem}.pelnora "${text}")
  execute_process(
    COMMAND ${TOOL} --core ${core} --analysis --material ${MATERIAL} ${WORK}/${stem}.pelnora
    OUTPUT_VARIABLE rerun
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "--core ${core} --analysis exited with ${status}")
  endif()
  foreach(key IN LISTS compared)
    list(FIND header ${key} at)
    list(GET cells ${at} value)
    string(FIND "${rerun}" "analysis: ${key}=${value}\n" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${core}, ${turns} turns: the rerun does not give ${key}=${value}:\n"
                          "${rerun}")
    endif()
  endforeach()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "the adviser gave no row of a core matching ${CORES}:\n${advice}")
endif()
message(STATUS "${checked} rows rerun")
