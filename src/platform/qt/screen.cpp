/*
 * Answers the forms' questions about the screen, the pointer, text size, the window colour and the
 * clipboard from Qt's application-wide state. windowAt first asks the views whether a tip lies at
 * the point, and only then asks Qt which widget lies there. Overlays keeps each rectangle effect
 * through a QPointer, so an effect that has been deleted reads as null. Null entries are dropped
 * on the next draw() or finish().
 */
#include "platform/qt/screen.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMimeData>
#include <QScreen>
#include <algorithm>

#include "platform/qt/form_view.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widgets.h"

namespace tv::qt {

namespace f = tv::forms;

namespace {

class QtClipboard : public f::Clipboard {
public:
    void clear() override { QGuiApplication::clipboard()->clear(); }
    void setText(const std::string& text) override { QGuiApplication::clipboard()->setText(qs(text)); }
    std::optional<std::string> text() const override {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // Clipboard data with no text gives nullopt, which differs from an empty text.
        if (data == nullptr || !data->hasText()) return std::nullopt;
        return ss(data->text());
    }
};

}  // namespace

std::unique_ptr<f::Clipboard> makeClipboard() { return std::make_unique<QtClipboard>(); }

f::ScreenInfo screenInfo() {
    f::ScreenInfo info;
    // With no primary screen, the size and depth keep the ScreenInfo defaults; the twips and
    // planes are set either way.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        info.widthPixels = s->geometry().width();
        info.heightPixels = s->geometry().height();
        info.bitsPerPixel = s->depth();
    }
    info.twipsPerPixelX = info.twipsPerPixelY = kTwipsPerPixel;
    info.planes = 1;
    return info;
}

f::WindowHit windowAt(QPoint at, const Views& views) {
    // A tip lets input through, so the window system looks past it; the tips
    // still see it where it lies (on top of everything), so that one the
    // pointer has come onto is taken away rather than left under it.
    for (const auto& [form, view] : views)
        if (view->isTipAt(at)) return f::WindowHit{true, &view->form(), nullptr, false};
    QWidget* w = QApplication::widgetAt(at);
    if (w == nullptr) return f::WindowHit{};  // another program's window, or none
    f::WindowHit hit;
    hit.ownProgram = true;
    QWidget* top = w->window();
    // The first view whose window is the widget's top window fills in the hit. A widget in no
    // form's window leaves only ownProgram set.
    for (const auto& [form, view] : views) {
        if (view->window() != top) continue;
        view->hit(w, hit);
        break;
    }
    return hit;
}

f::Size measureText(const std::string& text, const std::string& fontName, double fontSize, bool bold, int wrapWidth) {
    const QFontMetrics fm(fontFor(qs(fontName), fontSize, bold));
    const QString q = toWidget(text, true);
    // wrapWidth and the result are in twips, and QFontMetrics works in pixels. A wrap width under
    // one pixel is raised to 1 pixel, and 100000 pixels serves as a box with no limit.
    const int px = kTwipsPerPixel;
    QRect r = wrapWidth > 0 ? fm.boundingRect(QRect(0, 0, std::max(1, wrapWidth / px), 100000), Qt::TextWordWrap, q)
                            : fm.boundingRect(QRect(0, 0, 100000, 100000), 0, q);
    // When wrapping, the width returned is the wrap width asked for; only the height is measured.
    return f::Size{wrapWidth > 0 ? wrapWidth : r.width() * px, r.height() * px};
}

f::Rgb windowColor() {
    const QColor c = QApplication::palette().color(QPalette::Window);
    return f::Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                  static_cast<std::uint8_t>(c.blue())};
}

// An overlay already deleted reads as null, and deleting null does nothing.
Overlays::~Overlays() {
    for (auto& overlay : overlays_) delete overlay.data();
}

void Overlays::draw(const std::vector<f::Rect>& rects, f::Rgb fill) {
    if (rects.empty()) return;
    std::vector<QRect> qr;
    qr.reserve(rects.size());
    QRect all;
    for (const f::Rect& r : rects) {
        qr.emplace_back(r.left, r.top, r.width, r.height);
        all = all.united(qr.back());
    }
    // Rectangles with no area give an empty union, and then nothing is drawn.
    if (all.isEmpty()) return;
    QPixmap under;
    // The screen under the union of the rectangles is captured before the overlay appears. With no
    // primary screen, the picture stays empty.
    if (QScreen* s = QGuiApplication::primaryScreen()) under = s->grabWindow(0, all.x(), all.y(), all.width(), all.height());
    auto* overlay = new RectOverlay(qr, qc(fill), std::move(under));
    // Deleted overlays are pruned before the new one is added, so the list does not grow with
    // finished effects.
    std::erase_if(overlays_, [](const QPointer<RectOverlay>& o) { return o.isNull(); });
    overlays_.emplace_back(overlay);
    overlay->start();
}

void Overlays::raise() {
    for (auto& overlay : overlays_)
        if (!overlay.isNull()) overlay->raise();
}

// Pumps events in slices of up to 20 ms until every overlay is gone or 1000 ms have passed.
void Overlays::finish() {
    // The closing effect plays to its end after the program has ended; a
    // second is far more than it takes.
    QElapsedTimer waited;
    waited.start();
    auto running = [this] {
        std::erase_if(overlays_, [](const QPointer<RectOverlay>& o) { return o.isNull(); });
        return !overlays_.empty();
    };
    while (running() && waited.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace tv::qt
