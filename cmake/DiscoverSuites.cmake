# Run after a GoogleTest binary is built: lists its suites and writes one CTest
# entry per suite, so the cases of a suite share one process (and the binary's
# start-up, such as Qt WebEngine's, is paid once per suite, not once per case).
# A failing entry's output carries GoogleTest's "[  FAILED  ] Suite.Case" lines.
#
# cmake -D PARAMETERS=<file> -P DiscoverSuites.cmake, where the file sets
# TEST_TARGET, TEST_COMMAND (the binary behind its env(1) prefix), TEST_LABELS,
# TEST_TIMEOUT and TEST_OUTPUT.
include(${PARAMETERS})

execute_process(COMMAND ${TEST_COMMAND} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_TARGET}: listing its tests failed (${status}):\n${listing}\n${errors}")
endif()

# Suites are the unindented lines ending in "." (a typed or parameterised one
# is followed by a comment naming its parameter).
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    list(APPEND suites "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)

set(command)
foreach(word IN LISTS TEST_COMMAND)
  string(APPEND command " [==[${word}]==]")
endforeach()
set(script "")
foreach(suite IN LISTS suites)
  set(name "${TEST_TARGET}.${suite}")
  string(APPEND script "add_test([==[${name}]==]${command} [==[--gtest_filter=${suite}.*]==])\n")
  string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TEST_TIMEOUT}")
  if(TEST_LABELS)
    string(APPEND script " LABELS [==[${TEST_LABELS}]==]")
  endif()
  string(APPEND script ")\n")
endforeach()
file(WRITE "${TEST_OUTPUT}" "${script}")
