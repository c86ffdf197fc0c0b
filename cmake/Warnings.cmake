# Applied to every target of ours; libraries' headers come in as system includes.
function(shop_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror=return-type)
  # -Wrestrict is g++'s alone; clang would warn about an unknown option.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(SHOP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(SHOP_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  # Coverage for libFuzzer in everything the fuzz targets link; only they link the fuzzer's main.
  # Without UBSan's function check: clang 14 cannot emit it beside the coverage in coroutines
  # ("Cannot represent a difference across sections").
  if(SHOP_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
      -fno-sanitize=function -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
