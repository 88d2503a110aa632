# The fuzzing build: clang only. Every library is instrumented for coverage
# and built with AddressSanitizer and UndefinedBehaviorSanitizer; the fuzz
# targets under fuzz/ link libFuzzer. The sanitizer runtime is the shared one,
# so the project's shared libraries (linked with -z defs) resolve it too.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "PELK_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -g)
# clang warns of overloads that hide a virtual Create throughout the stand-in
# toolkit, where they copy the toolkit's own overloads.
add_compile_options(-Wno-overloaded-virtual)
execute_process(
  COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-x86_64.so
  OUTPUT_VARIABLE PELK_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(PELK_SANITIZER_RUNTIME_DIR ${PELK_ASAN_RUNTIME} DIRECTORY)
add_link_options(-fsanitize=address,undefined -shared-libsan -Wl,-rpath,${PELK_SANITIZER_RUNTIME_DIR})
# libFuzzer itself, linked as an archive rather than through -fsanitize=fuzzer,
# which would put the C++ library ahead of the sanitizer runtime.
execute_process(
  COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer-x86_64.a
  OUTPUT_VARIABLE PELK_FUZZER_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
