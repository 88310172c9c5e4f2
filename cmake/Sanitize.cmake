# The sanitizer build: -DCORVANE_SANITIZE=address,undefined (or thread) builds
# every target with those sanitizers. Tests are then run with the options the
# build writes to <build>/sanitizer-env.sh (README: "Sanitizer build").
set(CORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread (empty: none)")
set(CORVANE_SANITIZER_PRELOAD "")

if(CORVANE_SANITIZE)
  string(REPLACE "," ";" _sanitizers "${CORVANE_SANITIZE}")
  foreach(_sanitizer IN LISTS _sanitizers)
    if(NOT _sanitizer MATCHES "^(address|undefined|thread)$")
      message(FATAL_ERROR "CORVANE_SANITIZE: unknown sanitizer '${_sanitizer}' (address, undefined, thread)")
    endif()
  endforeach()
  if("thread" IN_LIST _sanitizers AND "address" IN_LIST _sanitizers)
    message(FATAL_ERROR "CORVANE_SANITIZE: thread cannot be combined with address")
  endif()
  # -O1 by default, as the sanitizers' own guides advise: reports stay exact,
  # and instrumented sources compile in half the time they take at -O2.
  set(CORVANE_SANITIZE_OPTIMIZATION "-O1" CACHE STRING "Optimization flag of the sanitizer build")
  add_compile_options(-fsanitize=${CORVANE_SANITIZE} -fno-omit-frame-pointer ${CORVANE_SANITIZE_OPTIMIZATION})
  add_link_options(-fsanitize=${CORVANE_SANITIZE})
  if("undefined" IN_LIST _sanitizers)
    # A finding fails the test instead of scrolling past in its output.
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()

  # Node is not built with the sanitizer: it loads the addon only with the
  # runtime preloaded, and its own leaks are not ours to report.
  set(_runtime_names)
  if("address" IN_LIST _sanitizers)
    list(APPEND _runtime_names libasan.so)
  elseif("thread" IN_LIST _sanitizers)
    list(APPEND _runtime_names libtsan.so)
  endif()
  if("undefined" IN_LIST _sanitizers)
    list(APPEND _runtime_names libubsan.so)
  endif()
  set(_preload)
  foreach(_name IN LISTS _runtime_names)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_name}
                    OUTPUT_VARIABLE _runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND _preload ${_runtime})
  endforeach()
  list(JOIN _preload " " _preload)
  set(CORVANE_SANITIZER_PRELOAD /usr/bin/env "LD_PRELOAD=${_preload}" ASAN_OPTIONS=detect_leaks=0)

  set(_suppressions ${CMAKE_CURRENT_LIST_DIR}/sanitizer)
  file(WRITE ${CMAKE_BINARY_DIR}/sanitizer-env.sh
"# Written by CMake for the ${CORVANE_SANITIZE} build; source it before ctest.
export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:check_initialization_order=1:suppressions=${_suppressions}/asan.supp
export LSAN_OPTIONS=suppressions=${_suppressions}/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=second_deadlock_stack=1:halt_on_error=1
")
endif()
