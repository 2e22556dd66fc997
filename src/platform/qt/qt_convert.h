#pragma once
// The forms' units and values as Qt's: twips and pixels, colours, mouse
// buttons, alignments.
#include <QColor>
#include <optional>

#include "platform/forms/types.h"

namespace tv::qt {

// The forms place everything in twips; the screen has 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

inline QColor qc(forms::Rgb c) { return QColor(c.red, c.green, c.blue); }

inline std::optional<forms::MouseButton> buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return forms::MouseButton::Left;
        case Qt::RightButton: return forms::MouseButton::Right;
        case Qt::MiddleButton: return forms::MouseButton::Middle;
        default: return std::nullopt;
    }
}

inline Qt::Alignment alignmentOf(forms::Alignment a) {
    switch (a) {
        case forms::Alignment::Left: return Qt::AlignLeft;
        case forms::Alignment::Right: return Qt::AlignRight;
        case forms::Alignment::Centre: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

}  // namespace tv::qt
