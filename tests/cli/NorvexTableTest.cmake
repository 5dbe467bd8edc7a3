# Runs norvex-table and checks one behaviour, chosen by CHECK.
cmake_minimum_required(VERSION 3.25)

# Runs the tool with the given arguments. Sets `bytes` to its stdout in hexadecimal (CMake drops
# the CR of CR LF from text it reads), `text` to that stdout as text, `status` and `error`.
# A function, not a macro: a macro would read the backslashes of its arguments again.
function(run)
    set(file "${CMAKE_CURRENT_BINARY_DIR}/norvex-table-${CHECK}.out")
    execute_process(COMMAND ${NORVEX_TABLE} ${ARGN}
        OUTPUT_FILE "${file}" ERROR_VARIABLE error RESULT_VARIABLE status)
    file(READ "${file}" bytes HEX)
    file(READ "${file}" text)
    file(REMOVE "${file}")
    foreach(result bytes text status error)
        set(${result} "${${result}}" PARENT_SCOPE)
    endforeach()
endfunction()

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
        "--verbose" "table" "--system|08" "--system|-0" "--system|+1" "--system|01" "--format|STAAD"
        "--format|csv" "--format" "--format|staad|--at|1" "--at|2|--format=sap" "--help=1")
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

elseif(CHECK STREQUAL "repeated_options")
    # Every option but --at once at most, whether the values differ, agree or are written inline.
    set(cases "--zone|I|--zone|III" "--group|1A|--group=1A" "--site=S1|--site|S2" "--system|2|--step|1|--system|3"
        "--q|1.00|--q|1.00" "--step|1|--step|0.5" "--format|sap|--format|staad" "--zone|I|--at|1|--at|2|--zone|I")
    foreach(case IN LISTS cases)
        string(REPLACE "|" ";" arguments "${case}")
        string(REGEX MATCH "^--[a-z]+" option "${case}")
        run(${arguments})
        expect_equal("${status}" "2" "exit status of [${case}]")
        expect_equal("${bytes}" "" "stdout of [${case}]")
        expect_equal("${error}" "norvex-table: ${option} est donnée deux fois ; seule --at peut être répétée\n" "message for [${case}]")
    endforeach()
    # A refused value is named first when it comes before the repetition.
    run(--zone IV --zone I)
    expect_equal("${error}" "norvex-table: --zone attend I, IIA, IIB ou III (reçu « IV »)\n" "bad value before a repetition")

elseif(CHECK STREQUAL "rejected_values_echoed")
    # The value as the message shows it, one line, no control character, 60 characters at most.
    string(ASCII 27 ESC)
    string(REPEAT "x" 100 long)
    string(REPEAT "x" 60 sixty)
    string(ASCII 194 155 csi) # U+009B, the one-byte CSI, in UTF-8
    set(cases
        "a\nb" "a\\nb"
        "${ESC}crouge" "\\x1Bcrouge" # ESC c resets a terminal; "[" would cut a CMake list
        "tab\tcr\r" "tab\\tcr\\r"
        "${csi}2J" "\\u009B2J"
        "été" "été"
        "${long}" "${sixty}…")
    while(cases)
        list(POP_FRONT cases value shown)
        run(--zone "${value}")
        expect_equal("${status}" "2" "exit status for zone [${shown}]")
        expect_equal("${error}" "norvex-table: --zone attend I, IIA, IIB ou III (reçu « ${shown} »)\n" "message for [${shown}]")
    endwhile()
    run("--${long}")
    string(SUBSTRING "--${long}" 0 60 cut)
    if(NOT error MATCHES "^norvex-table: option inconnue « ${cut}… » ;")
        message(FATAL_ERROR "unknown option not cut: ${error}")
    endif()

elseif(CHECK STREQUAL "out_of_range")
    string(REPEAT "0" 400 zeros)
    string(REPEAT "9" 400 nines)
    set(cases "0.${zeros}1" "trop petite" "${nines}" "trop grande" "${nines}.5" "trop grande")
    while(cases)
        list(POP_FRONT cases value expected)
        run(--at ${value})
        expect_equal("${status}" "2" "exit status")
        expect_equal("${bytes}" "" "stdout")
        if(NOT error MATCHES "^norvex-table: --at : « [0-9.]+… » est hors limites, ${expected} pour un nombre en double précision\n$")
            message(FATAL_ERROR "out-of-range message for ${expected}: ${error}")
        endif()
    endwhile()
    # The smallest double still reads: only what rounds to zero is refused.
    run(--at 0.${zeros})
    expect_equal("${status}" "0" "all zeros")

elseif(CHECK STREQUAL "help_wins")
    run(--help)
    set(help "${bytes}")
    # -h or --help anywhere, even beside or after a value that is refused, or as an option's value.
    foreach(case "-h" "--zone|IV|--help" "--help|--zone|IV" "--bogus|-h" "--step|1|-h|--at|x" "--zone|--help")
        string(REPLACE "|" ";" arguments "${case}")
        run(${arguments})
        expect_equal("${status}" "0" "exit status of [${case}]")
        expect_equal("${bytes}" "${help}" "help for [${case}]")
        expect_equal("${error}" "" "stderr for [${case}]")
    endforeach()

elseif(CHECK STREQUAL "write_failures")
    # The reason comes in French whatever the locale, after the one-line message.
    execute_process(COMMAND ${NORVEX_TABLE} OUTPUT_FILE /dev/full ERROR_VARIABLE error RESULT_VARIABLE status)
    expect_equal("${status}" "1" "exit status on a full device")
    expect_equal("${error}" "norvex-table: écriture impossible sur la sortie standard : aucun espace disponible sur le périphérique\n" "full device")
    execute_process(COMMAND sh -c "exec \"$0\" --help >&-" ${NORVEX_TABLE} ERROR_VARIABLE error RESULT_VARIABLE status)
    expect_equal("${status}" "1" "exit status with stdout closed")
    expect_equal("${error}" "norvex-table: écriture impossible sur la sortie standard : la sortie standard est fermée\n" "closed stdout")

elseif(CHECK STREQUAL "staad_format")
    expect_output("0.000 0.250; 1.000 0.120; 2.000 0.075; 3.000 0.057; 4.000 0.035${CRLF}5.000 0.024${CRLF}"
        --format staad --step 1)
    expect_output("0.000    0.250${CRLF}1.000    0.120${CRLF}2.000    0.075${CRLF}3.000    0.057${CRLF}4.000    0.035${CRLF}5.000    0.024${CRLF}"
        --step=1 --format=sap)
    run(--format staad)
    string(REGEX MATCHALL "0d0a" lineEnds "${bytes}")
    list(LENGTH lineEnds count)
    expect_equal("${count}" "101" "lines of 501 pairs, five a line")
    string(SUBSTRING "${text}" 0 64 first)
    expect_equal("${first}" "0.000 0.250; 0.010 0.250; 0.020 0.240; 0.030 0.240; 0.040 0.230\n" "first STAAD line")

elseif(CHECK STREQUAL "help")
    run(--help)
    expect_equal("${status}" "0" "exit status")
    foreach(expected "--zone" "--group" "--site" "--system" "--q" "--step" "--at" "-h, --help" "--format F"
            "staad" "se terminent par CR LF, celles des lectures (--at) par LF" "Codes de sortie"
            "\n  0  " "\n  1  l'écriture" "\n  2  option invalide"
            "IIA" "0.01" "  8  R = 6    Portique autostables ductiles" "15  R = 2.5  Maçonnerie porteuse chaînée"
            "20  R = 2    Système comportant des transparences")
        string(FIND "${text}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "help lacks [${expected}]")
        endif()
    endforeach()

elseif(CHECK STREQUAL "manual_page")
    # Every option line of the help, every exit status, and each example with what the tool
    # writes for it, in the roff of the manual page.
    execute_process(COMMAND ${NORVEX_TABLE_MANUAL} OUTPUT_VARIABLE page RESULT_VARIABLE status)
    expect_equal("${status}" "0" "exit status of the manual page's writer")
    run(--help)
    string(REGEX MATCHALL "\n  -[-a-z, ]+[A-Z]?  " options "${text}")
    list(LENGTH options count)
    expect_equal("${count}" "9" "option lines of the help")
    set(expected ".SH \"CODES DE RETOUR\"\n.TP\n.B 0\n" "\n.B 1\nl'écriture" "\n.B 2\noption invalide")
    foreach(option IN LISTS options)
        string(STRIP "${option}" option)
        string(REPLACE "-" "\\-" option "${option}")
        list(APPEND expected ".TP\n.B ${option}\n")
    endforeach()
    foreach(example "--step|1" "--step|1|--format|staad" "--zone|III|--at|1.23|--at|3")
        string(REPLACE "|" ";" arguments "${example}")
        run(${arguments})
        string(REPLACE "\r" "" text "${text}")
        string(REPLACE "|" " " shown "${example}")
        string(REPLACE "-" "\\-" shown "${shown}")
        list(APPEND expected "\n$ norvex\\-table ${shown}\n${text}.fi\n")
    endforeach()
    foreach(part IN LISTS expected)
        string(FIND "${page}" "${part}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the manual page lacks [${part}]")
        endif()
    endforeach()

else()
    message(FATAL_ERROR "unknown CHECK ${CHECK}")
endif()
