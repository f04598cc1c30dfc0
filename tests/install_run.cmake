# The installed program on its own: installs the build into a fresh prefix, moves the prefix
# somewhere else (so nothing can lean on the build or the source folder), checks the desktop
# files, and runs a headless race from there on the installed content.
#   cmake -DBUILD=… -DWORK=… -DVERSION=… -P install_run.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
file(RENAME ${WORK}/prefix ${WORK}/moved)
set(root ${WORK}/moved)

foreach(f bin/dirtline share/dirtline/bikes.json share/dirtline/levels/two/level_01.json
    share/applications/dirtline.desktop share/metainfo/dirtline.metainfo.xml
    share/icons/hicolor/scalable/apps/dirtline.svg share/icons/hicolor/16x16/apps/dirtline.png
    share/icons/hicolor/48x48/apps/dirtline.png share/icons/hicolor/256x256/apps/dirtline.png
    share/icons/hicolor/512x512/apps/dirtline.png share/man/man6/dirtline.6
    share/dirtline/screenshots/race.png)
  if(NOT EXISTS ${root}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ ${root}/share/man/man6/dirtline.6 man)
if(NOT man MATCHES "\\.B \\\\-\\\\-script")
  message(FATAL_ERROR "the man page lacks the options from --help")
endif()

execute_process(COMMAND ${root}/bin/dirtline --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^dirtline ${VERSION}")
  message(FATAL_ERROR "dirtline --version printed \"${version}\" (${rc})")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DIRTLINE_CONTENT SDL_AUDIODRIVER=dummy
    XDG_DATA_HOME=${WORK}/data XDG_STATE_HOME=${WORK}/state XDG_CONFIG_HOME=${WORK}/config
    ${root}/bin/dirtline --headless --seed 1 --prefs ${WORK}/prefs.sqlite --scene InGame
    --racers 2 --level 1 --autopilot --report json
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE report ERROR_VARIABLE log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed race failed (${rc}):\n${log}")
endif()
string(JSON content GET "${report}" program content)
if(NOT content STREQUAL "${root}/share/dirtline")
  message(FATAL_ERROR "the installed program read its content from ${content}")
endif()
string(JSON position GET "${report}" race player_position)
if(position STREQUAL "" OR position STREQUAL "null")
  message(FATAL_ERROR "the installed race did not finish:\n${report}")
endif()
message(STATUS "installed race from ${root}: player finished in position ${position}")
