# The Svg component as far as this prefix has it: QSvgGenerator only, in a static library.
get_filename_component(_qt6svg_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET Qt6::Svg)
    if(NOT TARGET Qt6::Gui)
        find_package(Qt6Gui REQUIRED PATHS "${CMAKE_CURRENT_LIST_DIR}/.." NO_DEFAULT_PATH)
    endif()
    add_library(Qt6::Svg STATIC IMPORTED)
    set_target_properties(Qt6::Svg PROPERTIES
        IMPORTED_LOCATION "${_qt6svg_prefix}/lib/libQt6SvgGenerator.a"
        INTERFACE_INCLUDE_DIRECTORIES "${_qt6svg_prefix}/include;${_qt6svg_prefix}/include/QtSvg"
        INTERFACE_COMPILE_DEFINITIONS "Q_SVG_EXPORT="
        INTERFACE_LINK_LIBRARIES "Qt6::Gui")
    add_library(Qt::Svg ALIAS Qt6::Svg)
endif()
set(Qt6Svg_FOUND TRUE)
unset(_qt6svg_prefix)
