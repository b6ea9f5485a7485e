# A build of the core, its tests and the driver under AddressSanitizer and
# UndefinedBehaviorSanitizer (PIRUKAN_SANITIZE), and the readers' fuzz
# targets (PIRUKAN_FUZZ, clang only: libFuzzer comes with it).
option(PIRUKAN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PIRUKAN_FUZZ "Build the fuzz targets of the data-file readers (clang)" OFF)

if(PIRUKAN_SANITIZE OR PIRUKAN_FUZZ)
  # -O1 compiles much faster than -O3 under the sanitizers and still runs
  # the tests quickly.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g")
  # Every finding stops the program, so a test cannot pass over one.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(PIRUKAN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PIRUKAN_FUZZ needs clang (CXX=clang++)")
  endif()
  # Coverage for libFuzzer in every library; its main() only in the targets.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
