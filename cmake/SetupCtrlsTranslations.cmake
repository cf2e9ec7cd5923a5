# SPDX-License-Identifier: MIT
# setupctrls_add_translations(TARGET TS_FILES file.ts... [SOURCES source...]): TARGET's catalogues,
# one .ts file per language, named <catalogue>_<language>.ts (analog-setup_de.ts), where the
# catalogue is the name Translations::load is given, by default the program's name. Building
# TARGET_lupdate (or update_translations, for every program) brings them up to date with lupdate,
# from TARGET's C++ sources (or SOURCES), the texts of the form descriptions that
# setupctrls_add_forms compiled for TARGET and the licence setupctrls_program gave it, which must
# come first; the build compiles them with lrelease into TARGET's resources as
# ":/i18n/<catalogue>_<language>.qm".
function(setupctrls_add_translations target)
  find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TS_FILES;SOURCES")
  if(NOT arg_SOURCES)
    get_target_property(target_sources ${target} SOURCES)
    foreach(file IN LISTS target_sources)
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                 OUTPUT_VARIABLE path)
      # Generated sources (resources, moc) hold no texts of their own.
      cmake_path(IS_PREFIX CMAKE_CURRENT_BINARY_DIR ${path} generated)
      if(NOT generated AND file MATCHES "\\.(cpp|cc|cxx|h|hpp)$")
        list(APPEND arg_SOURCES ${path})
      endif()
    endforeach()
  endif()
  get_target_property(texts ${target} SETUPCTRLS_FORM_TEXTS)
  if(NOT texts)
    set(texts)
  endif()
  # The licence that setupctrls_program wrote into the program's identity.
  get_target_property(identity ${target} SETUPCTRLS_PROGRAM_TEXTS)
  if(NOT identity)
    set(identity)
  endif()
  # Without source locations a catalogue changes only when its texts do.
  qt_add_translations(${target} TS_FILES ${arg_TS_FILES} SOURCES ${arg_SOURCES} ${texts}
    ${identity} LUPDATE_OPTIONS -locations none)
  if(texts)
    add_custom_target(${target}_form_texts DEPENDS ${texts})
    add_dependencies(${target}_lupdate ${target}_form_texts)
  endif()
endfunction()
