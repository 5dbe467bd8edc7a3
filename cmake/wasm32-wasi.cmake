# The engine for the browser: LLVM 19's clang for wasm32-wasi against Debian's wasi-libc and
# LLVM 19's own libc++ (the unversioned one that comes along is older). No exceptions and no
# RTTI: the engine uses neither, and the module stays small.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)

set(norvex_wasm_llvm /usr/lib/llvm-19)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti -nostdinc++ -isystem ${norvex_wasm_llvm}/include/wasm32-wasi/c++/v1")
# Built for a phone's weak network to bring rather than for speed: a fifth fewer bytes, and a
# recompute still far under a frame. In the cache, where CMake keeps it over its own Release flags.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib++ -L${norvex_wasm_llvm}/lib/wasm32-wasi")
set(CMAKE_CXX_STANDARD_LIBRARIES "-lc++ -lc++abi")
# A test program would need a main; the compiler is checked by compiling alone.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
