# Runs the demo scene in a window on SDL's dummy video driver for two simulated
# seconds, writes its screenshot and checks the picture is not blank; then a
# script's dumps in a window.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
include(${CMAKE_CURRENT_LIST_DIR}/expect_dump.cmake)
execute_process(COMMAND ${SANDBOX} --scene demo --seconds 2 --screenshot ${OUT}/demo.png RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sandbox exited with ${rc}")
endif()
execute_process(COMMAND ${CHECK} ${OUT}/demo.png 1280 720 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot failed its check")
endif()

# A script in the window: with --screenshot each frame advances exactly
# --frame-time, a script dump is written after its frame's step, events may lie
# past --seconds (one tour serves screenshots taken partway through it), and
# the script's dumps are checked before the window opens.
file(WRITE ${OUT}/s.json "[{\"at\": 0.1, \"dump\": \"${OUT}/mid.json\"}, {\"at\": 50, \"key\": \"W\"}]")
execute_process(COMMAND ${SANDBOX} --scene empty --seconds 0.2 --frame-time 0.05 --screenshot ${OUT}/empty.png
                        --script ${OUT}/s.json
                RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a window with a script exited with ${rc}: ${err}")
endif()
expect_dump("the window's script dump at 0.1 s" ${OUT}/mid.json 2 0.0999 0.1001)
file(WRITE ${OUT}/lost.json "[{\"at\": 0.1, \"dump\": \"${OUT}/none/d.json\"}]")
execute_process(COMMAND ${SANDBOX} --scene empty --seconds 0.2 --screenshot ${OUT}/lost.png --script ${OUT}/lost.json
                RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
string(STRIP "${err}" err)
if(NOT rc EQUAL 1 OR NOT err STREQUAL "cannot write the dump of event 1 ${OUT}/none/d.json: no such folder ${OUT}/none")
  message(SEND_ERROR "a window script dumping into a missing folder exited ${rc}: \"${err}\"")
endif()
if(EXISTS ${OUT}/lost.png)
  message(SEND_ERROR "a refused window run wrote its screenshot")
endif()

# Without --screenshot, --seconds still ends a window run: at that simulated time,
# with exit 0.
execute_process(COMMAND ${SANDBOX} --scene empty --seconds 0.5 RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "a window with --seconds 0.5 and no screenshot exited with ${rc}: ${err}")
endif()
