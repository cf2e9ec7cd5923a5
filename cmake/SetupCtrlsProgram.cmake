# SPDX-License-Identifier: MIT
# setupctrls_program(TARGET COPYRIGHT holder LICENSE sentence [VERSION version]
#                    [DESCRIPTION text] [BUGS address] [MANUAL_SUMMARY text]): who TARGET, a
# card's program, is. Its --help, --version, About window and manual page name it with TARGET's
# file name, VERSION (project(... VERSION ...) by default), COPYRIGHT (the years and the holder:
# "2025 Example Instruments Ltd."), LICENSE (one sentence: "Released under the MIT License."),
# DESCRIPTION (project(... DESCRIPTION ...) by default: what --help says the program does) and
# BUGS (a web or mail address, the last line of --help: "Report bugs to: address"; none when
# empty or left out); the kit stands there only as what it is built on. The identity is a source added to TARGET, which main() uses
# through SetupProgram::run<Form>(argc, argv); the licence is one of the program's texts for
# setupctrls_add_translations, which must come after. With help2man installed the manual page
# TARGET.1 is made from --help and --version (its NAME line: MANUAL_SUMMARY, by default the
# description), and cmake --install puts it and the program under the install prefix.
set_property(GLOBAL PROPERTY SETUPCTRLS_PROGRAM_DIR ${CMAKE_CURRENT_LIST_DIR})
# An empty argument, such as the template's BUGS "", is a value: newer CMake would warn otherwise.
if(POLICY CMP0174)
  cmake_policy(SET CMP0174 NEW)
endif()

# A C++ string literal of value.
function(_setupctrls_cxx_literal out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

function(setupctrls_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg ""
    "VERSION;COPYRIGHT;LICENSE;DESCRIPTION;BUGS;MANUAL_SUMMARY" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "setupctrls_program: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT DEFINED arg_VERSION)
    set(arg_VERSION "${PROJECT_VERSION}")
  endif()
  if(NOT DEFINED arg_DESCRIPTION)
    set(arg_DESCRIPTION "${PROJECT_DESCRIPTION}")
  endif()
  foreach(required VERSION COPYRIGHT LICENSE DESCRIPTION)
    if("${arg_${required}}" STREQUAL "")
      message(FATAL_ERROR "setupctrls_program(${target}): no ${required}; the program's "
        "--version and About window need it (VERSION and DESCRIPTION may come from project())")
    endif()
  endforeach()
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()

  foreach(field name arg_VERSION arg_COPYRIGHT arg_LICENSE arg_DESCRIPTION arg_BUGS)
    _setupctrls_cxx_literal(${field}_literal "${${field}}")
  endforeach()
  set(identity ${CMAKE_CURRENT_BINARY_DIR}/${target}_identity.cpp)
  file(CONFIGURE OUTPUT ${identity} @ONLY CONTENT [[
// Written by setupctrls_program from the CMake project of @target@.
#include "support/SetupProgram.h"

SetupCtrls::ProgramIdentity SetupCtrls::setupProgramIdentity()
{
    ProgramIdentity identity;
    identity.name = QString::fromUtf8(@name_literal@);
    identity.version = QString::fromUtf8(@arg_VERSION_literal@);
    identity.copyright = QString::fromUtf8(@arg_COPYRIGHT_literal@);
    identity.licence = QString::fromUtf8(QT_TRANSLATE_NOOP("SetupCtrls::ProgramIdentity", @arg_LICENSE_literal@));
    identity.description = QString::fromUtf8(@arg_DESCRIPTION_literal@);
    identity.bugReports = QString::fromUtf8(@arg_BUGS_literal@);
    return identity;
}
]])
  target_sources(${target} PRIVATE ${identity})
  set_property(TARGET ${target} PROPERTY SETUPCTRLS_PROGRAM_TEXTS ${identity})

  include(GNUInstallDirs)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  find_program(SETUPCTRLS_HELP2MAN help2man)
  if(NOT SETUPCTRLS_HELP2MAN)
    message(STATUS "help2man not found: ${name} gets no manual page")
    return()
  endif()
  if(NOT DEFINED arg_MANUAL_SUMMARY)
    string(REGEX REPLACE "\\.$" "" arg_MANUAL_SUMMARY "${arg_DESCRIPTION}")
    string(SUBSTRING "${arg_MANUAL_SUMMARY}" 0 1 first)
    string(SUBSTRING "${arg_MANUAL_SUMMARY}" 1 -1 rest)
    string(TOLOWER "${first}" first)
    set(arg_MANUAL_SUMMARY "${first}${rest}")
  endif()
  # A command's arguments are lists: a semicolon of the text would split it.
  string(REPLACE ";" "$<SEMICOLON>" arg_MANUAL_SUMMARY "${arg_MANUAL_SUMMARY}")
  get_property(program_dir GLOBAL PROPERTY SETUPCTRLS_PROGRAM_DIR)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${name}.1)
  add_custom_command(OUTPUT ${page}
    COMMAND ${SETUPCTRLS_HELP2MAN} --no-info --section=1 "--name=${arg_MANUAL_SUMMARY}"
            --include=${program_dir}/SetupCtrlsProgram.h2m --output=${page}
            $<TARGET_FILE:${target}>
    DEPENDS ${target} ${program_dir}/SetupCtrlsProgram.h2m
    COMMENT "Writing the manual page of ${name}"
    VERBATIM)
  add_custom_target(${target}_manual ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
