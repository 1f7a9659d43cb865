# The benches refuse numbers they cannot time, with one line and a non-zero
# exit, before any battle is built.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
include(${CMAKE_CURRENT_LIST_DIR}/expect_refusal.cmake)

# battle_bench: its durations come from the environment.
foreach(c "BATTLE_SECONDS=abc" "BATTLE_SECONDS=" "BATTLE_WARMUP=-1" "BATTLE_PROFILE=inf" "BATTLE_SECONDS=5s"
          "BATTLE_WARMUP=1e9")
  string(REGEX REPLACE "=.*" "" name "${c}")
  run(${CMAKE_COMMAND} -E env ${c} ${BATTLE_BENCH} --benchmark_filter=^contact/250/)
  expect_refusal("battle_bench ${c}" "${name} must be seconds")
  if(out MATCHES "contact")
    message(SEND_ERROR "[battle_bench ${c}] ran the battle anyway")
  endif()
endforeach()

# battle_dump UNITS SECONDS SEED OUT [contact|meeting]
set(dump ${OUT}/dump.json)
foreach(c "12abc 1 3" "-5 1 3" "10 nan 3" "10 inf 3" "10 1 -3" "10 1 3.5" "200000 1 3" "10 1 99999999999999999999")
  separate_arguments(args UNIX_COMMAND "${c}")
  run(${BATTLE_DUMP} ${args} ${dump})
  expect_refusal("battle_dump ${c}" "must be numbers")
endforeach()
run(${BATTLE_DUMP} 10 1 3)
expect_refusal("battle_dump without an output" "usage: battle_dump")
run(${BATTLE_DUMP} 10 1 3 ${dump} skirmish)
expect_refusal("battle_dump skirmish" "usage: battle_dump")
run(${BATTLE_DUMP} 4 0.1 3 ${OUT}/no-such-folder/dump.json contact)
expect_refusal("battle_dump into a missing folder" "cannot write ${OUT}/no-such-folder/dump.json")
if(EXISTS ${dump})
  message(SEND_ERROR "a refused battle_dump wrote ${dump}")
endif()

# physics_nav_bench [FRAMES] and window_bench [UNITS] [SECONDS]
foreach(c "abc" "0" "-5" "1.5" "2000000" "10 10")
  separate_arguments(args UNIX_COMMAND "${c}")
  run(${PHYSICS_NAV_BENCH} ${args})
  expect_refusal("physics_nav_bench ${c}" "usage: physics_nav_bench")
endforeach()
foreach(c "abc" "inf" "-1" "10.5" "2000 nan" "2000 -1" "2000 5 5")
  separate_arguments(args UNIX_COMMAND "${c}")
  run(${WINDOW_BENCH} ${args})
  expect_refusal("window_bench ${c}" "usage: window_bench")
endforeach()
