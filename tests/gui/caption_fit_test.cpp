// Every caption of every window, in English and in Spanish, fits its control
// at the font the control is drawn with: offscreen Qt, measured with the
// fonts' own metrics. A window joins the check with one line in kWindows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QPushButton>
#include <QStyle>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "app/main_window.h"
#include "platform/qt/qt_runtime.h"
#include "setup/setup_window.h"
#include "app/setup_link.h"
#include "support/qt_app.h"
#include "support/qt_program_folder.h"
#include "sysinfo/fake_platform.h"
#include "sysinfo/system_info_window.h"
#include "tools/log_viewer.h"
#include "tools/predefined_window.h"

namespace tv::test {
namespace {

// Registered during static initialisation, so gtest sets the Qt environment up before any test
// here runs; the pointer is kept only to force the call.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The text as a button draws it: "&" marks the access key and is not drawn.
QString drawnText(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // An '&' with a character after it is dropped and that character kept, so "&&" draws one
        // '&' and "&Save" draws "Save"; a trailing '&' is kept as drawn.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// What does not fit in one control, or "" when its caption fits.
std::string clipped(const forms::Control& control, QWidget* widget) {
    // A control with no widget draws nothing, so it passes.
    if (widget == nullptr) return "";
    // The widget's own font is used, so a control given a larger font is measured at that size.
    const QFontMetrics fm(widget->font());
    std::ostringstream out;
    // At most one problem is reported per control: every branch returns right after its first
    // report.
    const auto report = [&](const QString& text, int need, int have, const char* what) {
        out << control.name() << " \"" << text.toStdString() << "\" needs " << need << " px " << what << ", has "
            << have;
    };
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString text = label->text();
        if (text.isEmpty()) return "";
        // contentsRect leaves out the label's frame and margins, so this is the room the text can
        // use.
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // Each word fits a line, and the lines fit the height.
            for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(word) > room.width()) {
                    report(word, fm.horizontalAdvance(word), room.width(), "wide");
                    return out.str();
                }
            // A rectangle of the label's width and a huge height lets boundingRect wrap freely;
            // its height is what the wrapped text needs, for example about 45 px for three lines
            // of a 15 px font.
            const int need = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).height();
            if (need > room.height()) report(text, need, room.height(), "high");
        } else if (fm.horizontalAdvance(text) > room.width()) {
            report(text, fm.horizontalAdvance(text), room.width(), "wide");
        } else if (fm.height() > room.height()) {
            report(text, fm.height(), room.height(), "high");
        }
        return out.str();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const QString text = drawnText(button->text());
        if (text.isEmpty()) return "";
        // The bevel takes a pixel or two each side.
        const int have = button->width() - 4;
        if (fm.horizontalAdvance(text) > have) report(text, fm.horizontalAdvance(text), have, "wide");
        return out.str();
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        const QString text = drawnText(box->text());
        const QStyle* style = box->style();
        // The indicator and the gap after it come off the box width; the rest is for the text.
        const int have = box->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) -
                         style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        if (fm.horizontalAdvance(text) > have) report(text, fm.horizontalAdvance(text), have, "wide");
        return out.str();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The prompt a combo shows ("User List", "Your Groups" ...).
        const QString text = combo->currentText();
        // Only an editable combo's current text is measured; a non-editable one passes.
        if (text.isEmpty() || !combo->isEditable()) return "";
        // The option is filled as the widget would be drawn, so the style reports the edit field's
        // width; 4 px more are held back, as for buttons.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = true;
        option.frame = combo->hasFrame();
        const int have =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 4;
        if (fm.horizontalAdvance(text) > have) report(text, fm.horizontalAdvance(text), have, "wide");
        return out.str();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        const QString text = drawnText(frame->title());
        // 16 px of the group box's width are held back around its title.
        if (!text.isEmpty() && fm.horizontalAdvance(text) > frame->width() - 16)
            report(text, fm.horizontalAdvance(text), frame->width() - 16, "wide");
        return out.str();
    }
    return "";
}

// Each parameter is one language. runtime and shared are not declared here; they come from the
// fixture's bases.
class CaptionsFit : public ::testing::TestWithParam<const char*>, public QtProgramFolder {
public:
    // The main window, loaded without its start-up, in `language`.
    app::MainWindow& mainWindow(const std::string& language) {
        shared.gstrLanguage = language;
        // Each call replaces any earlier main window, so later windows in kWindows that are built
        // from it see this one.
        main = std::make_unique<app::MainWindow>(runtime, shared);
        main->onLoad = nullptr;
        main->load();
        // Any language other than ENGLISH gets the Spanish texts.
        if (language == "ENGLISH") main->ApplyEnglish();
        else main->ApplySpanish();
        return *main;
    }

    // A window's form, loaded and kept until the test ends.
    template <class F>
    F& keep(std::unique_ptr<F> form) {
        // The reference is taken before ownership moves into forms, which keeps the form until
        // TearDown; load() then runs on the kept object.
        F& loaded = *form;
        forms.push_back(std::move(form));
        loaded.load();
        return loaded;
    }

    // Every clipped caption of a loaded window.
    std::vector<std::string> clippedCaptions(forms::Form& form) {
        // Pending events are handled first, so layouts and resizes settle before any size is read.
        QCoreApplication::processEvents();
        std::vector<std::string> found;
        for (const auto& control : form.controls()) {
            // A hidden control's caption is never drawn, so it cannot be clipped.
            if (!control->visible()) continue;
            const std::string what = clipped(*control, runtime.widgetFor(*control));
            if (!what.empty()) found.push_back(what);
        }
        return found;
    }

    setup::SetupState state;
    std::unique_ptr<app::MainWindow> main;
    std::vector<std::unique_ptr<forms::Form>> forms;

protected:
    void TearDown() override {
        // Forms are cleared before the main window, which some of them were made from; then posted
        // deletions are run, so no widget outlives the test.
        forms.clear();
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Each window, opened in a language (its load puts in that language's texts).
struct Window {
    const char* name;
    std::function<forms::Form&(CaptionsFit&, const std::string& language)> open;
};

const Window kWindows[] = {
    {"display check", [](CaptionsFit& t, const std::string&) -> forms::Form& {
         return t.keep(std::make_unique<app::DisplayCheck>(t.runtime, [] {}));
     }},
    {"main window", [](CaptionsFit& t, const std::string& language) -> forms::Form& {
         return t.mainWindow(language);
     }},
    {"setup window, every tab", [](CaptionsFit& t, const std::string& language) -> forms::Form& {
         t.mainWindow(language);
         // The setup window needs a main window first, for its setup link.
         return t.keep(std::make_unique<setup::SetupWindow>(t.runtime, t.shared, t.state, app::setupLinkOf(*t.main), nullptr));
     }},
    {"pre-defined messages", [](CaptionsFit& t, const std::string& language) -> forms::Form& {
         t.mainWindow(language);
         return t.keep(std::make_unique<tools::PredefinedWindow>(t.runtime, t.shared, t.main->txtMessage));
     }},
    {"log viewer", [](CaptionsFit& t, const std::string& language) -> forms::Form& {
         t.shared.gstrLanguage = language;
         // The log viewer takes its language from shared state, so the language is set before the
         // window is made.
         return t.keep(std::make_unique<tools::LogWindow>(t.runtime, t.shared));
     }},
    {"system information", [](CaptionsFit& t, const std::string&) -> forms::Form& {
         return t.keep(std::make_unique<sysinfo::SystemInfoWindow>(t.runtime, std::make_shared<FakePlatform>()));
     }},
};

// Every window is checked even after one fails, and all its clipped captions are listed, one per
// line.
TEST_P(CaptionsFit, InEveryWindow) {
    const std::string language = GetParam();
    for (const auto& window : kWindows) {
        SCOPED_TRACE(window.name);
        forms::Form& form = window.open(*this, language);
        const auto found = clippedCaptions(form);
        std::string all;
        for (const auto& f : found) all += "\n  " + f;
        EXPECT_TRUE(found.empty()) << window.name << " in " << language << ":" << all;
    }
}

// Each language runs as its own test instance, with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Languages, CaptionsFit, ::testing::Values("ENGLISH", "SPANISH"));

}  // namespace
}  // namespace tv::test
