# kelvarn_layer(<folder> [USES <targets>...] [LIBRARIES <targets>...])
#
# Makes the static library kelvarn_<folder> (slashes become underscores) of the sources in src/<folder>.
# Its headers are included as "<folder>/<name>.hpp", through a link in an include folder of its own, so a
# layer can only include the layers that it says it USES. LIBRARIES stay private to the layer.
function(kelvarn_layer folder)
    cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
    string(REPLACE "/" "_" name "kelvarn_${folder}")
    set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
    set(include_dir ${PROJECT_BINARY_DIR}/include/${name})

    get_filename_component(link_parent ${include_dir}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    file(CREATE_LINK ${source_dir} ${include_dir}/${folder} SYMBOLIC)

    file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${include_dir})
        target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${include_dir})
        target_link_libraries(${name} INTERFACE ${ARG_USES})
    endif()
endfunction()
