// The tip window and the window effects in the Qt backend, offscreen: the
// pointer resting on a tagged button brings up a pale-yellow window beside it
// that does not take the focus, over the edit field of a combo box too; the
// effects' rectangles cover the window's place for a moment and go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "platform/qt/qt_runtime.h"
#include "platform/qt/widgets.h"
#include "tools/tooltips.h"
#include "tools/window_effects.h"
#include "support/qt_app.h"

namespace tv::test {
namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

class TooltipsQt : public ::testing::Test {
protected:
    TooltipsQt() {
        form.setCaption("Tessivar");
        form.setPlace({1500, 1500, 6000, 4500});
        button.setTag("Clear");
        button.setCaption("&Clear");
        persons.setTag("EscogerUsuario");
        form.show();
        processUntil([] { return QApplication::activeWindow() != nullptr; });
    }
    ~TooltipsQt() override { tips.TipsStop(); }

    QWidget* tipWindow() const { return tips.frmTip() ? runtime.windowFor(*tips.frmTip()) : nullptr; }
    bool tipVisible() const { return tipWindow() != nullptr && tipWindow()->isVisible(); }
    QString tipText() const { return tipWindow()->findChild<QLabel*>()->text(); }
    void pointAt(QWidget* w) { QCursor::setPos(w->mapToGlobal(w->rect().center())); }

    qt::QtRuntime runtime;
    forms::Form form{runtime, "frmQuenlo"};
    forms::Command3D& button = form.add<forms::Command3D>("SSCommand6", {600, 600, 1500, 450});
    forms::ComboBox& persons = form.add<forms::ComboBox>("cboPersons", {600, 1500, 2175, 315});
    tools::Tooltips tips{runtime};
};

TEST_F(TooltipsQt, ThePointerRestingOnAButtonBringsUpTheTipBesideItWithoutTakingTheFocus) {
    QWidget* main = runtime.windowFor(form);
    ASSERT_EQ(QApplication::activeWindow(), main);
    tips.TipsCreateWindow();
    tips.TipsStart(0, 0);
    QWidget* buttonWidget = runtime.widgetFor(button);
    pointAt(buttonWidget);
    const QPoint pointer = QCursor::pos();

    ASSERT_TRUE(processUntil([&] { return tipVisible(); }));
    QWidget* tip = tipWindow();
    EXPECT_EQ(tipText(), "Clear the message box");
    EXPECT_EQ(tip->geometry().topLeft(), pointer + QPoint(-2, 18));
    const QLabel* label = tip->findChild<QLabel*>();
    EXPECT_EQ(tip->width(), label->width() + 6);
    EXPECT_EQ(tip->height(), label->height() + 4);
    EXPECT_TRUE(tip->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 255, 128));
    EXPECT_EQ(QApplication::activeWindow(), main);

    // Off to the bare background: the tip goes.
    QCursor::setPos(main->mapToGlobal(QPoint(5, 5)));
    EXPECT_TRUE(processUntil([&] { return !tipVisible(); }));

    // A click on a tip goes to the window below it; the tips still see the
    // tip where it lies, and take it away from under the pointer.
    pointAt(buttonWidget);
    ASSERT_TRUE(processUntil([&] { return tipVisible(); }));
    EXPECT_TRUE(tip->windowFlags().testFlag(Qt::WindowTransparentForInput));
    QCursor::setPos(tip->geometry().center());
    const forms::WindowHit onTip = runtime.pointer().hit;
    EXPECT_EQ(onTip.form, tips.frmTip());
    EXPECT_EQ(onTip.control, nullptr);
    EXPECT_TRUE(processUntil([&] { return !tipVisible(); }));
}

TEST_F(TooltipsQt, TheEditFieldOfTheComboBoxCarriesTheComboBoxsTip) {
    auto* combo = qobject_cast<QComboBox*>(runtime.widgetFor(persons));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    pointAt(combo->lineEdit());
    const QPoint at = QCursor::pos();
    const forms::PointerReading reading = runtime.pointer();
    EXPECT_EQ(reading.position, (forms::Point{at.x(), at.y()}));
    EXPECT_EQ(reading.hit.control, &persons);
    EXPECT_TRUE(reading.hit.comboEdit);

    tips.TipsCreateWindow();
    tips.TipsStart(20, 20);
    ASSERT_TRUE(processUntil([&] { return tipVisible(); }));
    EXPECT_EQ(tipText(), "Person to page");
}

TEST_F(TooltipsQt, TheEffectsCoverTheWindowsPlaceForAMomentAndGo) {
    tools::WindowEffects effects;
    auto overlays = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<qt::RectOverlay*>(w) != nullptr && w->isVisible()) ++n;
        return n;
    };
    effects.AnimateFormClose(form, 500);
    QWidget* overlay = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<qt::RectOverlay*>(w) != nullptr && w->isVisible()) overlay = w;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->geometry(), QRect(100, 100, 400, 300));
    // A click meant for the window below goes through it, and it takes no focus.
    EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    // Drawn over a few frames: the first is on the screen, the rest to come.
    EXPECT_GT(static_cast<qt::RectOverlay*>(overlay)->drawn(), 0u);
    EXPECT_LT(static_cast<qt::RectOverlay*>(overlay)->drawn(), 500u);
    EXPECT_TRUE(processUntil([&] { return overlays() == 0; }));

    effects.AnimateFormOpen(form, 0);
    EXPECT_EQ(overlays(), 0);
}

TEST_F(TooltipsQt, TheClosingEffectPlaysToItsEndAfterTheProgramHasEnded) {
    tools::WindowEffects effects;
    effects.AnimateFormClose(form, 500);
    QPointer<qt::RectOverlay> overlay;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = dynamic_cast<qt::RectOverlay*>(w); o != nullptr && o->isVisible()) overlay = o;
    ASSERT_FALSE(overlay.isNull());
    ASSERT_LT(overlay->drawn(), 500u);
    runtime.quit();
    effects.AnimateFormClose(form, 500);  // nothing more once ended
    runtime.exec();
    // It closes itself only once the whole series is drawn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<qt::RectOverlay*>(w), nullptr);
}

// What the effect puts on the screen is its copy of the screen with the
// rectangles drawn so far over it, each colour as the screen holds it: the
// same as the copy and the rectangles drawn in 32-bit colour and then put on
// the screen, on a 16-bit screen as on a 32-bit one.
TEST_F(TooltipsQt, TheEffectShowsItsCopyOfTheScreenUnderTheRectanglesDrawnSoFar) {
    const forms::Rect place{300, 200, 80, 60};
    // The first frame draws two of them: one of three quarters the size, then
    // one of half, so the copy shows round both outlines.
    std::vector<QRect> rects;
    for (const forms::Rect& r : tools::rectangleSeries(place, 40, true)) rects.emplace_back(r.left, r.top, r.width, r.height);
    std::swap(rects[0], rects[29]);
    std::swap(rects[1], rects[19]);
    const QColor fill(200, 123, 77);  // not one a 16-bit screen holds exactly
    for (const QImage::Format format : {QImage::Format_RGB16, QImage::Format_RGB32}) {
        SCOPED_TRACE(format);
        QImage screen(place.width, place.height, format);
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) screen.setPixelColor(x, y, QColor((7 * x + y) % 256, 11 * y % 256, x * y % 256));
        const QPixmap copy = QPixmap::fromImage(screen, Qt::NoFormatConversion);

        QPointer<qt::RectOverlay> overlay = new qt::RectOverlay(rects, fill, copy);
        overlay->start();
        const std::size_t drawn = overlay->drawn();
        ASSERT_EQ(drawn, 2u);
        QImage shown(screen.size(), format);
        overlay->render(&shown);

        QImage canvas(screen.size(), QImage::Format_RGB32);
        canvas.fill(Qt::black);
        {
            QPainter p(&canvas);
            p.drawPixmap(0, 0, copy);
            for (std::size_t i = 0; i < drawn; ++i) {
                const QRect r = rects[i].translated(-place.left, -place.top);
                p.fillRect(r, Qt::black);
                p.fillRect(r.adjusted(1, 1, -1, -1), fill);
            }
        }
        QImage expected(screen.size(), format);
        {
            QPainter p(&expected);
            p.drawImage(0, 0, canvas);
        }
        EXPECT_EQ(shown, expected);
        // The copy round the rectangles, their fill inside.
        EXPECT_EQ(shown.pixel(0, 0), screen.pixel(0, 0));
        QImage filled(1, 1, format);
        filled.fill(fill);
        EXPECT_EQ(shown.pixel(place.width / 2, place.height / 2), filled.pixel(0, 0));
        overlay->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(overlay.isNull());
    }
}

}  // namespace
}  // namespace tv::test
