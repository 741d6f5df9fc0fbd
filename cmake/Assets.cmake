# assets/ is compiled in under ":/assets" and the QML of src/ under ":/qml". The exception is assets/bundles/, each
# folder of which becomes a binary resource file beside the program, to be loaded on demand.
function(canasta_write_qrc qrc prefix base)
    set(entries "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias ${base} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource prefix=\"${prefix}\">\n${entries}</qresource></RCC>\n")
endfunction()

function(canasta_embed name prefix base)
    set(stem ${PROJECT_BINARY_DIR}/resources/${name})
    canasta_write_qrc(${stem}.qrc ${prefix} ${base} ${ARGN})
    add_custom_command(OUTPUT ${stem}.cpp DEPENDS ${stem}.qrc ${ARGN} COMMENT "Embedding ${name}"
        COMMAND Qt6::rcc --format-version 1 --name ${name} --output ${stem}.cpp ${stem}.qrc)
    target_sources(resources PRIVATE ${stem}.cpp)
endfunction()

set(assets ${PROJECT_SOURCE_DIR}/assets)
add_library(resources OBJECT)
target_link_libraries(resources PRIVATE Qt6::Core)

file(GLOB_RECURSE files CONFIGURE_DEPENDS ${assets}/*)
list(FILTER files EXCLUDE REGEX "/assets/bundles/")
canasta_embed(assets /assets ${assets} ${files})

file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.qml ${PROJECT_SOURCE_DIR}/src/qmldir)
canasta_embed(qml /qml ${PROJECT_SOURCE_DIR}/src ${files})

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${assets}/bundles ${assets}/bundles/*)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/bundles)
foreach(name IN LISTS folders)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${assets}/bundles/${name}/*)
    set(qrc ${PROJECT_BINARY_DIR}/resources/bundle-${name}.qrc)
    set(bundle ${PROJECT_BINARY_DIR}/bundles/${name}.rcc)
    canasta_write_qrc(${qrc} /assets ${assets} ${files})
    add_custom_command(OUTPUT ${bundle} DEPENDS ${qrc} ${files} COMMENT "Bundling ${name}"
        COMMAND Qt6::rcc --binary --output ${bundle} ${qrc})
    list(APPEND bundles ${bundle})
endforeach()
add_custom_target(bundles DEPENDS ${bundles})
