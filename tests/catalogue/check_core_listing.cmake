# vusko2-report --list-cores: the header, the number of cores and the field texts of the
# cores the catalogue is checked by; in English the field texts take a decimal point.
#   cmake -DTOOL=... -P check_core_listing.cmake
execute_process(COMMAND ${TOOL} --list-cores OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}")
endif()
string(REGEX MATCHALL "\n" lines "${listing}")
list(LENGTH lines count)
math(EXPR cores "${count} - 1")
if(cores LESS 500)
  message(FATAL_ERROR "${cores} cores listed, expected at least 500")
endif()
set(expected
    "^name\tkind\tedit1\tedit2\tedit3\tedit4\tae_mm2\tle_mm\tve_mm3\t"
    "\nT 40/24/16\tring\t40\t24\t16\t\t125.3\t96.29\t12060\t"
    "\nE 55/28/21\tE\t27,5\t55,15\t16,95\t20,7\t353\t123.6\t43640\t"
    "\nU 26/22/16\tU\t22,2\t25,8\t8,4\t16\t138.2\t97.53\t13480\t"
    "\nETD 34/17/11\tE\t17,3\t34,2\t10,8\t8,482\t97.16\t78.35\t7613\t")
foreach(line IN LISTS expected)
  if(NOT listing MATCHES "${line}")
    message(FATAL_ERROR "listing lacks: ${line}")
  endif()
endforeach()

execute_process(COMMAND ${TOOL} --language=en --list-cores OUTPUT_VARIABLE english
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT english MATCHES "\nE 55/28/21\tE\t27.5\t55.15\t16.95\t20.7\t353\t")
  message(FATAL_ERROR "English listing: status ${status}, no E 55/28/21 with decimal points")
endif()
if(english MATCHES "\t[0-9]+,[0-9]")
  message(FATAL_ERROR "English listing has a decimal comma")
endif()
message(STATUS "${cores} cores listed")
