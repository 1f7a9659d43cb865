# Runs the demo scene in a window on SDL's dummy video driver for two simulated
# seconds, writes its screenshot and checks the picture is not blank.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${SANDBOX} --scene demo --seconds 2 --screenshot ${OUT}/demo.png RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sandbox exited with ${rc}")
endif()
execute_process(COMMAND ${CHECK} ${OUT}/demo.png 1280 720 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot failed its check")
endif()
