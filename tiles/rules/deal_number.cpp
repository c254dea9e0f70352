#include "tiles/rules/deal_number.h"

#include <charconv>

int DealRandom::uniform(int low, int high)
{
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    const std::uint64_t outputs = std::uint64_t{1} << 32;
    const std::uint64_t limit = outputs - outputs % span;
    std::uint64_t drawn = engine_();
    while (drawn >= limit)
        drawn = engine_();
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(drawn % span));
}

int drawDealNumber(RandomSource& random)
{
    return random.uniform(FirstDealNumber, LastDealNumber);
}

std::optional<int> dealNumberFromText(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < FirstDealNumber
        || number > LastDealNumber)
        return std::nullopt;
    return number;
}
