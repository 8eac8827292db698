# Run by CTest: GENERATOR, given FOLDER and the comma-separated NAMES of which UNKNOWN cannot be
# made, must exit with status 1 (not crash), name UNKNOWN on stderr and leave FOLDER empty.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
string(REPLACE "," ";" names "${NAMES}")
execute_process(COMMAND ${GENERATOR} ${FOLDER} ${names}
    RESULT_VARIABLE status ERROR_VARIABLE message)
file(GLOB written ${FOLDER}/*)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "exit status ${status}, expected 1; stderr: ${message}")
endif()
if(NOT message MATCHES "\"${UNKNOWN}\"")
    message(FATAL_ERROR "stderr does not name \"${UNKNOWN}\": ${message}")
endif()
if(written)
    message(FATAL_ERROR "wrote ${written}")
endif()
