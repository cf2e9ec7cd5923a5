# SPDX-License-Identifier: MIT
# The libraries a card's program links: shared, versioned, with hidden default visibility and an
# export header from GenerateExportHeader that marks what they publish.
include(GenerateExportHeader)
include(GNUInstallDirs)

set(SETUP_EXPORT_HEADER_DIR ${PROJECT_BINARY_DIR}/exports)

# setup_kit_library(TARGET EXPORT_NAME OUTPUT_NAME BASE_NAME HEADER SOURCE...)
# A kit library is made of pieces, object libraries each compiled once: its own sources are the
# first piece (TARGET_objects), setup_kit_join adds others. The pieces are linked twice: as TARGET,
# the versioned shared library that a card's program links, and as TARGET_static, which the
# settings program itself links, so that it starts without the dynamic loader looking up the
# kit's symbols in every library. What using the library needs (include folders, libraries) goes
# on TARGET_interface, which a piece of another kit library links in place of the code.
function(setup_kit_library target export_name output_name base_name header)
  add_library(${target}_interface INTERFACE)
  target_include_directories(${target}_interface INTERFACE
    $<BUILD_INTERFACE:${SETUP_EXPORT_HEADER_DIR}>)

  add_library(${target}_objects OBJECT ${ARGN})
  target_link_libraries(${target}_objects PUBLIC ${target}_interface)
  generate_export_header(${target}_objects BASE_NAME ${base_name}
    EXPORT_FILE_NAME ${SETUP_EXPORT_HEADER_DIR}/${header})

  add_library(${target} SHARED)
  target_link_libraries(${target} PUBLIC $<BUILD_INTERFACE:${target}_interface>)
  # Installed, a library finds the kit's others beside it, in any prefix and library folder
  # (Debian's lib/x86_64-linux-gnu too): the programs' run path would lead from lib to lib/lib.
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${export_name}
    OUTPUT_NAME ${output_name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN")
  # The headers name each other by room ("board/TBoardImage.h"); a program may name them so or
  # as <SetupCtrls/board/TBoardImage.h>.
  target_include_directories(${target} INTERFACE
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/SetupCtrls>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  add_library(SetupCtrls::${export_name} ALIAS ${target})

  add_library(${target}_static STATIC)
  target_link_libraries(${target}_static PUBLIC ${target}_interface)
  # Both forms only link what the pieces compiled: nothing of their own for moc.
  set_target_properties(${target} ${target}_static PROPERTIES AUTOMOC OFF)

  setup_kit_join(${target} ${target}_objects)
endfunction()

# setup_kit_join(LIBRARY PIECE...): each PIECE, an object library, becomes part of the kit library
# LIBRARY: compiled for a shared library, its objects go into both forms. A piece's published
# classes use LIBRARY's export macro; what using them needs goes on LIBRARY_interface.
function(setup_kit_join library)
  foreach(piece IN LISTS ARGN)
    set_target_properties(${piece} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_sources(${library} PRIVATE $<TARGET_OBJECTS:${piece}>)
    target_sources(${library}_static PRIVATE $<TARGET_OBJECTS:${piece}>)
  endforeach()
endfunction()

# setup_on_platform(TARGET...): each TARGET compiles against the platform layer's headers (a piece
# of the kit, a program, a test, a benchmark), so Qt's headers are most of each of its compiles:
# with SETUP_PCH it reuses the set precompiled once for the platform layer. A precompiled header
# serves only compiles with the flags it was made with: a target compiled with flags of its own
# (a fuzz target's) is not declared here, nor one that compiles against less of Qt.
function(setup_on_platform)
  if(NOT SETUP_PCH)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM platform_objects)
  endforeach()
endfunction()
