# Builds and runs a JVM test suite without sanitizers (cmake -P; see CMakeLists.txt here).
# Inputs: SOURCE, BINARY, GENERATOR, CXX; SUITE and SUITE_PATH (the path inside BINARY) name
# the suite, test_host_jni when left out.
if(NOT SUITE)
  set(SUITE test_host_jni)
  set(SUITE_PATH tests/host/test_host_jni)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
          -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEADOWHIVE_SANITIZE=OFF -DMEADOWHIVE_VIEW=OFF
          -DMEADOWHIVE_BENCH=OFF -DMEADOWHIVE_TESTS=ON
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "configuring the plain JVM test build failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target ${SUITE} --parallel 4
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "building the plain JVM test failed:\n${out}")
endif()
execute_process(COMMAND ${BINARY}/${SUITE_PATH} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "${SUITE} failed (${rc})")
endif()
