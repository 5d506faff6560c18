# Where each runner slot's Wine prefixes live, one for each screen DPI that
# tests ask for; shared by the scripts and wine-exec.
# shellcheck shell=bash

# The DPIs that scripts/test prepares a prefix for in every runner slot. A
# test case asks for one with ZUQ_TEST_DPI (see cmake/ZuqGoogleTest.cmake).
ZUQ_TEST_DPIS=(96 144)

# zuq_runner_prefix <wine root> <slot> [dpi]: the prefix of that slot at that
# DPI (96 by default keeps the plain name).
zuq_runner_prefix() {
    local root=$1 slot=$2 dpi=${3:-96}
    if [[ $dpi == 96 ]]; then
        echo "$root/prefix-$slot"
    else
        echo "$root/prefix-$slot-dpi$dpi"
    fi
}
