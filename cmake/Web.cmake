# The libraries of the WebAssembly build. SDL2, Bullet, FreeType, Recast/Detour and Dear ImGui are
# built for the browser from Debian's source packages by scripts/setup-web, which passes their
# install folders as MEADOWHIVE_WEB_PREFIXES; the header-only packages (glm, nlohmann-json, stb)
# are the host's Debian headers. OpenGL is WebGL2 and OpenAL is emscripten's, over Web Audio. The
# targets carry the names the desktop's find_package calls give, so engine/ and game/ link the
# same way on both.
set(MEADOWHIVE_WEB_PREFIXES "" CACHE STRING "Install folders of the web builds of the libraries (scripts/setup-web)")
if(NOT MEADOWHIVE_WEB_PREFIXES)
  message(FATAL_ERROR "the web build needs MEADOWHIVE_WEB_PREFIXES; build it with scripts/web")
endif()

# Emscripten's JavaScript optimizer needs Debian's acorn, which a node from elsewhere does not look
# for in Debian's module folder.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Built for size: the page is downloaded at every first visit, and a frame's time goes to the
# drawing, which the browser does (docs/web.md compares the frame times).
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

# Exceptions are caught by the content and save readers (the JSON parser throws).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The browser build has no window-less run, no JVM and no curl.
set(MEADOWHIVE_VIEW ON CACHE BOOL "" FORCE)
set(MEADOWHIVE_DESKTOP_ONLY_SOURCES host/HttpsClient.cpp)
set(MEADOWHIVE_HTTPS_LIBS "")

# Header-only packages, seen through a folder of their own so that the rest of /usr/include (the
# host's C library) never reaches the WebAssembly compiler.
set(_web_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${_web_headers})
foreach(dir glm nlohmann stb tiny_gltf.h)
  if(NOT EXISTS ${_web_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${_web_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

function(web_library target)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(incs "")
  foreach(i ${W_INCLUDES})
    if(IS_ABSOLUTE ${i})
      list(APPEND incs ${i})
      continue()
    endif()
    find_path(_inc_${target}_${i} NAMES ${i} PATHS ${MEADOWHIVE_WEB_PREFIXES} PATH_SUFFIXES include
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT _inc_${target}_${i})
      message(FATAL_ERROR "${target}: ${i} is in none of MEADOWHIVE_WEB_PREFIXES")
    endif()
    get_filename_component(found ${_inc_${target}_${i}}/${i} DIRECTORY)
    list(APPEND incs ${found})
  endforeach()
  set(libs "")
  foreach(l ${W_LIBS})
    find_library(_lib_${target}_${l} NAMES ${l} PATHS ${MEADOWHIVE_WEB_PREFIXES} PATH_SUFFIXES lib
                 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT _lib_${target}_${l})
      message(FATAL_ERROR "${target}: lib${l}.a is in none of MEADOWHIVE_WEB_PREFIXES")
    endif()
    list(APPEND libs ${_lib_${target}_${l}})
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${incs}"
                                             INTERFACE_LINK_LIBRARIES "${libs};${W_OPTIONS}")
endfunction()

web_library(glm::glm INCLUDES ${_web_headers})
web_library(nlohmann_json::nlohmann_json INCLUDES ${_web_headers})
# tinygltf is a header (Debian's libtinygltf-dev) whose code engine/render/TinyGltf.cpp compiles.
web_library(TinyGLTF::headers INCLUDES ${_web_headers})
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)  # one thread: the nav build runs inline
web_library(PkgConfig::BULLET INCLUDES bullet/btBulletDynamicsCommon.h
            LIBS BulletDynamics BulletCollision LinearMath)
web_library(PkgConfig::OPENAL OPTIONS -lopenal)
web_library(recast_detour INCLUDES recastnavigation/Recast.h LIBS DetourCrowd Detour Recast)
web_library(SDL2::SDL2 INCLUDES SDL2/SDL.h LIBS SDL2)
web_library(OpenGL::GL OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
web_library(PkgConfig::FREETYPE INCLUDES freetype2/ft2build.h LIBS freetype)
web_library(PkgConfig::IMGUI INCLUDES imgui/imgui.h ${_web_headers}/stb LIBS imgui)
