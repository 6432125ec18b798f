# vornik_folder_compiles(<out-var> <source>...): the sources a library compiles when its .cpp files
# are compiled together (VORNIK_FOLDER_COMPILES): each compile costs seconds of loading the
# precompiled headers before a line of ours is read, so a library's files are compiled sixteen to
# a generated file that includes them by their path below src/, in path order, so a folder's
# files stay together (the same text in every clone, so ccache serves any of them). The names a
# file keeps in its anonymous namespace are therefore unique in its library: a clash is a
# "redefinition" error naming both files. Headers, lone files and files with compile definitions
# or options of their own are compiled as they are. The included files leave the target's
# sources (a source property would also keep them from other targets that compile them).
# GCC takes an included .cpp for a header and warns of its classes that hold a type of its
# anonymous namespace, which a source file may do: the generated files leave that warning out.
set(VORNIK_FOLDER_COMPILE_SIZE 16 CACHE STRING "How many source files one generated compile includes")

# ROOT <folder>: the files are included by their path below that folder (an include folder of
# the target) instead of src/.
function(vornik_folder_compiles out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "")
  if(NOT arg_ROOT)
    set(arg_ROOT ${CMAKE_SOURCE_DIR}/src)
  endif()
  set(result)
  set(groups)
  foreach(source ${arg_UNPARSED_ARGUMENTS})
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    if(NOT source MATCHES "\\.cpp$" OR definitions OR options)
      list(APPEND result ${source})
      continue()
    endif()
    file(RELATIVE_PATH relative ${arg_ROOT} ${source})
    # Grouped by library (the first folder below the root).
    string(REGEX REPLACE "/.*" "" folder ${relative})
    string(MAKE_C_IDENTIFIER "${folder}" group)
    list(APPEND groups ${group})
    list(APPEND files_${group} ${relative})
    set(folder_${group} ${folder})
  endforeach()
  list(REMOVE_DUPLICATES groups)
  foreach(group ${groups})
    list(LENGTH files_${group} count)
    if(count EQUAL 1)
      list(APPEND result ${arg_ROOT}/${files_${group}})
      continue()
    endif()
    set(part 0)
    set(index 0)
    foreach(relative ${files_${group}})
      if(index EQUAL 0)
        math(EXPR part "${part} + 1")
        set(content_${part} "// Generated: sources of ${folder_${group}} compiled as one.\n")
      endif()
      string(APPEND content_${part} "#include \"${relative}\"\n")
      math(EXPR index "(${index} + 1) % ${VORNIK_FOLDER_COMPILE_SIZE}")
    endforeach()
    foreach(n RANGE 1 ${part})
      set(compiled ${CMAKE_BINARY_DIR}/folders/${group}_${n}.cpp)
      file(CONFIGURE OUTPUT ${compiled} CONTENT "${content_${n}}" @ONLY)
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set_source_files_properties(${compiled} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
      endif()
      list(APPEND result ${compiled})
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
