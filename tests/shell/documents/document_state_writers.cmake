# No source outside src/shell/documents writes a document's NazwaPliku or Modyfikowany: they
# change through document_state.h, which keeps the tab and the menu item in step.
# Run as: cmake -DROOT=<source dir> -P document_state_writers.cmake
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/src/*.cpp" "${ROOT}/src/*.h")
list(FILTER sources EXCLUDE REGEX "^src/shell/documents/")
set(field "(NazwaPliku|Modyfikowany)")
# An assignment, a changing call on the text, an exchange, a non-const reference taken.
set(writes
    "(\\.|->)${field}[ \t]*(=[^=]|\\+=)"
    "(\\.|->)${field}\\.(clear|swap|append|prepend|replace|insert|remove|truncate|chop|fill|resize)\\("
    "std::(exchange|swap)\\([^)]*${field}"
    "(QString|bool|auto)[ \t]*&[ \t]*[A-Za-z_0-9]+[ \t]*=[^=]*(\\.|->)${field}")
set(found "")
foreach(source IN LISTS sources)
    foreach(write IN LISTS writes)
        file(STRINGS "${ROOT}/${source}" lines REGEX "${write}")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            string(APPEND found "\n  ${source}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "a document's name or modified mark written outside src/shell/documents "
                        "(use przemianuj, oznaczZmieniony, oznaczZapisany):${found}")
endif()
