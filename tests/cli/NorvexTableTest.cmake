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
    # Read as the window reads a typed period: a decimal comma, "-0", 10 s at most.
    expect_output(" ( 0.430 : 0.190 )\n ( 0.000 : 0.250 )\n ( 10.000 : 0.008 )\n ( 0.000 : 0.250 )\n"
        --at 0,43 --at -0 --at 10 "--at= 0 ")

elseif(CHECK STREQUAL "bad_invocations")
    # One invocation per element, its arguments separated by "|".
    string(REPEAT "9" 400 huge) # past the range of a double
    set(cases
        "--zone|IV" "--zone" "--group|4" "--site|S5" "--site|S3: Site Meuble" "--system|21" "--system|-1"
        "--system|1.5" "--q|1.2" "--q|1,20" "--step|0.2" "--step" "--at|-1" "--at|abc" "--at|1e3"
        "--at|inf" "--at|nan" "--at|1.2.3" "--at|." "--at= " "--at|1, 2" "--at|${huge}" "--at|0.5|--zone|X"
        "--at|10.001" "--at|0,4,3"
        "--verbose" "table" "--system|08" "--system|-0" "--system|+1" "--system|01" "--format|STAAD"
        "--format|csv" "--format" "--format|staad|--at|1" "--at|2|--format=sap" "--help=1"
        "--compare|III,1A,S4,6,1.35" "--format|sap|--compare|I,1A,S1,0,1.00" "--format|tableur|--at|1"
        "--format|tableur|--compare|III,1A,S4" "--format|tableur|--compare|III,1A,S4,6,1.35,x"
        "--format|tableur|--compare|IV,1A,S4,6,1.35" "--format|tableur|--compare|III,1A,S4,21,1.35"
        "--format|tableur|--compare|III,1A,S3: Site Meuble,6,1.35" "--format|tableur|--compare" "--format|tableur|--compare|")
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
        expect_equal("${error}" "norvex-table: ${option} est donnée deux fois ; seules --at et --compare peuvent être répétées\n" "message for [${case}]")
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
    # Past 10 s, or too many digits for a double: said which way, in one short line.
    string(REPEAT "0" 400 zeros)
    string(REPEAT "9" 400 nines)
    string(REPEAT "9" 59 nines59)
    string(REPEAT "0" 58 zeros58)
    string(REPEAT "0" 292 zeros292)
    set(largest "17976931348623157${zeros292}") # the largest double
    string(SUBSTRING "${largest}" 0 60 largest60)
    set(bounds "la période doit être comprise entre 0 et 10 s :")
    set(digits "a trop de chiffres, elle est trop")
    set(tapez "tapez une période de 0 à 10 s, par exemple 0,43")
    set(cases
        "${nines}" "la période « ${nines59}9… » ${digits} grande : ${tapez}"
        "-${nines}.5" "la période « -${nines59}… » ${digits} petite : ${tapez}"
        "0.${zeros}1" "la période « 0.${zeros58}… » ${digits} petite : ${tapez}"
        "${largest}" "${bounds} ${largest60}… ne l'est pas"
        "12" "${bounds} 12 ne l'est pas")
    while(cases)
        list(POP_FRONT cases value expected)
        run(--at ${value})
        expect_equal("${status}" "2" "exit status")
        expect_equal("${bytes}" "" "stdout")
        expect_equal("${error}" "norvex-table: --at : ${expected}\n" "message for --at ${value}")
    endwhile()
    # Zero written with as many digits still reads.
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
    # A reader gone before the table is written (the pipeline's reader ends first), and a file
    # size limit below the table's 8,016 bytes: the tool's own status and reason, not a signal.
    execute_process(COMMAND bash -c "{ sleep 0.5; \"$0\"; echo \"status $?\" >&2; } | true" ${NORVEX_TABLE}
        ERROR_VARIABLE error RESULT_VARIABLE status)
    expect_equal("${error}" "norvex-table: écriture impossible sur la sortie standard : le lecteur de la sortie s'est arrêté (tube rompu)\nstatus 1\n" "reader gone")
    set(limited "${CMAKE_CURRENT_BINARY_DIR}/norvex-table-limited.out")
    execute_process(COMMAND bash -c "ulimit -f 1 && exec \"$0\" > \"$1\"" ${NORVEX_TABLE} ${limited}
        ERROR_VARIABLE error RESULT_VARIABLE status)
    file(SIZE "${limited}" size)
    file(REMOVE "${limited}")
    expect_equal("${status}" "1" "exit status under a file size limit")
    expect_equal("${error}" "norvex-table: écriture impossible sur la sortie standard : fichier trop volumineux\n" "file size limit")
    expect_equal("${size}" "1024" "bytes within the limit")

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

elseif(CHECK STREQUAL "spreadsheet_format")
    # The bytes of "Copier les courbes pour un tableur": a header of labels, then the periods and
    # each curve's ordinates at the step, tab-separated with decimal commas, LF line ends.
    expect_output("T (s)\tIIA · 1B · S3 · R 3.5 · Q 1.20\tIII · 1A · S4 · R 2 · Q 1.35\n0,000\t0,250\t0,500\n1,000\t0,120\t0,590\n2,000\t0,075\t0,370\n3,000\t0,057\t0,280\n4,000\t0,035\t0,170\n5,000\t0,024\t0,120\n"
        --format tableur --step 1 --compare III,1A,S4,6,1.35)
    expect_output("T (s)\tIIA · 1B · S3 · R 3.5 · Q 1.20\n0,000\t0,250\n1,000\t0,120\n2,000\t0,075\n3,000\t0,057\n4,000\t0,035\n5,000\t0,024\n"
        --format=tableur --step=1)
    # Each column is that selection's own table at the step.
    foreach(case "0.5|I,3,S1,15,1.00" "0.01|III,1A,S4,6,1.35|IIB,2,S2,8,1.05" "0.05|IIA,1B,S3,1,1.20|I,1A,S1,0,1.00|III,3,S4,20,1.35|IIB,1B,S2,19,1.10|IIA,2,S3,9,1.25")
        string(REPLACE "|" ";" compared "${case}")
        list(POP_FRONT compared step)
        set(arguments --format tableur --step ${step})
        set(tables "--step|${step}")
        foreach(selection IN LISTS compared)
            list(APPEND arguments --compare ${selection})
            string(REPLACE "," ";" fields "${selection}")
            list(GET fields 0 zone)
            list(GET fields 1 group)
            list(GET fields 2 site)
            list(GET fields 3 system)
            list(GET fields 4 q)
            list(APPEND tables "--zone|${zone}|--group|${group}|--site|${site}|--system|${system}|--q|${q}|--step|${step}")
        endforeach()
        run(${arguments})
        expect_equal("${status}" "0" "exit status of [${case}]")
        # Past the header (a REGEX REPLACE anchored at "^" would take every line).
        string(FIND "${text}" "\n" headerEnd)
        math(EXPR headerEnd "${headerEnd} + 1")
        string(SUBSTRING "${text}" ${headerEnd} -1 rows)
        string(REGEX REPLACE "\n$" "" rows "${rows}")
        string(REPLACE "\n" ";" rows "${rows}")
        set(column 0)
        foreach(table IN LISTS tables)
            string(REPLACE "|" ";" options "${table}")
            run(${options})
            string(REPLACE "." "," table "${text}")
            string(REGEX REPLACE "\n$" "" table "${table}")
            string(REPLACE "\n" ";" table "${table}")
            list(LENGTH table lines)
            list(LENGTH rows count)
            expect_equal("${count}" "${lines}" "rows of [${case}]")
            math(EXPR last "${lines} - 1")
            foreach(i RANGE ${last})
                list(GET rows ${i} row)
                list(GET table ${i} line)
                string(REPLACE "\t" ";" cells "${row}")
                string(REPLACE "    " ";" pair "${line}")
                list(GET pair 0 period)
                list(GET pair 1 value)
                list(GET cells 0 rowPeriod)
                math(EXPR at "${column} + 1")
                list(GET cells ${at} cell)
                expect_equal("${rowPeriod}|${cell}" "${period}|${value}" "[${case}] column ${column}, row ${i}")
            endforeach()
            math(EXPR column "${column} + 1")
        endforeach()
    endforeach()

elseif(CHECK STREQUAL "spreadsheet_program")
    # A French spreadsheet program reads the header as text and every other cell as a number.
    set(copy "${CMAKE_CURRENT_BINARY_DIR}/norvex-courbes.txt")
    set(sheet "${CMAKE_CURRENT_BINARY_DIR}/norvex-courbes.xml")
    execute_process(COMMAND ${NORVEX_TABLE} --format tableur --step 0.1 --compare III,1A,S4,6,1.35
        --compare I,3,S1,15,1.00 OUTPUT_FILE "${copy}" RESULT_VARIABLE status)
    expect_equal("${status}" "0" "exit status of the copy")
    file(REMOVE "${sheet}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8
        ssconvert --import-type=Gnumeric_stf:stf_csvtab --export-type=Gnumeric_XmlIO:sax:0 "${copy}" "${sheet}"
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    expect_equal("${status}" "0" "exit status of ssconvert (package gnumeric)")
    file(READ "${sheet}" xml)
    file(REMOVE "${copy}" "${sheet}")
    string(REGEX MATCHALL "<gnm:Cell Row=\"[0-9]+\" Col=\"[0-9]+\" ValueType=\"[0-9]+\"" cells "${xml}")
    list(FILTER cells INCLUDE REGEX "ValueType=\"40\"$")
    list(LENGTH cells numbers)
    expect_equal("${numbers}" "204" "cells read as numbers: 51 rows of a period and three curves")
    foreach(header "Col=\"0\" ValueType=\"60\">T (s)<" "Col=\"1\" ValueType=\"60\">IIA · 1B · S3 · R 3.5 · Q 1.20<"
            "Col=\"3\" ValueType=\"60\">I · 3 · S1 · R 2.5 · Q 1.00<"
            "Row=\"11\" Col=\"0\" ValueType=\"40\">1<" "Row=\"51\" Col=\"0\" ValueType=\"40\">5<"
            "Row=\"1\" Col=\"2\" ValueType=\"40\">0.5<")
        string(FIND "${xml}" "${header}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the sheet lacks [${header}]")
        endif()
    endforeach()

elseif(CHECK STREQUAL "export_forms")
    # The export's bytes, worked out by hand: the initial selections at 1 s, five decimals.
    expect_output("0.000 0.25000${CRLF}1.000 0.11905${CRLF}2.000 0.07500${CRLF}3.000 0.05723${CRLF}4.000 0.03543${CRLF}5.000 0.02443${CRLF}"
        --export robot --step 1)
    expect_output("1 -11${CRLF}0.07${CRLF}0.000 2.45250${CRLF}1.000 1.16789${CRLF}2.000 0.73573${CRLF}3.000 0.56146${CRLF}4.000 0.34761${CRLF}5.000 0.23965${CRLF}6.000 0.17685${CRLF}7.000 0.13678${CRLF}8.000 0.10949${CRLF}9.000 0.08997${CRLF}10.000 0.07548${CRLF}"
        --export staad-file --step 1 --to 10 --unit ms2)
    # The table's digits: the saved table's pairs, one blank between them.
    expect_output("0.000 0.500${CRLF}1.000 0.200${CRLF}2.000 0.120${CRLF}3.000 0.094${CRLF}4.000 0.058${CRLF}5.000 0.040${CRLF}"
        --zone III --group 1A --site S4 --system 8 --q 1.35 --export=robot --step=1 --digits=table)
    # The STAAD export at the table's digits and 0.01 s is today's STAAD table, byte for byte.
    run(--format staad)
    set(staad "${bytes}")
    run(--export staad --digits table)
    expect_equal("${bytes}" "${staad}" "--export staad --digits table against --format staad")
    # 0.005 s: 1,001 lines to 5 s, 2,001 to 10 s, the last one 10 s.
    run(--export robot --step 0.005 --to 10)
    expect_equal("${status}" "0" "exit status at 0.005 s")
    string(REGEX MATCHALL "\n" lines "${text}")
    list(LENGTH lines count)
    expect_equal("${count}" "2001" "lines to 10 s at 0.005 s")
    string(FIND "${text}" "\n0.005 0.24797\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no line for 0.005 s")
    endif()
    if(NOT text MATCHES "\n9.995 0.00770\n10.000 0.00769\n$")
        message(FATAL_ERROR "the export at 0.005 s does not end at 10 s")
    endif()

elseif(CHECK STREQUAL "export_refusals")
    set(cases "--unit|ms2" "--to|10" "--digits|table" "--step|0.005" "--export|sap2000" "--export|sap|--format|staad"
        "--export|sap|--at|1" "--export|csv|--compare|III,1A,S4,6,1.35" "--export|sap|--unit|kg" "--export|sap|--to|20"
        "--export|sap|--digits|4" "--export|sap|--step|0.002" "--export|sap|--export|robot")
    foreach(case IN LISTS cases)
        string(REPLACE "|" ";" arguments "${case}")
        run(${arguments})
        expect_equal("${status}" "2" "exit status of [${case}]")
        expect_equal("${bytes}" "" "stdout of [${case}]")
    endforeach()
    run(--step 0.005)
    expect_equal("${error}" "norvex-table: --step 0.005 s'applique à l'export : ajoutez --export\n" "0.005 without --export")
    run(--unit ms2)
    expect_equal("${error}" "norvex-table: --unit s'applique à l'export : ajoutez --export\n" "--unit without --export")
    run(--export sap --format staad)
    expect_equal("${error}" "norvex-table: --export écrit son propre format : il ne va ni avec --format, ni avec --at, ni avec --compare\n" "--export with --format")

elseif(CHECK STREQUAL "help")
    run(--help)
    expect_equal("${status}" "0" "exit status")
    foreach(expected "--zone" "--group" "--site" "--system" "--q" "--step" "--at" "-h, --help" "--format F"
            "--compare C" "tableur" "--export E" "--unit U" "--to L" "--digits D" "avec --export, aussi 0.005"
            "staad-file, STAAD.Pro (fichier de l'option FILE)" "opensees-py, OpenSees (Python)" "json, JSON"
            "staad" "se terminent par CR LF, celles des lectures (--at) et du format" "Codes de sortie"
            "\n  0  " "\n  1  l'écriture" "\n  2  option invalide"
            "site : S1 rocheux, S2 ferme, S3 meuble, S4 très meuble (défaut S3)"
            "IIA" "0.01" "  8  R = 6    Portique autostables ductiles" "15  R = 2.5  Maçonnerie porteuse chaînée"
            "20  R = 2    Système comportant des transparences"
            "--static " "--levels FILE " "--modal-shear-y V " "exclut --height et --weight"
            "   3  CT = 0.050  Portiques autostables en béton armé ou en acier avec remplissage en maçonnerie")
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
    string(REGEX MATCHALL "\n  -[-a-z, ]+[A-Z]*  " options "${text}")
    list(LENGTH options count)
    expect_equal("${count}" "27" "option lines of the help")
    set(expected ".SH \"CODES DE RETOUR\"\n.TP\n.B 0\n" "\n.B 1\nl'écriture" "\n.B 2\noption invalide")
    foreach(option IN LISTS options)
        string(STRIP "${option}" option)
        string(REPLACE "-" "\\-" option "${option}")
        list(APPEND expected ".TP\n.B ${option}\n")
    endforeach()
    foreach(example "--step|1" "--step|1|--format|staad" "--zone|III|--at|1.23|--at|3"
            "--step|1|--format|tableur|--compare|III,1A,S4,6,1.35"
            "--static|--height|30.6|--case|3|--length-x|24|--length-y|18|--weight|32000|--model-period-x|0.70|--model-period-y|0.90|--modal-shear-x|3700|--modal-shear-y|3000"
            "--export|staad-file|--step|1|--to|10|--unit|ms2" "--export|midas|--step|1")
        string(REPLACE "|" ";" arguments "${example}")
        run(${arguments})
        string(REPLACE "\r" "" text "${text}")
        string(REPLACE "-" "\\-" text "${text}")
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

elseif(CHECK STREQUAL "static_example")
    # The initial selections, hN and L in both directions, both checks: X passes, Y needs the factor.
    set(table "Méthode statique équivalente\tX\tY\ncas\t3\t3\nCT\t0.050\t0.050\nhN (m)\t30.60\t30.60\nL (m)\t24.00\t18.00\nT CT (s)\t0.651\t0.651\nT L (s)\t0.562\t0.649\nT (s)\t0.562\t0.649\nD\t2.039\t1.853\nW (kN)\t32000.00\t32000.00\nV (kN)\t4474.41\t4065.27\nFt (kN)\t0.00\t0.00\nT modèle (s)\t0.700\t0.900\nT modèle / T\t1.245\t1.386\nT modèle ≤ 1,3 T\toui\tnon\nVt (kN)\t3700.00\t3000.00\nVt / V\t0.827\t0.738\nVt ≥ 0,8 V\toui\tnon\nfacteur 0,8 V / Vt\t1.000\t1.084\n")
    expect_output("${table}" --static --height 30.6 --case 3 --length-x 24 --length-y 18 --weight 32000
        --model-period-x 0.70 --model-period-y 0.90 --modal-shear-x 3700 --modal-shear-y 3000)
    expect_equal("${error}" "" "stderr")
    # The options in another order, with "=" and decimal commas, give the same bytes; the case is
    # system 1's when not given.
    expect_output("${table}" --modal-shear-y=3000 --modal-shear-x=3700 --model-period-y=0,90 --model-period-x=0.7
        --weight=32000 --length-y=18 --length-x=24,0 --height=30,6 --static)

elseif(CHECK STREQUAL "static_levels")
    # Case 4 (system 2): levels 3, 6, 9 m of 1000, 1200, 800 kN; T = 0.05 x 9^(3/4) = 0.260 < T2,
    # V = 0.2 x 2.5 x sqrt(7/9) x 1.2 x 3000 / 3.5 = 453.56; F1 = V x 3000 / 17400 = 78.20,
    # F2 = F3 = V x 7200 / 17400 = 187.68. Zone III, 1A (A = 0.40) and Q 1.35 double V and more:
    # 0.4 x 2.2047928 x 1.35 x 3000 / 3.5 = 1020.50.
    set(levels "${CMAKE_CURRENT_BINARY_DIR}/niveaux-${CHECK}.txt")
    file(WRITE "${levels}" "hi (m);Wi (kN)\r\n3,00;1000\r\n\r\n6;1200\r\n9;800\r\n")
    set(rows "Méthode statique équivalente\tX\tY\ncas\t4\t4\nCT\t0.050\t0.050\nhN (m)\t9.00\t9.00\nT CT (s)\t0.260\t0.260\nT (s)\t0.260\t0.260\nD\t2.205\t2.205\nW (kN)\t3000.00\t3000.00\n")
    expect_output("${rows}V (kN)\t453.56\t453.56\nFt (kN)\t0.00\t0.00\n\nniveau\thi (m)\tWi (kN)\tFi X (kN)\tVk X (kN)\tFi Y (kN)\tVk Y (kN)\n3\t9.00\t800.00\t187.68\t187.68\t187.68\t187.68\n2\t6.00\t1200.00\t187.68\t375.36\t187.68\t375.36\n1\t3.00\t1000.00\t78.20\t453.56\t78.20\t453.56\n"
        --static --system 2 --levels "${levels}")
    execute_process(COMMAND ${NORVEX_TABLE} --static --system 2 --zone III --group 1A --q 1.35 --levels -
        INPUT_FILE "${levels}" OUTPUT_VARIABLE text RESULT_VARIABLE status)
    file(REMOVE "${levels}")
    expect_equal("${status}" "0" "exit status with the levels on standard input")
    string(FIND "${text}" "V (kN)\t1020.50\t1020.50\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "zone III, 1A, Q 1.35 from standard input: [${text}]")
    endif()

elseif(CHECK STREQUAL "static_refusals")
    # One invocation per element, its arguments separated by "|", then "=>" and its one line on stderr.
    set(levels "${CMAKE_CURRENT_BINARY_DIR}/niveaux-${CHECK}.txt")
    file(WRITE "${levels}" "3 100\n2 100\n")
    set(cases
        "--height|30=>--height s'applique à la méthode statique : ajoutez --static"
        "--static|--height|30=>--static attend --height H et --weight W, ou --levels FILE"
        "--static|--height|30|--weight|1|--at|1=>--static écrit le tableau de la méthode statique : --at ne s'y applique pas"
        "--static|--height|30|--weight|1|--format|staad=>--static écrit le tableau de la méthode statique : --format ne s'y applique pas"
        "--static|--levels|-|--weight|1=>--levels exclut --height et --weight : la hauteur et le poids sont ceux des niveaux"
        "--static|--height|30|--weight|1|--case|5=>Le cas doit être 1, 2, 3 ou 4 : « 5 » ne convient pas."
        "--static|--height|1e3|--weight|1=>« 1e3 » n'est pas un nombre : tapez la hauteur hN en mètres, par exemple 30,6."
        "--static|--height|30|--weight|1|--modal-shear-x|0=>L'effort tranchant modal Vt en X doit être plus grand que 0 et d'au plus 1000000000 kN : « 0 » ne convient pas."
        "--static|--levels|${levels}=>La ligne 2 du tableau des niveaux, « 2 100 » : les hauteurs hi doivent croître d'un niveau au suivant, du plus bas au plus haut."
        "--static|--levels|niveaux-absents.txt=>--levels : lecture impossible de « niveaux-absents.txt » : aucun fichier ou dossier de ce type")
    foreach(case IN LISTS cases)
        string(FIND "${case}" "=>" arrow)
        string(SUBSTRING "${case}" 0 ${arrow} arguments)
        math(EXPR after "${arrow} + 2")
        string(SUBSTRING "${case}" ${after} -1 message)
        string(REPLACE "|" ";" arguments "${arguments}")
        run(${arguments})
        expect_equal("${status}" "2" "exit status of [${case}]")
        expect_equal("${text}" "" "stdout of [${case}]")
        expect_equal("${error}" "norvex-table: ${message}\n" "stderr of [${case}]")
    endforeach()
    file(REMOVE "${levels}")

elseif(CHECK STREQUAL "model_checks")
    # A five-level frame's tables as an analysis program prints them, checked with the selection's
    # R; every number worked out by hand (R = 3.5: δk = 3.5 δek, Δk = δk − δk−1, θk = Pk Δk / (Vk hk)).
    set(modes "${CMAKE_CURRENT_BINARY_DIR}/norvex-modes.txt")
    set(storeys "${CMAKE_CURRENT_BINARY_DIR}/norvex-storeys.txt")
    file(WRITE "${modes}" "Mode\tPeriod\tUX\tUY\n1\t0.712\t0.6520\t0.0010\n2\t0.690\t0.0012\t0.6650\n3\t0.541\t0.0410\t0.0320\n")
    file(WRITE "${storeys}" "4.08;0,00212;0,00318;3600;900\n3.06;0,00494;0,01262;3100;800\n")
    set(modalText "masse modale\nmode\tT (s)\tX (%)\tcumul X (%)\tY (%)\tcumul Y (%)\n1\t0.712\t65.20\t65.20\t0.10\t0.10\n2\t0.690\t0.12\t65.32\t66.50\t66.60\n3\t0.541\t4.10\t69.42\t3.20\t69.80\n90 % atteint au mode\t—\t—\nT modèle (s)\t0.712\t0.690\n")
    set(header "niveau\thk (m)\tδek (m)\tδk (m)\tΔk (m)\tΔk / hk (%)\tΔk ≤ 1 % hk\n")
    set(storeyText "déplacements X\n${header}2\t3.06\t0.0049\t0.0173\t0.0099\t0.32\toui\n1\t4.08\t0.0021\t0.0074\t0.0074\t0.18\toui\nΔk / hk maximal (%)\t0.32\nau niveau\t2\n\ndéplacements Y\n${header}2\t3.06\t0.0126\t0.0442\t0.0330\t1.08\tnon\n1\t4.08\t0.0032\t0.0111\t0.0111\t0.27\toui\nΔk / hk maximal (%)\t1.08\nau niveau\t2\n")
    expect_output("${modalText}" --modes "${modes}")
    expect_output("${storeyText}" --storeys "${storeys}")
    expect_output("${modalText}\n${storeyText}" --storeys=${storeys} --modes ${modes})
    # Standard input for one of them.
    execute_process(COMMAND ${NORVEX_TABLE} --modes - --storeys "${storeys}" INPUT_FILE "${modes}"
        OUTPUT_VARIABLE text RESULT_VARIABLE status)
    expect_equal("${status}|${text}" "0|${modalText}\n${storeyText}" "modes from standard input")
    # R = 4 for system 5: 4 × 0.00212 = 0.00848, 4 × 0.00494 = 0.01976; Δ2 = 0.01128, 0.37 % of 3.06.
    run(--system 5 --storeys "${storeys}")
    string(FIND "${text}" "2\t3.06\t0.0049\t0.0198\t0.0113\t0.37\toui\n1\t4.08\t0.0021\t0.0085\t0.0085\t0.21\toui\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "R of system 5 not applied: ${text}")
    endif()
    # Pk in a sixth column gives the P-Δ blocks: θ1 Y = 16000 × 0.01113 / (900 × 4.08) = 0.048.
    file(WRITE "${storeys}" "4.08 0.00212 0.00318 3600 900 16000\n")
    run(--storeys "${storeys}")
    string(FIND "${text}" "\nP-Δ Y\nniveau\tPk (kN)\tVk (kN)\tθk\teffet\n1\t16000.00\t900.00\t0.048\tnégligeable\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no P-Δ Y block: ${text}")
    endif()
    # Refused: one line on stderr, nothing on stdout.
    file(WRITE "${storeys}" "4.08 0.00212 0.00318 3600 900\n-3 0.1 0.1 10 10\n")
    set(cases
        "--storeys|${storeys}" "--storeys : La ligne 2 du tableau des étages donne la hauteur hk -3 m : elle doit être positive."
        "--modes|${CMAKE_CURRENT_BINARY_DIR}/absent.txt" "--modes : lecture impossible de « ${CMAKE_CURRENT_BINARY_DIR}/absent.txt » : aucun fichier ou dossier de ce type"
        "--modes|-|--storeys|-" "--levels, --modes et --storeys : un seul d'entre eux peut lire l'entrée standard"
        "--modes|${modes}|--at|1" "--modes et --storeys s'écrivent sans --format ni --at"
        "--storeys|${storeys}|--format|sap" "--modes et --storeys s'écrivent sans --format ni --at"
        "--modes=" "--modes attend un fichier, ou - pour l'entrée standard (reçu «  »)")
    while(cases)
        list(POP_FRONT cases case message)
        string(REPLACE "|" ";" arguments "${case}")
        run(${arguments})
        expect_equal("${status}|${bytes}|${error}" "2||norvex-table: ${message}\n" "refusal of [${case}]")
    endwhile()
    # With --static and its levels (3, 6, 9 m of 1000, 1200, 800 kN, system 2: T = 0.05 x 9^(3/4) =
    # 0.2598 s, V = 453.56 kN): T modèle from the modes (0.30 and 0.28 s: 1.155 T and 1.078 T), Vt
    # from the lowest storey (450 / 453.56 = 0.992, 440 / 453.56 = 0.970), Pk summed from the top
    # of the levels' weights: 800, 2000, 3000 kN; θ3 = 800 x 0.0042 / (190 x 3) = 0.006,
    # θ2 = 2000 x 0.0049 / (380 x 3) = 0.009, θ1 = 3000 x 0.0035 / (450 x 3) = 0.008.
    set(levels "${CMAKE_CURRENT_BINARY_DIR}/norvex-levels.txt")
    file(WRITE "${levels}" "3 1000\n6 1200\n9 800\n")
    file(WRITE "${modes}" "1 0.30 0.70 0.05\n2 0.28 0.05 0.72\n3 0.10 0.20 0.18\n")
    file(WRITE "${storeys}" "3 0.001 0.0012 450 440\n3 0.0024 0.0028 380 370\n3 0.0036 0.004 190 185\n")
    run(--static --system 2 --levels "${levels}" --modes "${modes}" --storeys "${storeys}")
    expect_equal("${status}|${error}" "0|" "status and stderr with --static")
    foreach(part "Méthode statique équivalente\tX\tY\ncas\t4\t4\n"
            "V (kN)\t453.56\t453.56\nFt (kN)\t0.00\t0.00\nT modèle (s)\t0.300\t0.280\nT modèle / T\t1.155\t1.078\nT modèle ≤ 1,3 T\toui\toui\nVt (kN)\t450.00\t440.00\nVt / V\t0.992\t0.970\nVt ≥ 0,8 V\toui\toui\nfacteur 0,8 V / Vt\t1.000\t1.000\n\nniveau\thi (m)"
            "\n1\t3.00\t1000.00\t78.20\t453.56\t78.20\t453.56\n\nmasse modale\n"
            "P-Δ X\nniveau\tPk (kN)\tVk (kN)\tθk\teffet\n3\t800.00\t190.00\t0.006\tnégligeable\n2\t2000.00\t380.00\t0.009\tnégligeable\n1\t3000.00\t450.00\t0.008\tnégligeable\n")
        string(FIND "${text}" "${part}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "--static with the model's tables lacks [${part}]: ${text}")
        endif()
    endforeach()
    # A value given as an option stays.
    run(--static --system 2 --levels "${levels}" --storeys "${storeys}" --modal-shear-x 3000)
    string(FIND "${text}" "Vt (kN)\t3000.00\t440.00\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "--modal-shear-x not kept: ${text}")
    endif()
    file(REMOVE "${modes}" "${storeys}" "${levels}")

else()
    message(FATAL_ERROR "unknown CHECK ${CHECK}")
endif()
