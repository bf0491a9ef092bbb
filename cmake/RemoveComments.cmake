# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the package's files are installed and stripped, before it
# packs them: takes the .comment section (the compilers' names) out of every
# program and module, as Debian's own packaging does.
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS installed)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46") # ELF
        execute_process(COMMAND "${CPACK_TALLOWICK_OBJCOPY}" --remove-section=.comment "${file}"
                        RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "objcopy could not take .comment out of ${file}")
        endif()
    endif()
endforeach()
