# FixedDecimalsText against printf on millions of values (a few seconds).
add_executable(qadrix_number_format_tests ${CMAKE_CURRENT_LIST_DIR}/NumberFormatTest.cpp)
target_link_libraries(qadrix_number_format_tests PRIVATE qadrix_calc GTest::gtest_main)
gtest_discover_tests(qadrix_number_format_tests)
