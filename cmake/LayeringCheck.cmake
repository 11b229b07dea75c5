# The include check (scripts/check_includes) and its own tests run with the other tests, so a
# header that reaches above its folder's DEPS fails the build's test run.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME CheckIncludes.TheTreeKeepsItsLayering
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check_includes ${PROJECT_SOURCE_DIR})
add_test(NAME CheckIncludes.PlantedViolationsFail
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check_includes_test)
