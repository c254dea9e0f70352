// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mokaru::fuzz {

// The file readers take a path, so each input is written to a file first. The folder is
// made once per fuzzer process, in memory where /dev/shm can be written (else in the temporary
// folder), and removed at exit.
std::string scratchFolder();

// Writes the input as the whole content of scratchFolder()/name and returns its path.
std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace mokaru::fuzz
