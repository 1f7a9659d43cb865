# The battle bench prints the rows the README describes: each players' layout
# and count with its median frame, live units and shares, the growth exponent
# over the counts run, the meeting's contact time, and the three spikes of the
# 2000-unit contact battle with the 400 units a wave lands; the window bench
# prints its three views. Short durations: the rows are checked, not the times.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{BATTLE_WARMUP} 0.5)
set(ENV{BATTLE_SECONDS} 0.1)
set(ENV{BATTLE_PROFILE} 0.05)

# Runs a bench, which must succeed: its standard output lands in `out`.
macro(run_bench)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${ARGV0} exited ${rc}: ${err}")
  endif()
endmacro()

function(expect_line what pattern)
  if(NOT out MATCHES "(^|\n)${pattern}")
    message(SEND_ERROR "[${what}] no line matching \"${pattern}\" in:\n${out}")
  endif()
endfunction()

set(n "[0-9]+")
set(ms "[0-9]+\\.[0-9][0-9]")
set(share " +[0-9]+\\.[0-9]%")
set(shares "${share}${share}${share}${share}${share}${share}${share}${share}${share}")

run_bench(${BATTLE_BENCH} "--benchmark_filter=^(contact/(250|500)|meeting/250)/")
file(WRITE ${OUT}/set/contact-1-a.txt "${out}")
expect_line(layouts "layout +units +ms/frame +alive\\(start->end\\) \\| +search +attack +movement +physics +projectiles +effects +sound +other +engine\n")
expect_line(layouts "contact +250 +${ms} +${n} -> +${n} +\\|${shares}\n")
expect_line(layouts "contact +500 +${ms} +${n} -> +${n} +\\|${shares}\n")
expect_line(layouts "meeting +250 +${ms} +${n} -> +${n} +\\|${shares}\n")
expect_line(layouts "contact growth exponent: -?[0-9]+\\.[0-9][0-9] from 250 to 500 units\n")
expect_line(layouts "meeting +250: the armies' kills reached 1 % of the units after [0-9]+\\.[0-9] s\n")
if(out MATCHES "meeting growth exponent")
  message(SEND_ERROR "[layouts] a growth exponent for a single count")
endif()

run_bench(${BATTLE_BENCH} "--benchmark_filter=^(wave|unpause|clear)")
file(APPEND ${OUT}/set/contact-1-a.txt "${out}")
expect_line(spikes "spike +units +ms +median frame ms +x median\n")
expect_line(spikes "wave +2000 +${ms} +${ms} +${ms} +\\(400 units; frames ${ms} and ${ms} ms\\)\n")
expect_line(spikes "unpause +2000 +${ms} +${ms} +${ms} +\\(${n} units\\)\n")
expect_line(spikes "clear +2000 +${ms} +${ms} +${ms} +\\(${n} units; tap ${ms} ms, frame ${ms} ms, slowest of the 30 after ${ms} ms\\)\n")

# Under the dummy video driver the window bench draws through SDL's software renderer.
run_bench(${WINDOW_BENCH} 100 0.2)
file(WRITE ${OUT}/set/window-1.txt "${out}")
set(views " +${ms} +${ms} +${ms} +${ms} +${ms} +${n} +${n} +${ms}\n")
expect_line(window "[a-z0-9]+ renderer, contact battle, 100 units, ${n} frames after 3 s, ${n} alive at the start, ${n} at the end\n")
expect_line(window "median ms +step +draw +present +frame +95th +fps +95th +drawn cpu\n")
expect_line(window "start view${views}")
expect_line(window "whole battle${views}")
expect_line(window "panning${views}")

# scripts/bench-rounds.sh, which the README's tables come from, reads these rows.
run_bench(bash ${SOURCE}/scripts/bench-rounds.sh summary ${OUT}/set)
set(one "[0-9]+\\.[0-9]")
expect_line(summary "\\| 250 \\| ${ms} \\| ${ms} \\|\n")
expect_line(summary "\\| 500 \\| ${ms} \\| — \\|\n")
expect_line(summary "growth exponent from 250 to 500 units: contact -?[0-9]+\\.[0-9][0-9], meeting —\n")
expect_line(summary "contact shares, up to 8000 units: physics ${one}(, ${one})? %, search ${one}(, ${one})? %\n")
expect_line(summary "wave \\(the frame of a 400-unit wave, or its first after\\): [0-9.]+ ms, ${one} times the median frame\n")
expect_line(summary "unpause \\(the tap that releases the pause, with the frame after\\): [0-9.]+ ms, ${one} times\n")
expect_line(summary "clear \\(the clear-all tap, with the frame after\\): [0-9.]+ ms in the contact rounds, [01] over 16; 0 single rows — ms, 0 over 16\n")
expect_line(summary "window bench, 1 run \\(${n} alive at the start of the timed frames, ${n} at the end\\):\n")
foreach(view "start view" "whole battle" "panning")
  expect_line(summary "\\| ${view}( \\| [0-9.]+)+ \\|\n")
endforeach()
