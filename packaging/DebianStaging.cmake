# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once it has installed the files to pack, before it packs them: adds what
# Debian wants of a package beside the install, and the dependencies of what it links.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(CPACK_PACKAGING_INSTALL_PREFIX)
  string(APPEND staged "${CPACK_PACKAGING_INSTALL_PREFIX}")
endif()

set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                WORLD_EXECUTE)
# Folders made here are 755 and files 644 whatever the umask, so that each build packs the
# same.
function(stage_folder_of destination)
  get_filename_component(folder "${staged}/${destination}" DIRECTORY)
  set(made "")
  while(NOT EXISTS "${folder}")
    list(APPEND made "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
  if(made)
    list(GET made 0 deepest)
    file(MAKE_DIRECTORY "${deepest}")
    file(CHMOD ${made} PERMISSIONS ${folder_mode})
  endif()
endfunction()

# The changelog compressed as Debian wants it: best compression, and no name or time in the
# header, so that it is the same each build.
set(changelog "${CPACK_DIALTALY_DOC_DIR}/changelog.Debian.gz")
stage_folder_of("${changelog}")
find_program(gzip NAMES gzip REQUIRED)
execute_process(COMMAND "${gzip}" -9nc "${CPACK_DIALTALY_DEBIAN_CHANGELOG}"
                OUTPUT_FILE "${staged}/${changelog}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip ${CPACK_DIALTALY_DEBIAN_CHANGELOG}: ${result}")
endif()
file(CHMOD "${staged}/${changelog}" PERMISSIONS ${file_mode})
foreach(pair "${CPACK_DIALTALY_DEBIAN_COPYRIGHT}|${CPACK_DIALTALY_DOC_DIR}/copyright"
             "${CPACK_DIALTALY_LINTIAN_OVERRIDES}|share/lintian/overrides/dialtaly")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 destination)
  stage_folder_of("${destination}")
  file(COPY_FILE "${source}" "${staged}/${destination}")
  file(CHMOD "${staged}/${destination}" PERMISSIONS ${file_mode})
endforeach()

# dpkg-shlibdeps reads the package's folders from a debian/control and a DEBIAN beside what it
# is given; both are taken away again, as they are no part of the package.
find_program(shlibdeps NAMES dpkg-shlibdeps REQUIRED)
set(scratch "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(MAKE_DIRECTORY "${scratch}/debian" "${scratch}/DEBIAN")
file(WRITE "${scratch}/debian/control" "")
set(linked "")
foreach(file IN LISTS CPACK_DIALTALY_LINKED)
  list(APPEND linked "${staged}/${file}")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${shlibdeps}" -O ${linked}
                WORKING_DIRECTORY "${scratch}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${scratch}/debian" "${scratch}/DEBIAN")
if(NOT result EQUAL 0 OR NOT output MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps ${linked}: ${result}\n${output}${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")

# As Debian's own packages are stripped: no compiler's note of its version either.
foreach(file IN LISTS linked)
  execute_process(COMMAND "${CPACK_DIALTALY_STRIP}" --remove-section=.comment
                          --remove-section=.note "${file}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "strip ${file}: ${result}")
  endif()
endforeach()

# Manual pages compressed, as man finds them and Debian wants them.
file(GLOB pages "${staged}/share/man/man[1-9]/*.[1-9]")
foreach(page IN LISTS pages)
  execute_process(COMMAND "${gzip}" -9nf "${page}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${page}: ${result}")
  endif()
  file(CHMOD "${page}.gz" PERMISSIONS ${file_mode})
endforeach()
