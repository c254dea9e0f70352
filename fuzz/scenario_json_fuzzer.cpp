// SPDX-License-Identifier: GPL-3.0-or-later

// One line of mokaru-battle's standard input.
#include "calculator/cli/scenario_json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace mokaru::calculator;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (line.find('\n') != std::string_view::npos)
        return 0;
    const auto answer = runScenarioLine(line);
    if (!answer)
        return 0;
    // Every answer is one line holding one JSON object, with "error" exactly when it failed.
    if (answer->json.find('\n') != std::string::npos)
        __builtin_trap();
    const auto object = nlohmann::json::parse(answer->json, nullptr, false);
    if (!object.is_object() || object.contains("error") != answer->failed)
        __builtin_trap();
    return 0;
}
