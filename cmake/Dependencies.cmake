# System libraries, all from Debian packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(glm REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
set(MEADOWHIVE_HTTPS_LIBS CURL::libcurl OpenSSL::Crypto)  # the report client's transport
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
# The models' glTF reader and writer (libtinygltf-dev): its header, whose code engine/render compiles.
find_package(TinyGLTF REQUIRED)
add_library(TinyGLTF::headers INTERFACE IMPORTED)
get_target_property(_tinygltf_include TinyGLTF::TinyGLTF INTERFACE_INCLUDE_DIRECTORIES)
set_target_properties(TinyGLTF::headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_tinygltf_include}")

# Recast/Detour ship no pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(recast_detour INTERFACE)
target_include_directories(recast_detour INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast_detour INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

if(MEADOWHIVE_VIEW)
  find_package(SDL2 REQUIRED)
  find_package(OpenGL REQUIRED)
  pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
  pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
endif()

if(MEADOWHIVE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MEADOWHIVE_BENCH)
  find_package(benchmark REQUIRED)
endif()

# JNI for the host bridge's JVM implementation (optional on the desktop). Debian has no
# default-java link unless default-jdk is installed: take the JDK that javac belongs to.
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(MEADOWHIVE_JAVAC javac)
  if(MEADOWHIVE_JAVAC)
    file(REAL_PATH "${MEADOWHIVE_JAVAC}" _javac)
    get_filename_component(_jdk_bin "${_javac}" DIRECTORY)
    get_filename_component(JAVA_HOME "${_jdk_bin}" DIRECTORY)
  endif()
endif()
find_package(JNI QUIET)
find_package(Java QUIET COMPONENTS Development)
