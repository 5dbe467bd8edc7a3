# Runs norvex-table and checks one behaviour, chosen by CHECK.
cmake_minimum_required(VERSION 3.25)

# Runs the tool with the given arguments. Sets `bytes` to its stdout in hexadecimal (CMake drops
# the CR of CR LF from text it reads), `text` to that stdout as text, `status` and `error`.
macro(run)
    set(file "${CMAKE_CURRENT_BINARY_DIR}/norvex-table-${CHECK}.out")
    execute_process(COMMAND ${NORVEX_TABLE} ${ARGN}
        OUTPUT_FILE "${file}" ERROR_VARIABLE error RESULT_VARIABLE status)
    file(READ "${file}" bytes HEX)
    file(READ "${file}" text)
    file(REMOVE "${file}")
endmacro()

function(expect_equal actual expected what)
    if(NOT "${actual}" STREQUAL "${expected}")
        message(FATAL_ERROR "${what}: expected [${expected}] got [${actual}]")
    endif()
endfunction()

function(expect_output expected)
    run(${ARGN})
    expect_equal("${status}" "0" "exit status of ${ARGN}")
    string(HEX "${expected}" expected)
    expect_equal("${bytes}" "${expected}" "bytes of ${ARGN}")
endfunction()

set(CRLF "\r\n")

if(CHECK STREQUAL "default_table")
    run()
    expect_equal("${status}" "0" "exit status")
    expect_equal("${error}" "" "stderr")
    string(LENGTH "${bytes}" digits)
    expect_equal("${digits}" "16032" "hex digits of 8,016 bytes")
    string(REGEX MATCHALL "0d0a" lineEnds "${bytes}")
    list(LENGTH lineEnds count)
    expect_equal("${count}" "501" "CR LF line ends")
    string(REGEX MATCHALL "[0-9]\\.[0-9][0-9][0-9]    0\\.[0-9][0-9][0-9]\n" lines "${text}")
    list(LENGTH lines count)
    expect_equal("${count}" "501" "well-formed lines")
    list(GET lines 0 first)
    list(GET lines 123 at123)
    list(GET lines 500 last)
    expect_equal("${first}" "0.000    0.250\n" "first line")
    expect_equal("${at123}" "1.230    0.100\n" "line of 1.23 s")
    expect_equal("${last}" "5.000    0.024\n" "last line")
    # The defaults spelled out give the same bytes.
    set(defaults "${bytes}")
    run(--zone IIA --group 1B --site S3 --system 1 --q 1.20 --step 0.01)
    expect_equal("${bytes}" "${defaults}" "explicit defaults")

elseif(CHECK STREQUAL "step_tables")
    expect_output("0.000    0.250${CRLF}1.000    0.120${CRLF}2.000    0.075${CRLF}3.000    0.057${CRLF}4.000    0.035${CRLF}5.000    0.024${CRLF}"
        --step 1)
    run(--zone=III --group=3 --step=1)
    string(SUBSTRING "${text}" 0 15 first)
    expect_equal("${first}" "0.000    0.220\n" "first line of zone III, group 3")
    run(--step 0.5)
    string(REGEX MATCHALL "    0\\.[0-9][0-9][0-9]" ordinates "${text}")
    string(REPLACE "    " "" ordinates "${ordinates}")
    expect_equal("${ordinates}" "0.250;0.190;0.120;0.091;0.075;0.065;0.057;0.044;0.035;0.029;0.024" "ordinates at 0.5 s")

elseif(CHECK STREQUAL "readout")
    expect_output(" ( 0.000 : 0.250 )\n ( 0.100 : 0.210 )\n ( 1.230 : 0.100 )\n ( 3.000 : 0.057 )\n ( 5.600 : 0.020 )\n"
        --at 0 --at 0.1 --at 1.23 --at 3 --at 5.6)
    expect_output(" ( 1.230 : 0.100 )\n ( 0.500 : 0.190 )\n ( 7.000 : 0.014 )\n"
        --at 1.229999999999999999999999999999999 --at=.5 --at 7.)

elseif(CHECK STREQUAL "bad_invocations")
    # One invocation per element, its arguments separated by "|".
    string(REPEAT "9" 400 huge) # past the range of a double
    set(cases
        "--zone|IV" "--zone" "--group|4" "--site|S5" "--site|S3: Site Meuble" "--system|21" "--system|-1"
        "--system|1.5" "--q|1.2" "--q|1,20" "--step|0.2" "--step" "--at|-1" "--at|-0" "--at|abc" "--at|1e3"
        "--at|inf" "--at|nan" "--at|1.2.3" "--at|." "--at= " "--at|1 " "--at|${huge}" "--at|0.5|--zone|X"
        "--verbose" "-h" "table")
    foreach(case IN LISTS cases)
        string(REPLACE "|" ";" arguments "${case}")
        string(REPLACE "|" " " shown "${case}")
        run(${arguments})
        expect_equal("${status}" "2" "exit status of [${shown}]")
        expect_equal("${bytes}" "" "stdout of [${shown}]")
        string(REGEX MATCHALL "\n" newlines "${error}")
        list(LENGTH newlines count)
        expect_equal("${count}" "1" "lines on stderr for [${shown}]: ${error}")
    endforeach()
    run(--step 0.2)
    if(NOT error MATCHES "1, 0\\.5, 0\\.1, 0\\.05 ou 0\\.01")
        message(FATAL_ERROR "the message does not name the accepted steps: ${error}")
    endif()

elseif(CHECK STREQUAL "help")
    run(--help)
    expect_equal("${status}" "0" "exit status")
    foreach(expected "--zone" "--group" "--site" "--system" "--q" "--step" "--at"
            "IIA" "0.01" "  8  R = 6    Portique autostables ductiles" "15  R = 2.5  Maçonnerie porteuse chaînée"
            "20  R = 2    Système comportant des transparences")
        string(FIND "${text}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "help lacks [${expected}]")
        endif()
    endforeach()

else()
    message(FATAL_ERROR "unknown CHECK ${CHECK}")
endif()
