# SPDX-License-Identifier: GPL-3.0-or-later
# Included by InstallCheck.cmake for MODE=package: the build packed as `cpack -G DEB` packs it,
# at one SOURCE_DATE_EPOCH, then the package read back with dpkg-deb. Needs no root: CPack writes the files as root's itself.
foreach(tool dpkg-deb dpkg-shlibdeps file gzip)
  find_program(found_${tool} NAMES ${tool})
  if(NOT found_${tool})
    message("skipped: ${tool} not found (scripts/deps.sh installs it)")
    return()
  endif()
endforeach()

set(work "${BUILD}/package-check")
file(REMOVE_RECURSE "${work}")
# The same build packed twice gives the same bytes. The archive's own headers carry the modes
# CPack makes its members with, as the umask has them (scripts/package.sh sets 022), but what
# the package installs is the same under any umask: a third packing under another one.
set(packages "")
foreach(umask 022 022 002)
  list(LENGTH packages round)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=1767225600
            sh -c "umask ${umask} && exec \"$0\" -G DEB --config \"$1\" -B \"$2\""
            "${CMAKE_CPACK_COMMAND}" "${BUILD}/CPackConfig.cmake" "${work}/${round}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed:\n${output}")
  endif()
  file(GLOB made "${work}/${round}/*.deb")
  list(APPEND packages ${made})
endforeach()
list(LENGTH packages count)
list(GET packages 0 package)
get_filename_component(name "${package}" NAME)
if(NOT count EQUAL 3 OR NOT name MATCHES "^dialtaly_${VERSION}-[0-9]+_[a-z0-9]+\\.deb$")
  message(FATAL_ERROR "cpack made '${packages}', not one dialtaly_${VERSION}-<n>_<arch>.deb each")
endif()
list(GET packages 1 again)
list(GET packages 2 other_umask)
file(SHA256 "${package}" first)
file(SHA256 "${again}" second)
if(NOT first STREQUAL second)
  fail("packed twice from one build, the packages differ (${first}, ${second})")
endif()
foreach(part ctrl-tarfile fsys-tarfile)
  foreach(made "${package}" "${other_umask}")
    execute_process(COMMAND "${found_dpkg-deb}" --${part} "${made}" OUTPUT_FILE "${made}.${part}")
  endforeach()
  file(SHA256 "${package}.${part}" first)
  file(SHA256 "${other_umask}.${part}" second)
  if(NOT first STREQUAL second)
    fail("packed under the umasks 022 and 002, the packages' ${part} differ")
  endif()
endforeach()

function(deb out)
  execute_process(COMMAND "${found_dpkg-deb}" ${ARGN} RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb ${ARGN}: ${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# What it links, as dpkg-shlibdeps found it, and the window plugins it loads.
deb(depends -f "${package}" Depends)
if(NOT depends MATCHES "libqt6core6 \\(>= " OR NOT depends MATCHES "libqt6charts6"
   OR NOT depends MATCHES "qt6-qpa-plugins")
  fail("Depends: ${depends}")
endif()

# No maintainer script: the module is no library of the system's, for ldconfig to know.
set(control "${work}/control")
deb(ignored -e "${package}" "${control}")
file(GLOB scripts RELATIVE "${control}" "${control}/*")
list(REMOVE_ITEM scripts control md5sums)
if(scripts)
  fail("control files besides control and md5sums: ${scripts}")
endif()

# Every file root's and none writable but by root, whatever the umask of the packing.
deb(listing -c "${package}")
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
set(paths "")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^([-dl])r[-w][-x]r-[-x]r-[-x] root/root +[0-9]+ [-0-9: ]+ \\./(.*)$")
    fail("not root's, or writable by others: ${entry}")
  elseif(CMAKE_MATCH_1 STREQUAL "-")
    list(APPEND paths "${CMAKE_MATCH_2}")
  endif()
endforeach()
set(lib "usr/${EXTRAS}")
set(doc "usr/share/doc/dialtaly")
foreach(path "usr/bin/dialtaly" "${lib}" "${doc}/copyright" "${doc}/changelog.Debian.gz"
             "usr/${DATADIR}/applications/${APP_ID}.desktop"
             "usr/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
  if(NOT path IN_LIST paths)
    fail("no ${path} in the package: ${paths}")
  endif()
endforeach()

set(unpacked "${work}/unpacked")
deb(ignored -x "${package}" "${unpacked}")
foreach(binary "usr/bin/dialtaly" "${lib}")
  execute_process(COMMAND "${found_file}" -b "${unpacked}/${binary}" OUTPUT_VARIABLE kind)
  if(NOT kind MATCHES ", stripped")
    fail("${binary} is not stripped: ${kind}")
  endif()
endforeach()
file(STRINGS "${unpacked}/usr/${DATADIR}/applications/${APP_ID}.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=/usr/${BINDIR}/dialtaly")
  fail("the packed desktop entry starts '${exec}'")
endif()
execute_process(COMMAND "${found_gzip}" -dc "${unpacked}/${doc}/changelog.Debian.gz"
                OUTPUT_VARIABLE changelog)
file(READ "${SOURCE}/packaging/changelog" written)
if(NOT changelog STREQUAL written)
  fail("the packed changelog is not packaging/changelog")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE "${work}")
message("packed and checked ${name}")
