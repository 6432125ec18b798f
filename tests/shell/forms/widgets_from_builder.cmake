# Windows build their widgets, menus and actions through shell/forms/form_builder.h: no source
# of src/ outside src/platform (below the builder) and src/shell/forms makes one with `new`, or
# names an object with x->setObjectName / x.setObjectName. A window's own name, set once in its
# constructor with a bare setObjectName(...), is its own business and stays.
# Run as: cmake -DROOT=<source dir> -P widgets_from_builder.cmake
cmake_policy(SET CMP0057 NEW)
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/src/*.cpp" "${ROOT}/src/*.h")
list(FILTER sources EXCLUDE REGEX "^src/(platform|shell/forms)/")

# Files that must keep some of it, each with its reason (none at present).
set(allowed)

# Qt classes made with new that are no widget, menu or action.
set(not_widget
    "^Q[A-Za-z]*(Layout|Item|Model|Validator)$"
    "^Q(Timer|ActionGroup|ButtonGroup|WebEngineProfile|WebEnginePage|WebChannel|File|SaveFile|Buffer)$"
    "^Q(SocketNotifier|Thread|OpenGLContext|Object|NetworkAccessManager|LocalServer|Translator|Process)$"
    "^QsciLexer[A-Za-z]*$")
set(made "new[ \t]+Q[A-Za-z0-9_]+")
set(named "(->|\\.)setObjectName[ \t]*\\(")

set(found "")
foreach(source IN LISTS sources)
    if(source IN_LIST allowed)
        continue()
    endif()
    file(STRINGS "${ROOT}/${source}" hits REGEX "${made}|${named}")
    if(NOT hits)
        continue()
    endif()
    # The lines one by one, with their numbers: the list separator and brackets kept out of the
    # way of CMake's list splitting.
    file(READ "${ROOT}/${source}" text)
    string(REPLACE ";" "<s>" text "${text}")
    string(REPLACE "[" "<l>" text "${text}")
    string(REPLACE "]" "<r>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^[ \t]*//")
            continue()
        endif()
        set(bad FALSE)
        if(line MATCHES "${named}")
            set(bad TRUE)
        endif()
        string(REGEX MATCHALL "${made}" news "${line}")
        foreach(new IN LISTS news)
            string(REGEX REPLACE "^new[ \t]+" "" class "${new}")
            set(widget TRUE)
            foreach(pattern IN LISTS not_widget)
                if(class MATCHES "${pattern}")
                    set(widget FALSE)
                endif()
            endforeach()
            if(widget)
                set(bad TRUE)
            endif()
        endforeach()
        if(bad)
            string(STRIP "${line}" line)
            string(REPLACE "<s>" ";" line "${line}")
            string(REPLACE "<l>" "[" line "${line}")
            string(REPLACE "<r>" "]" line "${line}")
            string(APPEND found "\n  ${source}:${number}: ${line}")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "a widget, menu or action made or named outside the form builder "
                        "(use shell/forms/form_builder.h):${found}")
endif()
