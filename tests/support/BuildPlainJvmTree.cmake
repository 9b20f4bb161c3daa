# Configures and builds the JVM suites without sanitizers (cmake -P; see tests/CMakeLists.txt).
# Inputs: SOURCE, BINARY, GENERATOR, CXX.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
          -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEADOWHIVE_SANITIZE=OFF -DMEADOWHIVE_VIEW=OFF
          -DMEADOWHIVE_BENCH=OFF -DMEADOWHIVE_TESTS=ON
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "configuring the plain JVM test build failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target test_host_jni test_platform_jni --parallel 4
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "building the plain JVM tests failed:\n${out}")
endif()
