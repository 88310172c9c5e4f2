# Included from bench/CMakeLists.txt: the screenshot tool for the full screen
# and a small region, with its pixel read and PNG encoding apart. Runs on an X
# display (see the source's first comment).
add_executable(corvane_bench_screenshot ${CMAKE_CURRENT_LIST_DIR}/screenshot_tool_bench.cpp)
target_link_libraries(corvane_bench_screenshot PRIVATE corvane_capture Qt6::Gui benchmark::benchmark)
target_compile_definitions(corvane_bench_screenshot PRIVATE
  CORVANE_SCREENSHOT_TOOL="$<TARGET_FILE:corvane-screenshot>")
add_dependencies(corvane_bench_screenshot corvane-screenshot)
