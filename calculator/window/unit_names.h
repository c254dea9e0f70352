// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/model/unit_catalogue.h"
#include "calculator/window/calculator_text.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace mokaru::calculator {

namespace unit_names_detail {

// The names once more, for the catalogue's second form of each: lupdate reads only literals.
struct FullName {
    const char* name;
    const char* form;
};
constexpr std::array<FullName, UnitTypeCount> FullNames{{
    QT_TRANSLATE_NOOP3("MokaruCalculator", "Yari Ashigaru", "in full"),
    QT_TRANSLATE_NOOP3("MokaruCalculator", "Yari Samurai", "in full"),
    QT_TRANSLATE_NOOP3("MokaruCalculator", "No-Dachi", "in full"),
    QT_TRANSLATE_NOOP3("MokaruCalculator", "Warrior Monks", "in full"),
    QT_TRANSLATE_NOOP3("MokaruCalculator", "Naginata", "in full"),
    QT_TRANSLATE_NOOP3("MokaruCalculator", "Samurai Archers", "in full"),
    QT_TRANSLATE_NOOP3("MokaruCalculator", "Yari Cavalry", "in full"),
    QT_TRANSLATE_NOOP3("MokaruCalculator", "Cavalry Archers", "in full"),
    QT_TRANSLATE_NOOP3("MokaruCalculator", "Heavy Cavalry", "in full"),
}};

}  // namespace unit_names_detail

// A unit type's name in the player's language, short enough for the type boxes and the
// result lines: the game's own name, in Japanese its kanji. The type must be a catalogue index.
inline QString unitName(std::int32_t type) { return markedText(UnitCatalogue.at(std::size_t(type)).Name); }

// The same name in full, for the roomier lists, tables and charts: in Japanese the kanji
// beside the game's romanised name, as a Japanese player knows both.
inline QString unitNameInFull(std::int32_t type)
{
    const unit_names_detail::FullName& full = unit_names_detail::FullNames.at(std::size_t(type));
    return QCoreApplication::translate("MokaruCalculator", full.name, full.form);
}

}  // namespace mokaru::calculator
