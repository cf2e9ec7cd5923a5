# The libraries a card's program links: shared, versioned, with hidden default visibility and an
# export header from GenerateExportHeader that marks what they publish.
include(GenerateExportHeader)
include(GNUInstallDirs)

set(SETUP_EXPORT_HEADER_DIR ${PROJECT_BINARY_DIR}/exports)

# setup_kit_library(TARGET EXPORT_NAME OUTPUT_NAME BASE_NAME HEADER)
function(setup_kit_library target export_name output_name base_name header)
  generate_export_header(${target} BASE_NAME ${base_name}
    EXPORT_FILE_NAME ${SETUP_EXPORT_HEADER_DIR}/${header})
  # No <target>_EXPORTS define: on ELF exporting and importing are the same attribute, and a
  # define that differs between a library and its users keeps them from sharing precompiled
  # headers.
  set_target_properties(${target} PROPERTIES
    DEFINE_SYMBOL ""
    EXPORT_NAME ${export_name}
    OUTPUT_NAME ${output_name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${SETUP_EXPORT_HEADER_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/SetupCtrls>)
  add_library(SetupCtrls::${export_name} ALIAS ${target})
endfunction()

# setup_kit_part(TARGET): a static part of a kit library, linked whole into it; its published
# classes use the library's export macro.
function(setup_kit_part target)
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
