# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced from the project's root folder by the scripts that run sanitized programs
# (test-clang.sh --sanitize, fuzz.sh): stop at the first report, with a stack, and check
# leaks with the suppressions of scripts/lsan-suppressions.txt.
sanitizer_root="$(pwd)"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$sanitizer_root/scripts/lsan-suppressions.txt:print_suppressions=0"
