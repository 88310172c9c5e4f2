# The editor's parts over real stores with the real rule scripts, and its
# dialogs as real offscreen widgets.
corvane_add_test(NAME editor_parts_tests
  SOURCES
    ${CORVANE_WIDGET_TEST_MAIN}
    ${CMAKE_CURRENT_LIST_DIR}/EditorHostContextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorAssignmentCommitTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorTaskSnapshotTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorQuestionsTest.cpp
  LIBS corvane_editor_parts Qt6::Widgets Qt6::Test)
target_compile_definitions(editor_parts_tests PRIVATE
  CORVANE_EDITOR_GOLDEN_DIR="${CMAKE_CURRENT_LIST_DIR}/golden")
