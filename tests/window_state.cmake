# The window's size and full screen kept between runs, in a real window under Xvfb:
# a run with --window 1000x600, then a plain run (it must open 1000x600 again), then a run
# with --fullscreen, then a plain run (still full screen).
#   cmake -DPROGRAM=… -DWORK=… -DXVFB_RUN=… -P window_state.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(prefs ${WORK}/prefs.sqlite)
function(run_window out)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24"
      ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy XDG_DATA_HOME=${WORK}/data
      XDG_STATE_HOME=${WORK}/state XDG_CONFIG_HOME=${WORK}/config
      ${PROGRAM} --no-ads --seconds 0.5 --prefs ${prefs} ${ARGN}
    OUTPUT_VARIABLE o ERROR_VARIABLE e RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dirtline ${ARGN} failed (${rc}):\n${e}")
  endif()
  set(${out} "${e}" PARENT_SCOPE)
endfunction()
function(stored key out)
  execute_process(COMMAND ${PROGRAM} --prefs ${prefs} prefs get ${key}
    OUTPUT_VARIABLE v OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${v}" PARENT_SCOPE)
endfunction()

run_window(log --window 1000x600)
run_window(log)
if(NOT log MATCHES "Render: window 1000x600")
  message(FATAL_ERROR "the second start did not open the stored size:\n${log}")
endif()
stored(windowFullscreen fs)
if(NOT fs STREQUAL "0")
  message(FATAL_ERROR "windowFullscreen is \"${fs}\" after windowed runs")
endif()
run_window(log --fullscreen)
run_window(log)
stored(windowFullscreen fs)
if(NOT fs STREQUAL "1")
  message(FATAL_ERROR "full screen was not kept (windowFullscreen \"${fs}\")")
endif()
stored(windowWidth w)
if(NOT w STREQUAL "1000")
  message(FATAL_ERROR "the windowed size was lost in full screen (windowWidth \"${w}\")")
endif()
