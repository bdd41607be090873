// SPDX-License-Identifier: GPL-3.0-or-later
// Each fuzz target file defines LLVMFuzzerTestOneInput. Built with libFuzzer (clang,
// -DDIALTALY_FUZZ=ON) it fuzzes; otherwise ReplayMain.cpp replays the committed corpus.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
