# SPDX-License-Identifier: GPL-3.0-or-later
# The Exec value of a desktop entry that starts `program` with no arguments: quoted when the
# path holds a reserved character, escaped as the desktop entry format wants.
function(dialtaly_desktop_exec program out)
  string(REPLACE "%" "%%" exec "${program}")
  if(exec MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    # Inside quotes, " ` $ \ take a backslash; the file's own escaping then doubles each one.
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    set(exec "\"${exec}\"")
  endif()
  set(${out} "${exec}" PARENT_SCOPE)
endfunction()
