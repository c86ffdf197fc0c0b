find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(SDL2 2.26 REQUIRED CONFIG)                 # SDL2::SDL2
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy) # PkgConfig::EPOXY, GL loader for GLX and EGL
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)     # PkgConfig::STB, stb_image_write compiled in
if(SHOP_BUILD_TESTS)
  find_package(GTest REQUIRED CONFIG)
endif()
if(SHOP_BUILD_BENCH)
  find_package(benchmark REQUIRED CONFIG)
endif()
