# The link benchmarks talk to the radio emulator of the tests over a pseudo-terminal.
if(TARGET tq_bench)
  target_sources(tq_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/link/radio_emulator.cpp)
endif()
