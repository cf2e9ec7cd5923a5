# SPDX-License-Identifier: MIT
# setupctrls_add_translations(TARGET (LANGUAGES language... | TS_FILES file.ts...)
#                             [CATALOGUE name] [DIRECTORY folder] [SOURCES source...]
#                             [INSTALL [COMPONENT component]]):
# TARGET's catalogues, one .ts file per language, named <catalogue>_<language>.ts
# (analog-setup_de.ts), where the catalogue is the name Translations::load is given, by default
# the program's name. LANGUAGES names them in DIRECTORY (translations/ by default) after CATALOGUE
# (TARGET by default); TS_FILES lists them. Building TARGET_lupdate (or update_translations, for
# every program) brings them up to date with lupdate, from TARGET's C++ sources (or SOURCES), the
# texts of the form descriptions that setupctrls_add_forms compiled for TARGET and the licence
# setupctrls_program gave it, which must come first; a language without its .ts file yet gets one
# there. The build compiles them with lrelease into TARGET's resources as
# ":/i18n/<catalogue>_<language>.qm"; INSTALL also installs them in
# share/<catalogue>/translations, where Translations::load looks first. The .qm files are TARGET's
# property SETUPCTRLS_QM_FILES.
function(setupctrls_add_translations target)
  find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INSTALL" "CATALOGUE;DIRECTORY;COMPONENT"
    "LANGUAGES;TS_FILES;SOURCES")
  if(NOT arg_CATALOGUE)
    set(arg_CATALOGUE ${target})
  endif()
  if(NOT arg_DIRECTORY)
    set(arg_DIRECTORY translations)
  endif()
  foreach(language IN LISTS arg_LANGUAGES)
    list(APPEND arg_TS_FILES ${arg_DIRECTORY}/${arg_CATALOGUE}_${language}.ts)
  endforeach()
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
  qt_add_lupdate(${target} TS_FILES ${arg_TS_FILES} SOURCES ${arg_SOURCES} ${texts} ${identity}
    OPTIONS -locations none)
  if(texts)
    add_custom_target(${target}_form_texts DEPENDS ${texts})
    add_dependencies(${target}_lupdate ${target}_form_texts)
  endif()
  # A language just added has no catalogue to compile until lupdate made one.
  set(existing)
  foreach(ts IN LISTS arg_TS_FILES)
    cmake_path(ABSOLUTE_PATH ts BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    if(EXISTS ${path})
      list(APPEND existing ${ts})
    else()
      message(WARNING "${ts} does not exist yet: building ${target}_lupdate makes it")
    endif()
  endforeach()
  if(existing)
    qt_add_lrelease(${target} TS_FILES ${existing} QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} ${target}_translations PREFIX "/i18n"
      BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})
    set_property(TARGET ${target} PROPERTY SETUPCTRLS_QM_FILES ${qm_files})
    if(arg_INSTALL)
      include(GNUInstallDirs)
      if(NOT arg_COMPONENT)
        set(arg_COMPONENT Unspecified)
      endif()
      install(FILES ${qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/${arg_CATALOGUE}/translations
              COMPONENT ${arg_COMPONENT})
    endif()
  endif()
endfunction()
