# Starts the demo in a window with the machine's own sound driver choice: on a machine
# without a sound card the sound libraries' own complaints must not reach the player,
# only at most one line saying the game runs without sound.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{SDL_VIDEODRIVER} dummy)
unset(ENV{SDL_AUDIODRIVER})
execute_process(COMMAND ${SANDBOX} --scene demo --seconds 0.5 --screenshot ${OUT}/demo.png
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
file(REMOVE_RECURSE ${OUT})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sandbox exited with ${rc}: ${err}")
endif()
string(REGEX MATCHALL "\n" breaks "${err}")
list(LENGTH breaks lines)
if(lines GREATER 1)
  message(FATAL_ERROR "a start printed ${lines} lines on standard error:\n${err}")
endif()
if(lines EQUAL 1 AND NOT err STREQUAL "no sound device: the game runs without sound\n")
  message(FATAL_ERROR "unexpected line on standard error: ${err}")
endif()
