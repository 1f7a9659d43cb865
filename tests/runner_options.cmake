# The trace's options take effect as given: a line every --trace-every frames,
# only the objects tagged one of the --trace-tags, only those carrying one of the
# --trace-components and of their components only the chosen ones; both filters
# repeat, each one adding to what is chosen.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)

# The objects of one trace line as "name: component component..." entries.
function(traced_objects line out)
  set(entries)
  string(JSON count LENGTH "${line}" objects)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${line}" objects ${i} name)
      string(JSON n LENGTH "${line}" objects ${i} components)
      set(entry "${name}:")
      if(n GREATER 0)
        math(EXPR last_c "${n} - 1")
        foreach(k RANGE ${last_c})
          string(JSON c MEMBER "${line}" objects ${i} components ${k})
          string(APPEND entry " ${c}")
        endforeach()
      endif()
      list(APPEND entries "${entry}")
    endforeach()
  endif()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# The battle at its start holds one object tagged "Data System" (a DataSystem),
# one tagged "Frozen System" (a FrozenSystem) and an untagged Ground with a
# GroundRenderer and a TerrainMaterialSet. Each case: a name, the options after
# the trace's, the frames of its lines, the objects of each line.
set(case_names tags components)
set(tags_options --trace-every 2 --trace-tag "Data System" --trace-tag "Frozen System")
set(tags_frames "0;2;4;6")
set(tags_objects "Data System: DataSystem;Frozen System: FrozenSystem")
set(components_options --trace-every 3 --trace-component DataSystem --trace-component GroundRenderer)
set(components_frames "0;3;6")
set(components_objects "Data System: DataSystem;Ground: GroundRenderer")

foreach(case IN LISTS case_names)
  set(trace ${OUT}/${case}.jsonl)
  execute_process(COMMAND ${SANDBOX} --headless --scene battle --seconds 0.1 --trace ${trace} ${${case}_options}
                  RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "[${case}] exited ${rc}: ${err}")
    continue()
  endif()
  file(STRINGS ${trace} lines)
  set(frames)
  foreach(line IN LISTS lines)
    string(JSON f GET "${line}" frame)
    list(APPEND frames ${f})
    traced_objects("${line}" objects)
    if(NOT objects STREQUAL "${${case}_objects}")
      message(SEND_ERROR "[${case}] frame ${f} traces [${objects}], expected [${${case}_objects}]")
    endif()
  endforeach()
  if(NOT frames STREQUAL "${${case}_frames}")
    message(SEND_ERROR "[${case}] the trace holds frames [${frames}], expected [${${case}_frames}]")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
