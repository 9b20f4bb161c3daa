# The web build's own end: the page (meadowhive.js/.wasm/.data beside index.html) and the rule
# tests compiled to WebAssembly and run under node, so that both builds answer the same.
file(GLOB app_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/bot/*.cpp
     ${PROJECT_SOURCE_DIR}/app/demo/*.cpp ${PROJECT_SOURCE_DIR}/app/web/*.cpp)
# The command line, the blocking loops and the desktop's main have the page's in their place.
foreach(f main CommandLine Headless Windowed)
  list(REMOVE_ITEM app_srcs ${PROJECT_SOURCE_DIR}/app/${f}.cpp)
endforeach()
add_executable(meadowhive ${app_srcs})
target_link_libraries(meadowhive PRIVATE game engine_view)
target_compile_definitions(meadowhive PRIVATE MEADOWHIVE_VERSION="${PROJECT_VERSION}" MEADOWHIVE_HAS_VIEW=1)
target_include_directories(meadowhive PRIVATE ${PROJECT_SOURCE_DIR})
# The page's font: the CJK-capable font cut to the glyphs the game shows (scripts/web-font), read
# at the path the desktop reads the whole font from.
set(_font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(_page_font ${CMAKE_BINARY_DIR}/page-font/wqy-microhei.ttf)
file(GLOB_RECURSE _content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
file(GLOB_RECURSE _literals CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h
     ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h)
add_custom_command(OUTPUT ${_page_font}
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/scripts/web-font ${_font} ${_page_font} ${PROJECT_SOURCE_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web-font ${_content} ${_literals}
  COMMENT "Cutting the page's font to the game's glyphs" VERBATIM)
# The home-screen icons of the manifest.
set(_icons "")
foreach(size 192 512)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon-${size}.png
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/scripts/web-icon ${size} ${CMAKE_BINARY_DIR}/icon-${size}.png
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web-icon VERBATIM)
  list(APPEND _icons ${CMAKE_BINARY_DIR}/icon-${size}.png)
endforeach()
add_custom_target(page_files DEPENDS ${_page_font} ${_icons})
add_dependencies(meadowhive page_files)

# Built for size (-Os, the wasm as well as the libraries' code the linker keeps): the frame's time
# goes to drawing, which the browser does, not to the game's code (docs/web.md has the figures).
target_link_options(meadowhive PRIVATE
  -Os
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_meadowhive_page_hidden,_meadowhive_page_shown,_meadowhive_store_failed,_meadowhive_keeper_position
  -sEXPORTED_RUNTIME_METHODS=FS,ccall  # the browser test lists the data folder and asks where the keeper is
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
  # The whole designer content folder and the font are downloaded with the page, before main.
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content" "SHELL:--preload-file ${_page_font}@${_font}")
# The content is packed and the page's files are copied at link time: a change to any of them links
# the page anew.
set(_web ${PROJECT_SOURCE_DIR}/web)
set_target_properties(meadowhive PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${_web}/pre.js;${_web}/index.html;${_web}/manifest.webmanifest;${_web}/sw.js;${PROJECT_SOURCE_DIR}/cmake/WebWorker.cmake;${_page_font};${_content}")
# The page's files beside the game's, then the service worker that lists them all.
set(_page_files index.html meadowhive.js meadowhive.wasm meadowhive.data manifest.webmanifest icon-192.png icon-512.png)
add_custom_command(TARGET meadowhive POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest
          $<TARGET_FILE_DIR:meadowhive>
  COMMAND ${CMAKE_COMMAND} -DPAGE=$<TARGET_FILE_DIR:meadowhive> -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/sw.js
          "-DFILES=${_page_files}" -P ${PROJECT_SOURCE_DIR}/cmake/WebWorker.cmake
  VERBATIM)

if(MEADOWHIVE_TESTS)
  enable_testing()
  # GoogleTest from the sources Debian ships with libgtest-dev.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_library(test_support STATIC ${PROJECT_SOURCE_DIR}/tests/support/TestWorld.cpp)
  target_link_libraries(test_support PUBLIC engine gtest)
  target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR})
  # The pure rules: number and time text, formulas and catalogue, variants and identity, the record
  # and its stored form. node reaches the real file system (NODERAWFS), as the desktop tests do.
  set(rule_tests
    tests/engine/core/TextDigestTest.cpp
    tests/game/balance/GameExtensionsTest.cpp tests/game/balance/FormulaTest.cpp tests/game/balance/CatalogueTest.cpp
    tests/game/balance/VariantsTest.cpp tests/game/balance/SettingsIdentityTest.cpp
    tests/game/data/RecordTest.cpp tests/game/data/StoreTest.cpp tests/game/data/LineSaveTest.cpp
    tests/game/data/DamagedRecordTest.cpp)
  list(TRANSFORM rule_tests PREPEND ${PROJECT_SOURCE_DIR}/)
  add_executable(test_rules_web ${rule_tests})
  target_link_libraries(test_rules_web PRIVATE test_support gtest_main game)
  target_link_options(test_rules_web PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)
  set_target_properties(test_rules_web PROPERTIES SUFFIX ".js")
  find_program(NODE node REQUIRED)
  # Emscripten's loader takes node's own fetch for a browser's and cannot read a file path with it.
  add_test(NAME rules_web COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:test_rules_web>)
  set_tests_properties(rules_web PROPERTIES TIMEOUT 600)
endif()
