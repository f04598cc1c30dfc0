# A main menu left alone stops redrawing: in a real window under Xvfb, the menu with the daily
# calendar open (a fresh store) runs for some seconds with nobody touching it; once it is calm
# its clouds, rider and pulsing PLAY hold still, so most frames find the screen unchanged and
# are not drawn.
#   cmake -DPROGRAM=… -DWORK=… -DXVFB_RUN=… -P menu_idle.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(prefs ${WORK}/prefs.sqlite)
execute_process(COMMAND ${PROGRAM} --prefs ${prefs} prefs set AvatarSelectionComplete int 1
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot prepare the store (${rc})")
endif()
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
    ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy XDG_DATA_HOME=${WORK}/data
    XDG_STATE_HOME=${WORK}/state XDG_CONFIG_HOME=${WORK}/config XDG_CACHE_HOME=${WORK}/cache
    ${PROGRAM} --no-ads --scene MainMenu --seconds 8 --frame-stats --prefs ${prefs}
  OUTPUT_VARIABLE o ERROR_VARIABLE e RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the menu run failed (${rc}):\n${e}")
endif()
if(NOT e MATCHES "frames ([0-9]+) \\(([0-9]+) drawn\\)")
  message(FATAL_ERROR "no frame stats in:\n${e}")
endif()
set(frames ${CMAKE_MATCH_1})
set(drawn ${CMAKE_MATCH_2})
math(EXPR half "${frames} / 2")
if(NOT drawn LESS half)
  message(FATAL_ERROR "the idle menu drew ${drawn} of its ${frames} frames; a calm menu should "
    "hold still and not be drawn again")
endif()
