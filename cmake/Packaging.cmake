# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the programs, and the Debian package.
#
# The programs look for their help file and warning sound in their own
# directory, the directory of the running executable (symbolic links
# resolved). So everything they look up is installed together into one
# program directory, PREFIX/lib/zoveka, and PREFIX/bin holds relative
# symbolic links to the executables there:
#
#   PREFIX/lib/zoveka/   ZOVEKA VESKORA zvk ZOVEKA.html Pin2.wav pictures/ zoveka-installed
#   PREFIX/bin/          ZOVEKA VESKORA zvk -> ../lib/zoveka/...
#   PREFIX/share/applications/   <id>.desktop of ZOVEKA and VESKORA
#   PREFIX/share/icons/hicolor/  <size>/apps/*.png, scalable/apps/*.svg
#   PREFIX/share/metainfo/       <id>.metainfo.xml (AppStream)
#   PREFIX/share/man/man1/       ZOVEKA.1.gz VESKORA.1.gz zvk.1.gz
#   PREFIX/share/bash-completion/completions/zvk, share/zsh/vendor-completions/_zvk
#   PREFIX/share/doc/zoveka/     copyright changelog.gz

set(ZVK_INSTALL_PROGRAM_DIR lib/zoveka CACHE STRING
    "Program directory of the installed programs, relative to the prefix")
set(ZVK_PROGRAMS ZOVEKA VESKORA zvk)

install(TARGETS ${ZVK_PROGRAMS} RUNTIME DESTINATION ${ZVK_INSTALL_PROGRAM_DIR})
install(FILES ${ZVK_PROGRAM_DIR}/ZOVEKA.html ${ZVK_PROGRAM_DIR}/Pin2.wav
        DESTINATION ${ZVK_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${ZVK_PROGRAM_DIR}/pictures DESTINATION ${ZVK_INSTALL_PROGRAM_DIR})
# The mark of installed programs: "Original" is then each user's data
# directory, never this one, whoever may write it (root too).
install(FILES data/zoveka-installed DESTINATION ${ZVK_INSTALL_PROGRAM_DIR})

# Where the project lives, and who answers for the packages; the
# maintainer's address must be one lintian takes (not on localhost).
set(ZVK_PROJECT_URL "https://zoveka.org/" CACHE STRING
    "Home page of the project (ends in /; the screenshots of the metainfo are below it)")
set(ZVK_PACKAGE_MAINTAINER "ZOVEKA developers <developers@zoveka.org>" CACHE STRING
    "Maintainer of the Debian and RPM packages, as NAME <ADDRESS>")

set(ZVK_DOC_DIR share/doc/zoveka)
set(ZVK_GENERATED ${CMAKE_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${ZVK_GENERATED})

# The copyright file (machine-readable) and the changelog of CHANGELOG.md's
# released sections, compressed as Debian's policy asks (gzip -9n: best
# compression, no name or time stored). The metainfo gets the same releases.
configure_file(data/debian/copyright ${ZVK_GENERATED}/copyright @ONLY)
configure_file(data/${ZVK_ZOVEKA_ID}.metainfo.xml.in ${ZVK_GENERATED}/metainfo.xml.in @ONLY)
set(ZVK_METAINFO ${ZVK_GENERATED}/${ZVK_ZOVEKA_ID}.metainfo.xml)
add_custom_command(
  OUTPUT ${ZVK_GENERATED}/changelog.gz ${ZVK_METAINFO}
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DPACKAGE=zoveka
          "-DMAINTAINER=${ZVK_PACKAGE_MAINTAINER}" -DDEBIAN_CHANGELOG=${ZVK_GENERATED}/changelog
          -DMETAINFO_IN=${ZVK_GENERATED}/metainfo.xml.in -DMETAINFO=${ZVK_METAINFO}
          -P ${PROJECT_SOURCE_DIR}/cmake/ReleaseNotes.cmake
  COMMAND gzip -9nf ${ZVK_GENERATED}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/ReleaseNotes.cmake
          ${ZVK_GENERATED}/metainfo.xml.in
  COMMENT "Changelog and metainfo from CHANGELOG.md" VERBATIM)
set(ZVK_PACKAGE_FILES ${ZVK_GENERATED}/changelog.gz ${ZVK_METAINFO})

# The manual pages, made by help2man from the programs' --help and
# --version (neither opens a window).
find_program(ZVK_HELP2MAN help2man)
if(ZVK_HELP2MAN)
  set(ZVK_MAN_PAGES)
  foreach(entry "ZOVEKA;keep the history of the files downloaded in PC-communication logs"
                "VESKORA;ask ZOVEKA for a search of the logs every few days"
                "zvk;read and write the files of ZOVEKA from a shell")
    list(GET entry 0 program)
    list(GET entry 1 summary)
    set(page ${ZVK_GENERATED}/${program}.1)
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              ${ZVK_HELP2MAN} --no-info --section=1 --name=${summary} --output=${page}
              $<TARGET_FILE:${program}>
      COMMAND gzip -9nf ${page}
      DEPENDS ${program}
      COMMENT "Manual page of ${program}" VERBATIM)
    list(APPEND ZVK_MAN_PAGES ${page}.gz)
  endforeach()
  list(APPEND ZVK_PACKAGE_FILES ${ZVK_MAN_PAGES})
  install(FILES ${ZVK_MAN_PAGES} DESTINATION share/man/man1)
else()
  message(WARNING "help2man not found: the manual pages are neither made nor installed")
endif()
add_custom_target(zvk_package_files ALL DEPENDS ${ZVK_PACKAGE_FILES})

install(FILES ${ZVK_GENERATED}/copyright ${ZVK_GENERATED}/changelog.gz DESTINATION ${ZVK_DOC_DIR})
install(FILES ${ZVK_METAINFO} DESTINATION share/metainfo)
install(FILES data/completion/zvk.bash DESTINATION share/bash-completion/completions RENAME zvk)
install(FILES data/completion/_zvk DESTINATION share/zsh/vendor-completions)

install(DIRECTORY ${ZVK_ICON_DIR}/ DESTINATION share/icons/hicolor)
install(FILES data/icons/zoveka.svg data/icons/veskora.svg
        DESTINATION share/icons/hicolor/scalable/apps)

# The links in bin, and the menu entries with the installed programs' paths
# in Exec (so they work from a prefix that is not on PATH). Both are made at
# install time, when the prefix given to `cmake --install --prefix` is known.
install(CODE "set(ZVK_PROGRAMS \"${ZVK_PROGRAMS}\")
set(ZVK_INSTALL_PROGRAM_DIR \"${ZVK_INSTALL_PROGRAM_DIR}\")
set(ZVK_DESKTOP_ENTRIES \"${ZVK_ZOVEKA_ID};ZOVEKA;${ZVK_VESKORA_ID};VESKORA\")
set(ZVK_DATA_DIR \"${PROJECT_SOURCE_DIR}/data\")")
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${root}/bin")
  file(RELATIVE_PATH to_programs "${CMAKE_INSTALL_PREFIX}/bin"
       "${CMAKE_INSTALL_PREFIX}/${ZVK_INSTALL_PROGRAM_DIR}")
  foreach(program ${ZVK_PROGRAMS})
    message(STATUS "Installing: ${root}/bin/${program} -> ${to_programs}/${program}")
    file(REMOVE "${root}/bin/${program}")
    file(CREATE_LINK "${to_programs}/${program}" "${root}/bin/${program}" SYMBOLIC)
  endforeach()

  # A desktop entry's Exec program: quoted when it holds a reserved
  # character, "%" doubled, backslashes doubled for the quoting and the value.
  function(zvk_exec_program path out)
    string(REPLACE "%" "%%" value "${path}")
    if(value MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
      string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" value "${value}")
      set(value "\"${value}\"")
    endif()
    string(REPLACE "\\" "\\\\" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
  endfunction()

  file(MAKE_DIRECTORY "${root}/share/applications")
  foreach(index 0 2)
    math(EXPR next "${index} + 1")
    list(GET ZVK_DESKTOP_ENTRIES ${index} entry)
    list(GET ZVK_DESKTOP_ENTRIES ${next} program)
    file(READ "${ZVK_DATA_DIR}/${entry}.desktop" text)
    zvk_exec_program("${CMAKE_INSTALL_PREFIX}/bin/${program}" exec)
    string(REPLACE "\nExec=${program}" "\nExec=${exec}" text "${text}")
    string(REPLACE "\nTryExec=${program}\n" "\nTryExec=${CMAKE_INSTALL_PREFIX}/bin/${program}\n"
           text "${text}")
    message(STATUS "Installing: ${root}/share/applications/${entry}.desktop")
    file(WRITE "${root}/share/applications/${entry}.desktop" "${text}")
  endforeach()
]])

# The Debian package: `cpack -G DEB` in the build directory.
set(CPACK_PACKAGE_NAME zoveka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the ZOVEKA developers")
set(CPACK_PACKAGE_CONTACT "${ZVK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZVK_PROJECT_URL}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "download history kept from PC-communication logs")
set(CPACK_PACKAGE_DESCRIPTION
    "ZOVEKA reads the communication logs of a Japanese PC-communication service\n\
and keeps a history of the files downloaded in them. VESKORA, in the\n\
notification area, asks ZOVEKA for a search every few days. zvk does the\n\
same work from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
# Without the debugging symbols of a RelWithDebInfo build.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZVK_PACKAGE_MAINTAINER}")
# Files 0644 and directories 0755 in the control part too, as dpkg makes them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The shared libraries the programs link, found by dpkg-shlibdeps; and
# what they load at run time, named here: the Qt platform plugins (no
# window opens without them), Qt's Japanese texts (qtbase_ja.qm) and the
# Japanese fonts for the names the programs ask for ("ＭＳ Ｐゴシック" ...),
# without which every text is an empty box.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic, fonts-ipafont-mincho")

# The RPM package: `cpack -G RPM` (rpmbuild; Debian's package rpm has it).
# Its library requirements come from rpm's own scan; the fonts and Qt's
# translations have other names on each distribution and are left to it.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE "GPL-3.0-or-later")
set(CPACK_RPM_PACKAGE_GROUP "Applications/Archiving")
set(CPACK_RPM_PACKAGE_URL "${ZVK_PROJECT_URL}")
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
# No /usr/lib/.build-id links, which every package would own alike.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none")
# The package owns its own directories, not those of the system.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/man /usr/share/man/man1
    /usr/share/bash-completion /usr/share/bash-completion/completions /usr/share/zsh
    /usr/share/zsh/vendor-completions /usr/share/icons /usr/share/icons/hicolor)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
       /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
     /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps)
include(CPack)
