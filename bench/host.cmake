# Included from bench/CMakeLists.txt: small requests through the native
# process's pipes, side by side with a bare line echo through the same pipes.
add_executable(corvane_bench_host_pipes ${CMAKE_CURRENT_LIST_DIR}/host_pipes.cpp)
target_link_libraries(corvane_bench_host_pipes PRIVATE benchmark::benchmark)
target_compile_definitions(corvane_bench_host_pipes PRIVATE
  CORVANE_NATIVE_HOST_PATH="$<TARGET_FILE:CorvaneNativeHost>")
add_dependencies(corvane_bench_host_pipes CorvaneNativeHost)
