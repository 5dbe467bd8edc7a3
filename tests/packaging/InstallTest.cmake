# Installs the build into a scratch prefix and checks what lands where.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

foreach(file bin/norvex bin/norvex-table share/applications/norvex.desktop share/doc/norvex/copyright
        share/doc/norvex/changelog.gz share/man/man1/norvex.1.gz share/man/man1/norvex-table.1.gz
        share/icons/hicolor/16x16/apps/norvex.png share/icons/hicolor/48x48/apps/norvex.png
        share/icons/hicolor/256x256/apps/norvex.png)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The installed table tool runs on its own and prints the default table.
execute_process(COMMAND "${PREFIX}/bin/norvex-table" OUTPUT_FILE "${PREFIX}/table.txt" RESULT_VARIABLE status)
file(SIZE "${PREFIX}/table.txt" bytes)
if(NOT status EQUAL 0 OR NOT bytes EQUAL 8016)
    message(FATAL_ERROR "installed norvex-table: status ${status}, ${bytes} bytes")
endif()

file(READ "${PREFIX}/share/applications/norvex.desktop" entry)
foreach(line "Type=Application" "Exec=norvex" "Icon=norvex" "Categories=Science;Engineering;"
        "Name=Norvex" "Comment=Calcule, trace et enregistre le spectre de réponse de calcul")
    string(FIND "${entry}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "desktop entry lacks [${line}]")
    endif()
endforeach()

file(READ "${PREFIX}/share/icons/hicolor/256x256/apps/norvex.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the 256 px icon is not a PNG")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${PREFIX}/share/applications/norvex.desktop"
        RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
    if(NOT status EQUAL 0 OR NOT report STREQUAL "")
        message(FATAL_ERROR "desktop-file-validate: ${report}")
    endif()
endif()
