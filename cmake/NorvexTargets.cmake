# One way to declare the project's targets, so that each gets the same include root and
# warnings without setting them for a whole directory (a target of Qt's or QCustomPlot's
# built beside ours keeps its own).

# Warnings for one of our targets; -Werror with NORVEX_WERROR.
function(norvex_warnings target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${NORVEX_WERROR}>:-Werror>)
    elseif(MSVC)
        target_compile_options(${target} PRIVATE /W4 /utf-8 $<$<BOOL:${NORVEX_WERROR}>:/WX>)
    endif()
endfunction()

# A static library norvex_<name>, known to its users as Norvex::<name>, whose headers are
# included from the source root ("engine/…", "ui/save/…"). QT: built with Qt's moc.
#   norvex_library(<name> [QT] SOURCES <files>… [LINKS <targets>…])
function(norvex_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;LINKS")
    set(target norvex_${name})
    if(arg_QT)
        qt_add_library(${target} STATIC ${arg_SOURCES})
    else()
        add_library(${target} STATIC ${arg_SOURCES})
    endif()
    add_library(Norvex::${name} ALIAS ${target})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    norvex_warnings(${target})
endfunction()

# A program, test or benchmark of ours.
#   norvex_executable(<target> [QT] SOURCES <files>… [LINKS <targets>…])
function(norvex_executable target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;LINKS")
    if(arg_QT)
        qt_add_executable(${target} ${arg_SOURCES})
    else()
        add_executable(${target} ${arg_SOURCES})
    endif()
    target_link_libraries(${target} PRIVATE ${arg_LINKS})
    norvex_warnings(${target})
endfunction()
