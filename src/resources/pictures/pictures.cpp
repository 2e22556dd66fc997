/*
 * Paints the program's pictures with QPainter instead of loading them from files. paintPicture
 * maps a key to a painting function, which fills a new pixmap and returns it. The picture buttons
 * are built from three pieces: bevel draws the frame, drawIcon draws the icon and pictureButton
 * lays out the icon and the word. Sizes written in twips go through px. Every call paints a new
 * pixmap. The button table is built once and then kept, and a key that no branch knows gives a
 * null QPixmap.
 */
#include "resources/pictures/pictures.h"

#include <cmath>
#include <numbers>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <map>

#include "resources/pictures/bevel.h"

namespace tv::res {

namespace {

// A twip size as pixels (15 twips a pixel).
constexpr int px(int twips) { return twips / 15; }

// Colours used by more than one picture: navy for button words and the side picture, teal for its
// lower end, and kFace, the button-face grey that also fills the gear's hub.
const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kFace(192, 192, 192);

// The fill defaults to transparent, so the parts a picture leaves unpainted (the logo's rounded
// corners, the decoration around its ellipse) show whatever lies behind it.
QPixmap blank(int w, int h, QColor fill = Qt::transparent) {
    QPixmap p(w, h);
    p.fill(fill);
    return p;
}

// The raised (or sunken) bevel of a button face; raised, a grey
// shadow lies inside its dark edges.
void bevel(QPainter& g, QRect r, bool pressed) {
    // drawBevel draws the outer edges first. When raised, the grey pen then draws a second line
    // one pixel inside the bottom and right edges, and pressed faces get no such line.
    drawBevel(g, r, pressed);
    g.setPen(QColor(128, 128, 128));
    if (!pressed) {
        g.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        g.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
}

enum class Icon { Send, Setup, Cancel, Apply };

// Each icon is scaled by s, the shorter side of `area`, and centred on it. Antialiasing is
// switched off again at the end, so the button word drawn next on the same painter is not
// smoothed.
void drawIcon(QPainter& g, Icon icon, QRectF area) {
    g.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = area.center();
    const qreal s = std::min(area.width(), area.height());
    switch (icon) {
    case Icon::Send: {  // a pager with a signal
        // The body is 0.56 s wide and 0.76 s tall around the centre; with s = 30 it is 16.8 by
        // 22.8 pixels.
        QRectF body(c.x() - s * 0.28, c.y() - s * 0.38, s * 0.56, s * 0.76);
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(QColor(40, 40, 48));
        g.drawRoundedRect(body, 3, 3);
        g.setBrush(QColor(150, 200, 150));
        g.drawRect(QRectF(body.left() + 3, body.top() + 3, body.width() - 6, body.height() * 0.35));
        g.setPen(QPen(QColor(0, 96, 0), 1));
        g.drawLine(QPointF(body.left() + 5, body.top() + 7), QPointF(body.right() - 5, body.top() + 7));
        g.setPen(QPen(QColor(200, 0, 0), 1.6));
        g.setBrush(Qt::NoBrush);
        // The quarter arcs (0 to 90 degrees, counted in sixteenths by Qt) widen outward from the
        // body's top-right corner. For i = 1 the square is 10 pixels wide, and for i = 2 it is 16.
        for (int i = 1; i <= 2; ++i)
            g.drawArc(QRectF(body.right() - 2 - i * 3, body.top() - 2 - i * 3, i * 6 + 4, i * 6 + 4), 0, 90 * 16);
        break;
    }
    case Icon::Setup: {  // a gear
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(QColor(90, 90, 140));
        QPainterPath gear;
        const int teeth = 8;
        // There are 16 corners, pi/8 apart, and the radius alternates between 0.40 s and 0.30 s,
        // so 8 teeth result. With s = 30 the radii are 12 and 9 pixels.
        for (int i = 0; i < teeth * 2; ++i) {
            const qreal r = (i % 2 == 0) ? s * 0.40 : s * 0.30;
            const qreal a = i * 3.14159265 / teeth;
            QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            // Only the first corner starts the path, and every later one draws a line to it.
            i == 0 ? gear.moveTo(p) : gear.lineTo(p);
        }
        gear.closeSubpath();
        g.drawPath(gear);
        g.setBrush(kFace);
        // The hub is painted in face grey over the gear, so it looks like a hole.
        g.drawEllipse(c, s * 0.12, s * 0.12);
        break;
    }
    case Icon::Cancel: {  // a red circle with a bar
        g.setPen(QPen(QColor(128, 0, 0), 1));
        QRadialGradient rg(c, s * 0.4);
        rg.setColorAt(0, QColor(255, 90, 90));
        rg.setColorAt(1, QColor(170, 0, 0));
        g.setBrush(rg);
        g.drawEllipse(c, s * 0.38, s * 0.38);
        g.setPen(QPen(Qt::white, s * 0.10, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(c.x() - s * 0.18, c.y()), QPointF(c.x() + s * 0.18, c.y()));
        break;
    }
    case Icon::Apply: {  // a green tick
        // The thick pen with round caps and joins gives the tick its shape. The path runs from the
        // left, down to the low middle, then up to the top right.
        g.setPen(QPen(QColor(0, 128, 0), s * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(c.x() - s * 0.30, c.y());
        tick.lineTo(c.x() - s * 0.08, c.y() + s * 0.22);
        tick.lineTo(c.x() + s * 0.32, c.y() - s * 0.24);
        g.setBrush(Qt::NoBrush);
        g.drawPath(tick);
        break;
    }
    }
    g.setRenderHint(QPainter::Antialiasing, false);
}

// A picture button: a bevelled face with an icon above its word; pressed, the
// bevel sinks and the face moves one pixel down and right.
QPixmap pictureButton(int w, int h, Icon icon, const QString& word, bool pressed) {
    QPixmap p = blank(w, h, kFace);
    QPainter g(&p);
    bevel(g, QRect(0, 0, w - 1, h - 1), pressed);
    const int shift = pressed ? 1 : 0;
    QFont f("Sans Serif");
    f.setPixelSize(10);
    f.setBold(true);
    g.setFont(f);
    // With s from the table, the Apply buttons are 81 by 33 pixels; 81 > 66, so they take this
    // side-by-side layout. A Send button, 54 by 49, is drawn stacked.
    if (w > 2 * h) {
        // A wide, low button: the icon beside its word.
        drawIcon(g, icon, QRectF(4 + shift, 3 + shift, h - 6, h - 6));
        g.setPen(kNavy);
        g.drawText(QRect(h + shift, shift, w - h - 4, h), Qt::AlignVCenter | Qt::AlignLeft, word);
        return p;
    }
    // Stacked layout: a 12-pixel band 3 pixels above the bottom holds the word, and the icon fills
    // the rest, less a margin of 4 pixels at the sides and 3 at the top.
    const int wordHeight = 12;
    drawIcon(g, icon, QRectF(4 + shift, 3 + shift, w - 8, h - wordHeight - 6));
    g.setPen(kNavy);
    g.drawText(QRect(shift, h - wordHeight - 3 + shift, w, wordHeight), Qt::AlignCenter, word);
    return p;
}

QPixmap background() {
    // The picture is 615 by 376 pixels.
    const int w = px(9225), h = px(5640);
    QPixmap p = blank(w, h);
    QPainter g(&p);
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, QColor(214, 222, 230));
    grad.setColorAt(1, QColor(176, 190, 204));
    g.fillRect(0, 0, w, h, grad);
    // A faint grid, like ruled paper under the message.
    g.setPen(QColor(200, 210, 220));
    // A line every 16 pixels, starting at y = 8.
    for (int y = 8; y < h; y += 16) g.drawLine(0, y, w, y);
    // A darker band behind the status panels.
    g.fillRect(QRect(px(5520), px(4500), px(3300), px(1100)), QColor(160, 176, 192));
    return p;
}

QPixmap logo() {
    // The logo is 193 by 107 pixels.
    const int w = px(2895), h = px(1605);
    QPixmap p = blank(w, h);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient grad(0, 0, w, h);
    grad.setColorAt(0, QColor(0, 0, 128));
    grad.setColorAt(1, QColor(0, 96, 160));
    g.setBrush(grad);
    g.setPen(QPen(Qt::black, 1));
    g.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 8, 8);
    QFont f("Serif");
    f.setPixelSize(h / 3);
    f.setBold(true);
    f.setItalic(true);
    g.setFont(f);
    // The name is drawn twice: first in dark blue 3 pixels right and down, then in yellow on top,
    // which gives it a drop shadow in the upper two thirds.
    g.setPen(QColor(0, 0, 40));
    g.drawText(QRect(3, 3, w, h * 2 / 3), Qt::AlignCenter, "Tessivar");
    g.setPen(QColor(255, 220, 80));
    g.drawText(QRect(0, 0, w, h * 2 / 3), Qt::AlignCenter, "Tessivar");
    QFont small("Sans Serif");
    small.setPixelSize(11);
    g.setFont(small);
    g.setPen(Qt::white);
    // The subtitle sits in the lower third, raised by 4 pixels.
    g.drawText(QRect(0, h * 2 / 3 - 4, w, h / 3), Qt::AlignCenter, "Paging by modem  -  v1.1");
    // Radio waves in the corner.
    g.setPen(QPen(QColor(255, 220, 80), 2));
    g.setBrush(Qt::NoBrush);
    // Three arcs, each starting at 200 degrees and spanning 110, on squares 16 pixels wider each
    // step, near the top-right corner.
    for (int i = 1; i <= 3; ++i) g.drawArc(QRectF(w - 14 - i * 8, 6 - i * 2, i * 16, i * 16), 200 * 16, 110 * 16);
    return p;
}

QPixmap decoration(int w, int h) {
    QPixmap p = blank(w, h);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setBrush(QColor(255, 200, 0));
    g.setPen(QPen(QColor(128, 80, 0), 1));
    g.drawEllipse(QRectF(1, 1, w - 2, h - 2));
    return p;
}

// The bitmap behind a 3-D command button's caption.
QPixmap buttonFace(int w, int h) {
    QPixmap p = blank(w, h);
    QPainter g(&p);
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, QColor(232, 232, 236));
    grad.setColorAt(1, QColor(184, 188, 200));
    g.fillRect(0, 0, w, h, grad);
    return p;
}

QPixmap sidePicture() {
    const int w = 60, h = 300;
    QPixmap p = blank(w, h);
    QPainter g(&p);
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, kNavy);
    grad.setColorAt(1, kTeal);
    g.fillRect(0, 0, w, h, grad);
    // Moves the origin to 38, 290 and turns it a quarter left, so the name reads from bottom to
    // top along the strip.
    g.translate(w / 2 + 8, h - 10);
    g.rotate(-90);
    QFont f("Serif");
    f.setPixelSize(24);
    f.setBold(true);
    g.setFont(f);
    g.setPen(QColor(255, 220, 80));
    g.drawText(0, 0, "Tessivar");
    return p;
}

QPixmap folder(bool open) {
    QPixmap p = blank(16, 16);
    QPainter g(&p);
    g.setPen(QColor(128, 96, 0));
    g.setBrush(QColor(255, 220, 100));
    // The tab is drawn in both states; an open folder also gets a lighter flap slanting over its
    // body.
    g.drawRect(1, 3, 6, 2);
    if (open) {
        g.drawRect(1, 5, 13, 8);
        g.setBrush(QColor(255, 240, 160));
        QPolygon flap({QPoint(3, 8), QPoint(15, 8), QPoint(13, 13), QPoint(1, 13)});
        g.drawPolygon(flap);
    } else {
        g.drawRect(1, 5, 13, 8);
    }
    return p;
}

QPixmap leaf() {
    QPixmap p = blank(16, 16);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(Qt::white);
    g.drawRect(3, 1, 9, 13);
    g.setPen(QColor(0, 0, 160));
    // Three text lines, at y = 4, 7 and 10.
    for (int y = 4; y <= 11; y += 3) g.drawLine(5, y, 10, y);
    return p;
}

// The credits icon: a pager with a star over it, 32 by 32 pixels.
QPixmap creditsIcon() {
    QPixmap p = blank(32, 32);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(40, 40, 48));
    g.drawRoundedRect(QRectF(4.5, 12.5, 24, 17), 3, 3);
    g.setBrush(QColor(150, 200, 150));
    g.drawRect(QRectF(8.5, 15.5, 16, 6));
    g.setBrush(QColor(255, 210, 0));
    QPolygonF star;
    // Ten corners, pi/5 apart, starting straight up at -pi/2. The radius alternates between 7 and
    // 3 around the point (16, 7), which gives a five-pointed star above the pager.
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? 7.0 : 3.0;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star << QPointF(16 + r * std::cos(a), 7 + r * std::sin(a));
    }
    g.drawPolygon(star);
    return p;
}

}  // namespace

QPixmap paintPicture(const std::string& key) {
    // The fixed pictures are tested one key at a time, and the picture buttons are looked up after
    // them.
    if (key == "credits_icon") return creditsIcon();
    if (key == "background") return background();
    if (key == "logo") return logo();
    // The decoration is 15 by 14 pixels.
    if (key == "decoration") return decoration(px(225), px(210));
    if (key == "button") return buttonFace(243, 35);
    if (key == "button_wide") return buttonFace(276, 42);
    if (key == "setup_side") return sidePicture();
    if (key == "outline-closed") return folder(false);
    if (key == "outline-open") return folder(true);
    if (key == "outline-leaf") return leaf();

    struct Spec {
        int w, h;
        Icon icon;
        const char* word;
        bool pressed;
    };
    // The function-local static is built on the first call, once, even when calls run on several
    // threads at the same time. Sizes are in twips, and a pressed picture may differ in size from
    // its raised one, as with setup (50 versus 55 pixels wide).
    static const std::map<std::string, Spec> buttons = {
        {"send_en_up", {px(810), px(735), Icon::Send, "Send", false}},
        {"send_en_down", {px(810), px(720), Icon::Send, "Send", true}},
        {"send_es_up", {px(840), px(765), Icon::Send, "Enviar", false}},
        {"send_es_down", {px(810), px(705), Icon::Send, "Enviar", true}},
        {"setup_up", {px(825), px(735), Icon::Setup, "Setup", false}},
        {"setup_down", {px(750), px(735), Icon::Setup, "Setup", true}},
        {"cancel_en_up", {px(825), px(765), Icon::Cancel, "Cancel", false}},
        {"cancel_en_down", {px(765), px(690), Icon::Cancel, "Cancel", true}},
        {"cancel_es_up", {px(840), px(765), Icon::Cancel, "Cancelar", false}},
        {"cancel_es_down", {px(795), px(735), Icon::Cancel, "Cancelar", true}},
        {"apply_en_up", {px(1215), px(495), Icon::Apply, "Apply", false}},
        {"apply_en_down", {px(1215), px(495), Icon::Apply, "Apply", true}},
        {"apply_es_up", {px(1215), px(495), Icon::Apply, "Aplicar", false}},
        {"apply_es_down", {px(1215), px(495), Icon::Apply, "Aplicar", true}},
    };
    if (auto it = buttons.find(key); it != buttons.end()) {
        const Spec& s = it->second;
        return pictureButton(s.w, s.h, s.icon, s.word, s.pressed);
    }
    // Any key not named above or in the table gives a null QPixmap.
    return {};
}

}  // namespace tv::res
