find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(SDL2 2.26 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# CMake's own FindBullet module (Debian's BulletConfig.cmake holds relative paths); the float build.
find_package(Bullet REQUIRED)
add_library(Bullet::Bullet INTERFACE IMPORTED)
target_include_directories(Bullet::Bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(Bullet::Bullet INTERFACE ${BULLET_LIBRARIES})
# libimgui.a with the GL3 backend compiled in; its .pc pulls in stb.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy) # PkgConfig::EPOXY, GL loader for GLX and EGL
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)     # PkgConfig::STB, stb_image_write compiled in
if(SHOP_BUILD_TESTS)
  find_package(GTest REQUIRED CONFIG)
endif()
if(SHOP_BUILD_BENCH)
  find_package(benchmark REQUIRED CONFIG)
endif()

# librecast-dev ships neither a CMake config nor a .pc file. Include folders of IMPORTED targets
# reach their users as SYSTEM includes, so the library's warnings stay out of ours.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
  add_library(RecastNavigation::${lib} UNKNOWN IMPORTED)
  set_target_properties(RecastNavigation::${lib} PROPERTIES
    IMPORTED_LOCATION ${${lib}_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endforeach()
