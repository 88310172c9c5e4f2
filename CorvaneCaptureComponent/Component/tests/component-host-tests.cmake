# The host operations and the windows' callbacks over a real store with the
# real rule scripts.
corvane_add_test(NAME component_host_tests
  SOURCES ${_component_support}
    ${CMAKE_CURRENT_LIST_DIR}/HostOperationsFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ComponentCallbacksTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ComponentHostCatalogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ComponentHostAttachmentsTest.cpp
  LIBS corvane_component Qt6::Widgets Qt6::Test)
target_compile_definitions(component_host_tests PRIVATE
  CORVANE_TEST_RESOURCES_DIR="${CORVANE_RESOURCES_DIR}")
