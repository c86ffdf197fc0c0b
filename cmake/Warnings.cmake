# Applied to every target of ours; libraries' headers come in as system includes.
function(shop_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror=return-type
    -Wno-restrict)
  if(SHOP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(SHOP_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
