# The libraries a card's program links: shared, versioned, with hidden default visibility and an
# export header from GenerateExportHeader that marks what they publish.
include(GenerateExportHeader)
include(GNUInstallDirs)

set(SETUP_EXPORT_HEADER_DIR ${PROJECT_BINARY_DIR}/exports)

# setup_kit_library(TARGET EXPORT_NAME OUTPUT_NAME BASE_NAME HEADER SOURCE...)
# The code is compiled once (TARGET_objects) and linked twice: as TARGET, the versioned shared
# library that a card's program links, and as TARGET_static, which the settings program itself
# links, so that it starts without the dynamic loader looking up the kit's symbols in every
# library. What using the code needs (include folders, libraries) goes on TARGET_interface, which
# a static part of the kit links in place of the code.
function(setup_kit_library target export_name output_name base_name header)
  add_library(${target}_interface INTERFACE)
  target_include_directories(${target}_interface INTERFACE
    $<BUILD_INTERFACE:${SETUP_EXPORT_HEADER_DIR}>)

  add_library(${target}_objects OBJECT ${ARGN})
  target_link_libraries(${target}_objects PUBLIC ${target}_interface)
  generate_export_header(${target}_objects BASE_NAME ${base_name}
    EXPORT_FILE_NAME ${SETUP_EXPORT_HEADER_DIR}/${header})
  # No <target>_EXPORTS define: on ELF exporting and importing are the same attribute, and a
  # define that differs between a library and its users keeps them from sharing precompiled
  # headers.
  set_target_properties(${target}_objects PROPERTIES
    DEFINE_SYMBOL ""
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)

  add_library(${target} SHARED $<TARGET_OBJECTS:${target}_objects>)
  target_link_libraries(${target} PUBLIC $<BUILD_INTERFACE:${target}_interface>)
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${export_name}
    OUTPUT_NAME ${output_name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  target_include_directories(${target} INTERFACE
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/SetupCtrls>)
  add_library(SetupCtrls::${export_name} ALIAS ${target})

  add_library(${target}_static STATIC $<TARGET_OBJECTS:${target}_objects>)
  target_link_libraries(${target}_static PUBLIC ${target}_interface)
endfunction()

# setup_kit_part(TARGET): a static part of a kit library, linked whole into it; its published
# classes use the library's export macro.
function(setup_kit_part target)
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
