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
set(_font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
target_link_options(meadowhive PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_meadowhive_page_hidden,_meadowhive_page_shown
  -sEXPORTED_RUNTIME_METHODS=FS  # the browser test lists the data folder
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
  # The designer content and the font are downloaded with the page, before main.
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content" "SHELL:--preload-file ${_font}@${_font}")
set_target_properties(meadowhive PROPERTIES SUFFIX ".js" LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/pre.js")
add_custom_command(TARGET meadowhive POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/index.html $<TARGET_FILE_DIR:meadowhive>/index.html)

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
