# The CUPS embossing tests against a cupsd of their own, which the script
# starts and stops; exit 77 (no cupsd here) counts as skipped.
add_test(NAME emboss.cupsd
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/cupsd.sh $<TARGET_FILE:core_tests>)
set_tests_properties(emboss.cupsd PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
