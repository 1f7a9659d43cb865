# The shell's tour (docs/shell-tour.json: the system page, the ground and
# shadow switches, the menu and back, then the exit button) ends the program
# by itself with exit code 0, headless and in a window on SDL's dummy driver.
file(REMOVE_RECURSE ${OUT})
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${SANDBOX} --headless --scene battle --seconds 60 --script ${TOUR} --dump ${OUT}/end.json
                RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless run exited with ${rc}")
endif()
file(READ ${OUT}/end.json dump)
string(JSON t GET "${dump}" time)
if(t LESS 3.9 OR t GREATER 4.1)
  message(FATAL_ERROR "the headless run ended at ${t} s, expected 4 s (exit at 3.7 s, 0.3 s delay)")
endif()
string(FIND "${dump}" "\"Data System\"" battle)
if(battle EQUAL -1)
  message(FATAL_ERROR "the run did not end in the battle it changed back to")
endif()
execute_process(COMMAND ${SANDBOX} --scene battle --script ${TOUR} RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the window run exited with ${rc}")
endif()
