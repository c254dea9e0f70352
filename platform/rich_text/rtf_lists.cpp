// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text/rtf_lists.h"

#include <algorithm>

namespace mokaru::platform {

namespace {

// Keeps the running numbers of a document's lists and turns them into marker text. A paragraph
// names an override, the override leads to a list, and the list holds its level definitions next
// to one counter per level. Lists and overrides may be added in either order, because the link is
// followed only when a marker is asked for. Old \pn numbering has a single counter of its own,
// which paragraphWithoutNumbering resets. nextMarker advances the count, so it must be called once
// for each numbered paragraph, even when its text is not used.
constexpr int MaxLevels = 9;
// A list longer than this is junk; its numbers stop growing.
constexpr int MaxNumber = 1000000;

// Takes the largest numeral that still fits until nothing is left; the pairs such as 9 and 4 stand
// in the table so that no subtraction rule is needed: 14 gives x, then iv.
QString romanNumber(int number)
{
    static constexpr std::pair<int, const char*> numerals[]
        = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
           {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString text;
    for (const auto& [value, numeral] : numerals) {
        // The length limit ends the thousands early; 1000000 would otherwise be a thousand letters
        // m.
        for (; number >= value && text.size() < 64; number -= value)
            text += QLatin1String(numeral);
    }
    return text;
}

// a..z, then aa..zz, and so on, as word processors count letters.
QString letterNumber(int number)
{
    // 26 gives one z, 27 gives repeat 2 and remainder 0, hence aa, and 53 gives aaa. The number
    // must be at least 1, which formatNumber sees to.
    const int repeat = (number - 1) / 26 + 1;
    return {std::min(repeat, 64), QChar(u'a' + (number - 1) % 26)};
}

}  // namespace

RtfNumberFormat numberFormatOfLevel(int levelnfc)
{
    switch (levelnfc) {
    case 1: return RtfNumberFormat::UpperRoman;
    case 2: return RtfNumberFormat::LowerRoman;
    case 3: return RtfNumberFormat::UpperLetter;
    case 4: return RtfNumberFormat::LowerLetter;
    case 23: return RtfNumberFormat::Bullet;
    case 255: return RtfNumberFormat::None;
    default: return RtfNumberFormat::Decimal;
    }
}

QString formatNumber(int number, RtfNumberFormat format)
{
    number = std::clamp(number, 1, MaxNumber);
    switch (format) {
    case RtfNumberFormat::UpperRoman: return romanNumber(number).toUpper();
    case RtfNumberFormat::LowerRoman: return romanNumber(number);
    case RtfNumberFormat::UpperLetter: return letterNumber(number).toUpper();
    case RtfNumberFormat::LowerLetter: return letterNumber(number);
    case RtfNumberFormat::Decimal: return QString::number(number);
    case RtfNumberFormat::Bullet:
    case RtfNumberFormat::None: break;
    }
    return {};
}

void RtfListNumbering::addList(int id, std::vector<RtfListLevel> levels)
{
    // Levels index the array of nine counters, so a tenth level would have no counter.
    if (levels.size() > MaxLevels)
        levels.resize(MaxLevels);
    // Defining an id again replaces the list and starts its counters afresh.
    lists_[id] = Counted{std::move(levels), {}};
}

void RtfListNumbering::addOverride(int override, int listId) { overrides_[override] = listId; }

// A paragraph at a level counts on from the level's last number (or starts it) and restarts
// every deeper level. Its marker is the level's text with each placeholder replaced by the
// current number of the level it names.
QString RtfListNumbering::nextMarker(int override, int level)
{
    const auto listId = overrides_.find(override);
    if (listId == overrides_.end())
        return {};
    const auto found = lists_.find(listId->second);
    if (found == lists_.end() || level < 0 || level >= static_cast<int>(found->second.levels.size()))
        return {};
    Counted& list = found->second;
    const RtfListLevel& own = list.levels[level];
    // A counter of 0 means that the level has not been counted since the list began or since a
    // higher level restarted it.
    list.counters[level] = list.counters[level] == 0 ? own.startAt : std::min(list.counters[level] + 1, MaxNumber);
    std::fill(list.counters.begin() + level + 1, list.counters.end(), 0);
    // Tested after counting, so a level without a visible number still restarts the levels below
    // it.
    if (own.format == RtfNumberFormat::None)
        return {};

    QString marker;
    for (const QChar c : own.text) {
        const int placeholder = c.unicode();
        if (placeholder >= MaxLevels) {
            marker += c;
        } else if (placeholder < static_cast<int>(list.levels.size())) {
            // A level that no paragraph has reached shows its start value: a first paragraph at
            // the second level gives 1.1 rather than 0.1.
            const int number = std::max(list.counters[placeholder], list.levels[placeholder].startAt);
            marker += formatNumber(number, list.levels[placeholder].format);
        }
    }
    // The separator is added after this test, so an empty marker does not leave a lone tab before
    // the text.
    if (marker.trimmed().isEmpty())
        return {};
    return marker + own.follow;
}

QString RtfListNumbering::nextMarker(const RtfOldNumbering& numbering)
{
    if (numbering.format == RtfNumberFormat::None)
        return {};
    // The start value counts only for the first paragraph of a run; later ones go on from the
    // counter, whatever their own \pn group says.
    oldCounter_ = oldCounter_ == 0 ? numbering.start : std::min(oldCounter_ + 1, MaxNumber);
    const QString marker = numbering.before + formatNumber(oldCounter_, numbering.format) + numbering.after;
    return marker.trimmed().isEmpty() ? QString() : marker + u'\t';
}

void RtfListNumbering::paragraphWithoutNumbering() { oldCounter_ = 0; }

}  // namespace mokaru::platform
