# Included from bench/CMakeLists.txt: a whole-state commit and a store open at
# 1,000 and 10,000 tasks, side by side with writing+fsyncing the same bytes raw
# and with reading+parsing the same file.
add_executable(corvane_bench_store ${CMAKE_CURRENT_LIST_DIR}/store_commit_bench.cpp)
target_link_libraries(corvane_bench_store PRIVATE corvane_taskstore benchmark::benchmark)
