# Third-party libraries from Debian packages. Each is wrapped in a deps:: target so
# that only the engine module that owns a library links it.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Physics: CMake's FindBullet module (Debian's BulletConfig.cmake is broken); float build.
find_package(Bullet REQUIRED)
add_library(deps::bullet INTERFACE IMPORTED)
target_include_directories(deps::bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(deps::bullet INTERFACE ${BULLET_LIBRARIES})

# Navigation: Debian ships neither a CMake config nor a .pc file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(deps::recast INTERFACE IMPORTED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
  target_link_libraries(deps::recast INTERFACE ${RECAST_${lib}_LIBRARY})
endforeach()
target_include_directories(deps::recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})

find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(GTest CONFIG REQUIRED)
if(DRIVO_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()

# Audio files: libsndfile decodes WAV, AIFF, Ogg Vorbis and MP3 for engine/audio.
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
add_library(deps::sndfile INTERFACE IMPORTED)
target_link_libraries(deps::sndfile INTERFACE PkgConfig::SNDFILE)

# Image decode/encode and font rasterising: Debian builds stb's code into libstb, so nothing
# defines an *_IMPLEMENTATION; only engine/render links it.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
add_library(deps::stb INTERFACE IMPORTED)
target_link_libraries(deps::stb INTERFACE PkgConfig::STB)

# Regular expressions: PCRE2 (8-bit code units, UTF-8 with Unicode properties) for engine/text.
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
add_library(deps::pcre2 INTERFACE IMPORTED)
target_link_libraries(deps::pcre2 INTERFACE PkgConfig::PCRE2)

# Web requests and the local time server: cpp-httplib, only with its pkg-config flags (they change
# its class layouts); only engine/platform links it.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(deps::httplib INTERFACE IMPORTED)
target_link_libraries(deps::httplib INTERFACE PkgConfig::HTTPLIB Threads::Threads)
