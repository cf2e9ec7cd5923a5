# SPDX-License-Identifier: MIT
# setupctrls_add_forms(TARGET [SCHEMA file] FILES description...): checks each text form description
# against the schema of the classes it may name, compiles it with setup-form-compile and embeds the
# result in TARGET as the resource ":/<file name>", uncompressed, so that the program reads it
# where it lies. A fault the form reader would stop the program with fails the build as
# "file:line: error: ...". The schema is the kit's (SetupCtrlsSchema.json, installed beside this
# file), or one a program writes of its own classes (FormSchemaWriter) given as SCHEMA. The methods
# of the classes TARGET declares, as moc reads them from its headers, tell the handlers of the
# form's root, so that a handler the root does not have fails the build as well. The texts a user
# reads go beside the compiled form, for setupctrls_add_translations.
set_property(GLOBAL PROPERTY SETUPCTRLS_FORMS_DIR ${CMAKE_CURRENT_LIST_DIR})

function(setupctrls_add_forms target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCHEMA" "FILES")
  get_property(forms_dir GLOBAL PROPERTY SETUPCTRLS_FORMS_DIR)
  if(arg_SCHEMA)
    cmake_path(ABSOLUTE_PATH arg_SCHEMA BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
               OUTPUT_VARIABLE schema)
    set(schema_depends ${schema})
  elseif(EXISTS ${forms_dir}/SetupCtrlsSchema.json)
    set(schema ${forms_dir}/SetupCtrlsSchema.json)
    set(schema_depends ${schema})
  else()
    # The kit's own tree, whose build writes the schema.
    set(schema ${CMAKE_BINARY_DIR}/SetupCtrlsSchema.json)
    set(schema_depends ${schema} setupctrls_schema)
  endif()
  # The root's class is the program's own C++: moc, which reads a header without its includes,
  # tells the methods of the classes the target declares, in the headers it lists or that lie
  # beside its sources as AUTOMOC finds them.
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(headers)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE source)
    if(source MATCHES "\\.(h|hh|hpp|hxx)$")
      list(APPEND headers ${source})
    elseif(source MATCHES "\\.(cpp|cc|cxx)$")
      cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE base)
      foreach(extension .h .hh .hpp .hxx)
        if(EXISTS ${base}${extension})
          list(APPEND headers ${base}${extension})
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  set(metatypes_args)
  set(metatypes_depends)
  if(headers)
    set(types_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_forms/types)
    set(metatypes ${CMAKE_CURRENT_BINARY_DIR}/${target}_forms/metatypes.json)
    set(moc_commands)
    set(moc_outputs)
    set(index 0)
    foreach(header IN LISTS headers)
      math(EXPR index "${index} + 1")
      list(APPEND moc_commands COMMAND Qt6::moc --no-notes --output-json -o ${types_dir}/${index}.moc ${header})
      list(APPEND moc_outputs ${types_dir}/${index}.moc.json)
    endforeach()
    add_custom_command(OUTPUT ${metatypes}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${types_dir}
      ${moc_commands}
      COMMAND Qt6::moc --collect-json -o ${metatypes} ${moc_outputs}
      DEPENDS ${headers} Qt6::moc
      COMMENT "Reading the methods of ${target}'s classes for its form descriptions"
      VERBATIM)
    set(metatypes_args --metatypes ${metatypes})
    set(metatypes_depends ${metatypes})
  endif()
  set(compiled)
  foreach(file IN LISTS arg_FILES)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
               OUTPUT_VARIABLE source)
    cmake_path(GET file FILENAME name)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_forms/${name})
    set(texts ${output}.texts.cpp)
    # Ninja makes an output's folder itself, Makefiles do not.
    add_custom_command(OUTPUT ${output} ${texts}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/${target}_forms
      COMMAND SetupCtrls::setup-form-compile --schema ${schema} ${metatypes_args} --texts ${texts}
              ${source} ${output}
      DEPENDS ${source} ${schema_depends} ${metatypes_depends} SetupCtrls::setup-form-compile
      COMMENT "Checking and compiling the form description ${name}"
      VERBATIM)
    set_source_files_properties(${output} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND compiled ${output})
    set_property(TARGET ${target} APPEND PROPERTY SETUPCTRLS_FORM_TEXTS ${texts})
  endforeach()
  qt_add_resources(${target} ${target}_forms PREFIX "/" FILES ${compiled} OPTIONS --no-compress)
endfunction()
