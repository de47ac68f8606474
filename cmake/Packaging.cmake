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
#   PREFIX/share/applications/   zoveka.desktop veskora.desktop
#   PREFIX/share/icons/hicolor/  <size>/apps/*.png, scalable/apps/*.svg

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

install(DIRECTORY ${ZVK_ICON_DIR}/ DESTINATION share/icons/hicolor)
install(FILES data/icons/zoveka.svg data/icons/veskora.svg
        DESTINATION share/icons/hicolor/scalable/apps)

# The links in bin, and the menu entries with the installed programs' paths
# in Exec (so they work from a prefix that is not on PATH). Both are made at
# install time, when the prefix given to `cmake --install --prefix` is known.
install(CODE "set(ZVK_PROGRAMS \"${ZVK_PROGRAMS}\")
set(ZVK_INSTALL_PROGRAM_DIR \"${ZVK_INSTALL_PROGRAM_DIR}\")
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
  foreach(pair "zoveka;ZOVEKA" "veskora;VESKORA")
    list(GET pair 0 entry)
    list(GET pair 1 program)
    file(READ "${ZVK_DATA_DIR}/${entry}.desktop" text)
    zvk_exec_program("${CMAKE_INSTALL_PREFIX}/bin/${program}" exec)
    string(REPLACE "\nExec=${program}\n" "\nExec=${exec}\n" text "${text}")
    message(STATUS "Installing: ${root}/share/applications/${entry}.desktop")
    file(WRITE "${root}/share/applications/${entry}.desktop" "${text}")
  endforeach()
]])

# The Debian package: `cpack -G DEB` in the build directory.
set(CPACK_PACKAGE_NAME zoveka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the ZOVEKA developers")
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the ZOVEKA developers <zoveka@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The shared libraries the programs link, found by dpkg-shlibdeps; the Qt
# platform plugins are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Japanese fonts for the names the programs ask for ("ＭＳ Ｐゴシック" ...).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
include(CPack)
