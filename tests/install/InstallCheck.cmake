# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DMODE=tree|desktop|metainfo|versions|package -DBUILD=… -DPREFIX=… -DAPP_ID=… \
#       -DSIZES=16,24,… -DMARKER=… -DBINDIR=… -DDATADIR=… -DEXTRAS=… -DEXTRAS_FROM_BINDIR=… \
#       -DEXEC_SCRIPT=… -DPROBE=… -DVERSION=… -DSOURCE=… [-DOBJCOPY=…] \
#       -P InstallCheck.cmake
# tree: installs the build into PREFIX, afresh, and checks the files there.
# desktop, metainfo: runs the validator over the installed file; skipped without the tool.
# versions: the Debian changelog and the AppStream releases name the project's version.
# package: packs the build as `cpack -G DEB` does, twice, and checks the package.
cmake_minimum_required(VERSION 3.21)

set(share "${PREFIX}/${DATADIR}")
set(desktop "${share}/applications/${APP_ID}.desktop")
set(metainfo "${share}/metainfo/${APP_ID}.metainfo.xml")
set(failures "")
macro(fail text)
  string(APPEND failures "${text}\n")
endmacro()

function(run_validator tool)
  find_program(found NAMES ${tool})
  if(NOT found)
    message("skipped: ${tool} not found (scripts/deps.sh installs it)")
    return()
  endif()
  execute_process(COMMAND ${found} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  message("${tool}: ${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${tool} failed (${result})")
  endif()
  # Warnings count as failures too; hints and pedantic notes do not.
  if(output MATCHES ": (error|warning): " OR output MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "${tool} warned")
  endif()
endfunction()

if(MODE STREQUAL "desktop")
  run_validator(desktop-file-validate "${desktop}")
  return()
elseif(MODE STREQUAL "metainfo")
  # Pedantic, as a software centre's own check is: still no warning.
  run_validator(appstreamcli validate --pedantic --no-net "${metainfo}")
  return()
elseif(MODE STREQUAL "versions")
  # dpkg, the package's name and the software centre's release all take the version from
  # one of these: a new version forgotten in one shows the old one there.
  file(STRINGS "${SOURCE}/packaging/changelog" newest LIMIT_COUNT 1)
  if(NOT newest MATCHES "^dialtaly \\(${VERSION}-[0-9]+\\) ")
    fail("packaging/changelog begins '${newest}', not version ${VERSION}-<n>")
  endif()
  file(READ "${SOURCE}/data/${APP_ID}.metainfo.xml" text)
  if(NOT text MATCHES "<releases>[ \n]*<release version=\"([^\"]*)\"" OR
     NOT CMAKE_MATCH_1 STREQUAL VERSION)
    fail("the metainfo's newest release is '${CMAKE_MATCH_1}', not ${VERSION}")
  endif()
  if(failures)
    message(FATAL_ERROR "${failures}")
  endif()
  return()
elseif(MODE STREQUAL "package")
  include("${CMAKE_CURRENT_LIST_DIR}/PackageCheck.cmake")
  return()
elseif(NOT MODE STREQUAL "tree")
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

# Every file, and nothing else.
string(REPLACE "," ";" sizes "${SIZES}")
set(icons "${share}/icons/hicolor")
set(expected "${PREFIX}/${BINDIR}/dialtaly" "${PREFIX}/${EXTRAS}" "${desktop}" "${metainfo}"
             "${icons}/scalable/apps/${APP_ID}.svg" "${PREFIX}/${MANDIR}/man1/dialtaly.1.gz")
foreach(size IN LISTS sizes)
  list(APPEND expected "${icons}/${size}x${size}/apps/${APP_ID}.png")
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${PREFIX}/*")
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  fail("installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
find_program(program NAMES dialtaly PATHS "${PREFIX}/${BINDIR}" NO_DEFAULT_PATH NO_CACHE)
if(NOT program)
  fail("no executable ${BINDIR}/dialtaly")
endif()

# The program takes its desktop entry, at this path from its own folder, for the sign that
# it was installed.
if(NOT EXISTS "${PREFIX}/${BINDIR}/${MARKER}")
  fail("the program looks for its desktop entry at ${BINDIR}/${MARKER}, which is not there")
endif()

# And its module of charts and printing at this path from its folder.
get_filename_component(extras_name "${EXTRAS}" NAME)
if(NOT EXISTS "${PREFIX}/${BINDIR}/${EXTRAS_FROM_BINDIR}/${extras_name}")
  fail("the program looks for ${extras_name} in ${BINDIR}/${EXTRAS_FROM_BINDIR}, which has none")
endif()
# A program that takes its module as the real one does, put beside the installed one, loads
# the installed module: the place, the folders' and file's modes and the build's id all hold.
set(probe "${PREFIX}/${BINDIR}/dialtaly-probe")
file(COPY_FILE "${PROBE}" "${probe}")
execute_process(COMMAND "${probe}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
file(REMOVE "${probe}")
string(STRIP "${output}" output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "loaded")
  fail("the installed module is not loaded from ${BINDIR}: ${output}")
endif()

# Neither the program nor its module holds the build folder's path, so that no copy of them
# looks for anything there. What is loaded to run them is searched, their debug information
# aside, for narrow and for QString's UTF-16 text; that the program's text of the module's name
# is found shows the search reads such text.
string(REGEX REPLACE "([][+.*?()^$|\\{}])" "\\\\\\1" build_regex "${BUILD}")
set(loaded "${PREFIX} loaded")
file(REMOVE_RECURSE "${loaded}")
file(MAKE_DIRECTORY "${loaded}")
foreach(file "${BINDIR}/dialtaly" "${EXTRAS}")
  get_filename_component(name "${file}" NAME)
  set(copy "${loaded}/${name}")
  if(OBJCOPY)
    execute_process(COMMAND ${OBJCOPY} --strip-debug "${PREFIX}/${file}" "${copy}"
                    RESULT_VARIABLE result ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "objcopy ${file}: ${output}")
    endif()
  else()
    file(COPY_FILE "${PREFIX}/${file}" "${copy}")
  endif()
  file(STRINGS "${copy}" narrow REGEX "${build_regex}")
  file(STRINGS "${copy}" wide ENCODING UTF-16LE REGEX "${build_regex}")
  # A sanitizer keeps the names of the sources it instrumented, generated ones among them, for
  # its reports: a source's name is no place anything is looked for.
  list(FILTER narrow EXCLUDE REGEX "\\.(cpp|h)$")
  list(FILTER wide EXCLUDE REGEX "\\.(cpp|h)$")
  if(narrow OR wide)
    fail("${file} holds the build folder's path: ${narrow} ${wide}")
  endif()
endforeach()
file(STRINGS "${loaded}/dialtaly" named ENCODING UTF-16LE REGEX "^${extras_name}$")
if(NOT named)
  fail("no UTF-16 text ${extras_name} found in ${BINDIR}/dialtaly: the search above reads none")
endif()
file(REMOVE_RECURSE "${loaded}")

# Each PNG is a PNG of its folder's size: the width and height in its header.
foreach(size IN LISTS sizes)
  set(png "${icons}/${size}x${size}/apps/${APP_ID}.png")
  if(NOT EXISTS "${png}")
    continue()
  endif()
  file(READ "${png}" signature LIMIT 8 HEX)
  file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    fail("${png}: ${width}x${height} (signature ${signature}), not a ${size}x${size} PNG")
  endif()
endforeach()

# The entry starts the installed program by its full path, quoted for the space in it, and
# names the icon by the id.
file(STRINGS "${desktop}" exec REGEX "^Exec=")
file(STRINGS "${desktop}" icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=\"${PREFIX}/${BINDIR}/dialtaly\"" OR NOT icon STREQUAL "Icon=${APP_ID}")
  fail("desktop entry: '${exec}', '${icon}'")
endif()
file(READ "${metainfo}" text)
if(NOT text MATCHES "<id>${APP_ID}</id>"
   OR NOT text MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  fail("the AppStream metadata does not name ${APP_ID} and its desktop entry")
endif()

# The Exec value for other paths: plain, quoted, and the characters escaped inside quotes
# (once for the quoting, once for the file's own escapes).
include("${EXEC_SCRIPT}")
set(cases
  "/usr/local/bin/dialtaly|/usr/local/bin/dialtaly"
  "/opt/50%/bin/dialtaly|/opt/50%%/bin/dialtaly"
  "/home/a b/bin/dialtaly|\"/home/a b/bin/dialtaly\""
  "/home/it's/dialtaly|\"/home/it's/dialtaly\""
  "/x/\"q\" \$v `c` \\d/dialtaly|\"/x/\\\\\"q\\\\\" \\\\\$v \\\\`c\\\\` \\\\\\\\d/dialtaly\"")
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} path)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 want)
  dialtaly_desktop_exec("${path}" got)
  if(NOT got STREQUAL want)
    fail("Exec for '${path}': '${got}', not '${want}'")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message("installed and checked in ${PREFIX}")
