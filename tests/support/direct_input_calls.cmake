# No test presses a button or chooses an item by calling it: a user's click and a user's choice
# arrive as events, which vtest::click, vtest::choose and vtest::chooseFrom send (user_choice.h),
# and which the input check follows (user_input_check.h). QAbstractButton::click(), animateClick()
# and QAction::trigger() would run the handler of a button or item that no user could reach.
# Run as: cmake -DROOT=<source dir> -P direct_input_calls.cmake
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/tests/*.cpp" "${ROOT}/tests/*.h")
set(calls "(\\.|->)(click|animateClick|trigger)\\(\\)")
set(found "")
foreach(source IN LISTS sources)
    file(STRINGS "${ROOT}/${source}" lines REGEX "${calls}")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(NOT line MATCHES "^//")
            string(APPEND found "\n  ${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "a test calls a button's click or an item's trigger instead of pressing it as a "
                        "user does (vtest::click, vtest::choose, vtest::chooseFrom):${found}")
endif()
