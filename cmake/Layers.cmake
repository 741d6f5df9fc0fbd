# Three precompiled headers serve the whole project: one without Qt, one with it, and one for the tests.
# Each is an object library that also carries the dependencies and flags of the targets that reuse it.
function(canasta_prelude name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    add_library(${name}_usage INTERFACE)
    target_link_libraries(${name}_usage INTERFACE ${arg_LINKS})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${name}_usage)
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

function(canasta_use_prelude target prelude)
    target_link_libraries(${target} PRIVATE ${prelude}_usage)
    target_precompile_headers(${target} REUSE_FROM ${prelude})
endfunction()

set(CANASTA_PLAIN_HEADERS
    <algorithm> <array> <atomic> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <nlohmann/json.hpp>)
set(CANASTA_QT_HEADERS ${CANASTA_PLAIN_HEADERS} <QColor> <QObject> <QRectF> <QString> <QUrl> <QVariant>)

canasta_prelude(plain HEADERS ${CANASTA_PLAIN_HEADERS}
    LINKS nlohmann_json::nlohmann_json Boost::headers fmt::fmt Threads::Threads)
target_include_directories(plain_usage INTERFACE ${PROJECT_SOURCE_DIR}/src)

# The JSON library's two literals, which we never use, make every source file instantiate a whole parser: a second
# each. The build reads the installed header with their bodies taken out.
find_file(NLOHMANN_JSON_HEADER nlohmann/json.hpp REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NLOHMANN_JSON_HEADER})
file(READ ${NLOHMANN_JSON_HEADER} header)
string(REGEX REPLACE "(operator \"\" _json[a-z_]*\\([^)]*\\))\n{[^}]*}" "\\1 = delete;" header "${header}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/nlohmann/json.hpp CONTENT "@header@" @ONLY)
target_include_directories(plain_usage SYSTEM BEFORE INTERFACE ${PROJECT_BINARY_DIR}/include)

canasta_prelude(qt HEADERS ${CANASTA_QT_HEADERS} LINKS plain_usage Qt6::Quick Qt6::Svg Qt6::Network)
target_compile_definitions(qt_usage INTERFACE QT_NO_KEYWORDS)

# canasta_layer(<name> FOLDER <folder> [EXCEPT <regex>] [QT] [LINKS <layers below>...])
# A library of every source in a folder. Only a layer marked QT can include Qt.
function(canasta_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "FOLDER;EXCEPT" "LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDER}/*.cpp ${arg_FOLDER}/*.h)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_LINKS})
        return()
    endif()

    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(arg_QT)
        canasta_use_prelude(${name} qt)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        # AUTOMOC would not look at a new header until some file that it already knows has changed.
        if(NOT "${sources}" STREQUAL "${${name}_known_sources}")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
            set(${name}_known_sources "${sources}" CACHE INTERNAL "")
        endif()
    else()
        canasta_use_prelude(${name} plain)
    endif()
endfunction()

# canasta_program(<name> PRELUDE <plain|qt|testing> SOURCES <files>... LINKS <layers>...)
function(canasta_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRELUDE" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} resources)
    canasta_use_prelude(${name} ${arg_PRELUDE})
    add_dependencies(${name} bundles)
endfunction()
