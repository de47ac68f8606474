# SPDX-License-Identifier: GPL-3.0-or-later
# The released sections of CHANGELOG.md as the Debian package's changelog
# and as the releases of the AppStream metainfo (cmake -P, at build time):
#
#   cmake -DCHANGELOG=CHANGELOG.md -DPACKAGE=zoveka -DMAINTAINER="N <m@x>"
#         -DDEBIAN_CHANGELOG=out/changelog
#         -DMETAINFO_IN=x.metainfo.xml.in -DMETAINFO=out/x.metainfo.xml
#         -P cmake/ReleaseNotes.cmake
#
# A section "## [VERSION] - YYYY-MM-DD" is a release ("Unreleased" is not);
# each "- item" below it is one entry.

# ";" would split a line as a CMake list: it stands in for itself.
file(READ "${CHANGELOG}" text)
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(releases)
set(version "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## \\[([^]]+)\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])")
    set(version "${CMAKE_MATCH_1}")
    list(APPEND releases "${version}")
    set(date_${version} "${CMAKE_MATCH_2};${CMAKE_MATCH_3};${CMAKE_MATCH_4}")
    set(items_${version})
  elseif(line MATCHES "^## ")
    set(version "")
  elseif(version AND line MATCHES "^- (.+)$")
    list(APPEND items_${version} "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT releases)
  message(FATAL_ERROR "${CHANGELOG}: no released section")
endif()

# The day of the week of a date (Zeller), as RFC 5322 names it.
function(weekday year month day out)
  if(month LESS 3)
    math(EXPR month "${month} + 12")
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR k "${year} % 100")
  math(EXPR j "${year} / 100")
  math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${k} + ${k} / 4 + ${j} / 4 + 5 * ${j}) % 7")
  set(names "Sat;Sun;Mon;Tue;Wed;Thu;Fri")
  list(GET names ${h} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# "  * " and the item, wrapped below 80 columns with four blanks.
function(debian_entry item out)
  string(REGEX REPLACE "[ \t]+" ";" words "${item}")
  set(text "  *")
  set(column 3)
  foreach(word IN LISTS words)
    string(LENGTH "${word}" length)
    math(EXPR next "${column} + 1 + ${length}")
    if(next GREATER 78 AND column GREATER 4)
      string(APPEND text "\n   ")
      set(column 3)
      math(EXPR next "${column} + 1 + ${length}")
    endif()
    string(APPEND text " ${word}")
    set(column ${next})
  endforeach()
  string(REPLACE "<semicolon>" ";" text "${text}")
  set(${out} "${text}\n" PARENT_SCOPE)
endfunction()

function(xml_text text out)
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(months "Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec")
set(debian "")
set(appstream "")
foreach(version IN LISTS releases)
  list(GET date_${version} 0 year)
  list(GET date_${version} 1 month)
  list(GET date_${version} 2 day)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  weekday(${year} ${month} ${day} day_name)

  string(APPEND debian "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
  string(APPEND appstream "    <release version=\"${version}\" date=\"${year}-${month}-${day}\">\n")
  string(APPEND appstream "      <description>\n        <ul>\n")
  foreach(item IN LISTS items_${version})
    debian_entry("${item}" entry)
    string(APPEND debian "${entry}")
    xml_text("${item}" text)
    string(APPEND appstream "          <li>${text}</li>\n")
  endforeach()
  string(APPEND debian
         "\n -- ${MAINTAINER}  ${day_name}, ${day} ${month_name} ${year} 00:00:00 +0000\n\n")
  string(APPEND appstream "        </ul>\n      </description>\n    </release>\n")
endforeach()
string(REGEX REPLACE "\n\n$" "\n" debian "${debian}")

if(DEBIAN_CHANGELOG)
  file(WRITE "${DEBIAN_CHANGELOG}" "${debian}")
endif()
if(METAINFO)
  file(READ "${METAINFO_IN}" template)
  string(FIND "${template}" "    <!-- releases -->\n" marker)
  if(marker LESS 0)
    message(FATAL_ERROR "${METAINFO_IN}: no line \"    <!-- releases -->\" to put the releases at")
  endif()
  string(REPLACE "    <!-- releases -->\n" "${appstream}" template "${template}")
  file(WRITE "${METAINFO}" "${template}")
endif()
