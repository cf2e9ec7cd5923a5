# setupctrls_add_forms(TARGET FILES description...): compiles each text form description with
# setup-form-compile and embeds the result in TARGET as the resource ":/<file name>", uncompressed,
# so that the program reads it where it lies. A fault in a description's syntax fails the build.
# The texts a user reads go beside it, for setupctrls_add_translations.
function(setupctrls_add_forms target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FILES")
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
      COMMAND SetupCtrls::setup-form-compile --texts ${texts} ${source} ${output}
      DEPENDS ${source} SetupCtrls::setup-form-compile
      COMMENT "Compiling the form description ${name}"
      VERBATIM)
    set_source_files_properties(${output} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND compiled ${output})
    set_property(TARGET ${target} APPEND PROPERTY SETUPCTRLS_FORM_TEXTS ${texts})
  endforeach()
  qt_add_resources(${target} ${target}_forms PREFIX "/" FILES ${compiled} OPTIONS --no-compress)
endfunction()
