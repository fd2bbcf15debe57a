if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC 12 destroys temporaries twice inside co_await, which routines rely on. Install clang-19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

set(sanitizers "-fsanitize=address,undefined -fno-sanitize-recover=all")
set(CMAKE_CXX_FLAGS_SANITIZE "${sanitizers} -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
set(CMAKE_EXE_LINKER_FLAGS_SANITIZE "${sanitizers}")
# Counts the runs of every line; unoptimised, so that each line still stands where it was written.
set(CMAKE_CXX_FLAGS_COVERAGE "--coverage -O0")
set(CMAKE_EXE_LINKER_FLAGS_COVERAGE "--coverage")

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror)
# glm spells out the copy constructors of its small vectors, which makes copying one look costly.
add_compile_options(-Wno-range-loop-construct)
# Prices and damage depend on exact float steps.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Lets ccache reuse what was built on a precompiled header.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()
