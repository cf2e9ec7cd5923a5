# SPDX-License-Identifier: MIT
# Run by CPack on the files it has installed for the packages, before it packs them: installed in
# /usr, the programs and libraries find the kit's libraries on the system's path, so the run path
# that lets them find each other in any other prefix is taken out.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  # An error here is a file that is no ELF file or has no run path.
  file(READ_ELF "${file}" RUNPATH runpath RPATH rpath CAPTURE_ERROR error)
  if(runpath OR rpath)
    file(RPATH_REMOVE FILE "${file}")
  endif()
endforeach()
