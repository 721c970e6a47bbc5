# Writes the shipped default game configuration with the baked level progression in its
# "levels_progression" member, so that the configuration carries every value the game needs at start.
# cmake -DCONFIG=in.json -DPROGRESSION=levels_progression.json -DOUTPUT=out.json -P WithProgression.cmake
file(READ ${CONFIG} config)
file(READ ${PROGRESSION} progression)
string(JSON kind ERROR_VARIABLE problem TYPE "${config}")
if(problem OR NOT kind STREQUAL "OBJECT")
  message(FATAL_ERROR "${CONFIG}: expected a JSON object of game configuration fields")
endif()
string(JSON kind ERROR_VARIABLE problem TYPE "${progression}")
if(problem OR NOT kind STREQUAL "OBJECT")
  message(FATAL_ERROR "${PROGRESSION}: expected the level progression as a JSON object")
endif()
string(JSON config SET "${config}" levels_progression "${progression}")
file(WRITE ${OUTPUT}.part "${config}\n")
file(RENAME ${OUTPUT}.part ${OUTPUT})
