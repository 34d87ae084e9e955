option(PELLIX_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(PELLIX_FUZZ "Build the fuzzer, with those sanitizers; needs clang" OFF)

if(PELLIX_SANITIZE OR PELLIX_FUZZ)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    # Under the sanitizers GCC cries wolf about its own library.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(${sanitizers})
endif()
if(PELLIX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -g)
endif()
