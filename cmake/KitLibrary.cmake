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
  # All in one folder, as installed, so that their run paths serve in the build tree as well.
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR}
    EXPORT_NAME ${export_name}
    OUTPUT_NAME ${output_name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  # The headers name each other by room ("board/TBoardImage.h"); a program may name them so or
  # as <SetupCtrls/board/TBoardImage.h>.
  target_include_directories(${target} INTERFACE
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/SetupCtrls>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  # The headers use C++20 (concepts): a program that links the library compiles as C++20 at
  # least, whatever its own project asks for.
  target_compile_features(${target} PUBLIC cxx_std_20)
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

# setup_kit_runpath(TARGET...): each TARGET, an installed library or program, is built with the run
# path it is installed with, and that run path finds the kit's libraries wherever the prefix lies:
# a library beside itself, a program in the library folder seen from its own (lib/x86_64-linux-gnu
# as well as lib). The kit's libraries lie in that folder of the build tree too, and a program one
# folder below the top, as bin is below the prefix. A folder outside the project that a TARGET
# links from (a Qt of its own) stays on the run path. Without a run path, CMake would write the
# build tree's into the file, padded for the install run path with empty entries, which the loader
# reads as the working folder.
function(setup_kit_runpath)
  file(RELATIVE_PATH libdir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  foreach(target IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set(runpath "$ORIGIN/${libdir}")
    else()
      set(runpath "$ORIGIN")
    endif()
    set_target_properties(${target} PROPERTIES INSTALL_RPATH ${runpath}
      BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH_USE_LINK_PATH ON)
  endforeach()
endfunction()
