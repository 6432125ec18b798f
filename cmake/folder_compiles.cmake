# vornik_folder_compiles(<out-var> <source>...): the sources a library compiles when the .cpp files
# of one source folder are compiled together (VORNIK_FOLDER_COMPILES), so that Qt's headers are
# parsed once per folder instead of once per file. Each folder of two or more files gets a
# generated file that includes up to eight of them by their path below src/ (the same text in
# every clone, so ccache serves any of them); a folder's files share one concern and one author,
# who sees at once a name two of them define. Headers, lone files and files with compile
# definitions or options of their own are compiled as they are. The included files leave the target's
# sources (a source property would also keep them from other targets that compile them).
# GCC takes an included .cpp for a header and warns of its classes that hold a type of its
# anonymous namespace, which a source file may do: the generated files leave that warning out.
set(VORNIK_FOLDER_COMPILE_SIZE 8)

function(vornik_folder_compiles out)
  set(result)
  set(groups)
  foreach(source ${ARGN})
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    if(NOT source MATCHES "\\.cpp$" OR definitions OR options)
      list(APPEND result ${source})
      continue()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${source})
    get_filename_component(folder ${relative} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" group)
    list(APPEND groups ${group})
    list(APPEND files_${group} ${relative})
    set(folder_${group} ${folder})
  endforeach()
  list(REMOVE_DUPLICATES groups)
  foreach(group ${groups})
    list(LENGTH files_${group} count)
    if(count EQUAL 1)
      list(APPEND result ${CMAKE_SOURCE_DIR}/src/${files_${group}})
      continue()
    endif()
    set(part 0)
    set(index 0)
    foreach(relative ${files_${group}})
      if(index EQUAL 0)
        math(EXPR part "${part} + 1")
        set(content_${part} "// Generated: sources of src/${folder_${group}} compiled as one.\n")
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
