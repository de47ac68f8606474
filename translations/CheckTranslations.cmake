# SPDX-License-Identifier: GPL-3.0-or-later
# ctest translations.complete: every text of the catalogues has its English.
# lupdate reads the sources into a copy of the English .ts as the update
# target would; a text it finds new (written since, or changed) comes out
# unfinished; the test names those. lrelease then must build the copy.
#   cmake -DLUPDATE=... -DLRELEASE=... -DSOURCES=src -DTS=zoveka_en.ts -DWORK=dir
#         "-DOPTIONS=..." -P CheckTranslations.cmake
file(MAKE_DIRECTORY ${WORK})
set(copy ${WORK}/check_en.ts)
file(COPY_FILE ${TS} ${copy})
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} ${SOURCES} -ts ${copy}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()
file(STRINGS ${copy} lines)
set(untranslated "")
set(previous "")
foreach(line IN LISTS lines)
  if(line MATCHES "type=\"unfinished\"")
    string(APPEND untranslated "  ${previous}\n")
  endif()
  set(previous "${line}")
endforeach()
if(untranslated)
  message(FATAL_ERROR "Texts without English (add them to ${TS}, e.g. with "
                      "`cmake --build build --target update_translations`):\n${untranslated}")
endif()
execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/check_en.qm
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed:\n${out}")
endif()
