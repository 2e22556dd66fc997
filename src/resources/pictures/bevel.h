#pragma once
// The bevel of a 3-D button face, drawn by the pictures painted for the
// picture buttons and by the Qt backend's 3-D command buttons. Needs Qt's
// painting only (no widgets, no forms), so it sits with the pictures, below
// the backend.
#include <QColor>
#include <QPainter>
#include <QRect>

namespace tv::res {

// The edges of `r`: light above and on the left, dark below and on the
// right, so the face stands out; sunk (pressed), the two swap.
inline void drawBevel(QPainter& g, const QRect& r, bool sunk) {
    const QColor light = sunk ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = sunk ? QColor(255, 255, 255) : QColor(64, 64, 64);
    g.setPen(light);
    g.drawLine(r.topLeft(), r.topRight());
    g.drawLine(r.topLeft(), r.bottomLeft());
    g.setPen(dark);
    g.drawLine(r.bottomLeft(), r.bottomRight());
    g.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace tv::res
