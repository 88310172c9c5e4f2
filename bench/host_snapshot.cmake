# Included from bench/CMakeLists.txt: the host snapshot at 1,000 and 10,000
# tasks, beside the platform encoder writing the same document.
find_package(benchmark REQUIRED)
add_executable(corvane_bench_host_snapshot ${CMAKE_CURRENT_LIST_DIR}/host_snapshot_bench.cpp)
target_link_libraries(corvane_bench_host_snapshot PRIVATE corvane_component benchmark::benchmark)
