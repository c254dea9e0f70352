// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/model/curve_csv.h"

#include <array>
#include <cstdio>

namespace mokaru::calculator {

// Turns a finished curve, and separately its draw point, into text, with the field's key heading
// the first column.
std::string battleCurveCsv(const BattleCurve& curve)
{
    std::string csv = std::string(curveFieldInfo(curve.field).key) + ",Winner,Unit1Standing,Unit2Standing,Error\n";
    for (const CurvePoint& point : curve.points) {
        csv += std::to_string(point.value) + ',';
        if (point.winner != 0) {
            csv += std::to_string(point.winner);
        }
        csv += ',' + std::to_string(point.standing1) + ',' + std::to_string(point.standing2) + ',' + point.error + '\n';
    }
    return csv;
}

std::string drawPointText(double drawPoint)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.3f", drawPoint);
    std::string written = text.data();
    // The three decimals guarantee a point, where the loop stops at the latest: 12.500 becomes
    // 12.5, and 100.000 becomes 100. and then 100, keeping its own zeros.
    while (written.back() == '0') {
        written.pop_back();
    }
    if (written.back() == '.') {
        written.pop_back();
    }
    return written;
}

}  // namespace mokaru::calculator
