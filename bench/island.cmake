# Included from bench/CMakeLists.txt: the time to paint one frame of the open
# island with a full work list, offscreen, beside filling the same image.
find_package(benchmark REQUIRED)
add_executable(corvane_bench_island_frame ${CMAKE_CURRENT_LIST_DIR}/island_frame.cpp)
target_link_libraries(corvane_bench_island_frame PRIVATE corvane_island_panel benchmark::benchmark)
