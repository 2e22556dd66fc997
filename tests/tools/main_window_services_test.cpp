// The tooltips and window effects as the main window calls them: at
// start-up, at the language commands and at quitting.
#include <gtest/gtest.h>

#include "app/startup_fixture.h"
#include "data/language_file.h"
#include "tools/tooltips.h"
#include "tools/window_effects.h"

namespace tv::test {
namespace {

// Each test builds the main window itself through startWith, so the language word and the tooltip
// and effects services the window uses are set before it first shows.
class MainWindowServices : public StartupFixture {
protected:
    void startWith(const char* languageWord) {
        // The language word is written before the window is constructed, so start-up reads it and
        // English or Spanish is in force from the first show.
        data::writeLanguageWord(languageWord, dir.path());
        window = std::make_unique<app::MainWindow>(rt, shared);
        // The first service slot is left null; tips and effects are fixture members, so tests can
        // inspect their state after the window has called them.
        window->setInterfaceServices({nullptr, &tips, &effects});
        window->show();
    }
    // True only when a tip form exists and is shown; frmTip() is null while tips are stopped, as
    // in Spanish.
    bool tipShown() const { return tips.frmTip() != nullptr && tips.frmTip()->isShown(); }
    // Converts the window's place into the units of the screen drawings by dividing each field by
    // 15; for example, a left of 4200 becomes 280.
    forms::Rect pixelPlace() const {
        const forms::Rect& p = window->place();
        return {p.left / 15, p.top / 15, p.width / 15, p.height / 15};
    }

    tools::Tooltips tips{rt};
    tools::WindowEffects effects;
};

TEST_F(MainWindowServices, EnglishStartUpRunsTipsOverTheMainWindowsControlsAndSpanishStopsThem) {
    startWith("ENGLISH");
    ASSERT_NE(tips.frmTip(), nullptr);
    EXPECT_EQ(tips.tipDelay(), 1000);
    EXPECT_EQ(tips.tipPoll(), 50);

    rt.movePointer({300, 200}, *window, &window->cboPersons, true);
    rt.advance(1000);
    ASSERT_TRUE(tipShown());
    EXPECT_EQ(tips.frmTip()->lblTip.caption(), "Person to page");
    rt.movePointer({300, 250}, *window, &window->txtMessage);
    // 50 is the poll interval, so within one poll the shown tip follows the pointer to the new
    // control.
    rt.advance(50);
    EXPECT_EQ(tips.frmTip()->lblTip.caption(), "Type the message");
    EXPECT_EQ(rt.activeForm(), window.get());

    window->mnuEspanol.click();
    EXPECT_EQ(tips.frmTip(), nullptr);
    rt.movePointer({300, 200}, *window, &window->cboPersons, true);
    rt.advance(5000);
    EXPECT_EQ(tips.frmTip(), nullptr);

    window->mnuEnglish.click();
    rt.advance(1000);
    EXPECT_TRUE(tipShown());
}

TEST_F(MainWindowServices, SpanishStartUpHasNoTips) {
    startWith("SPANISH");
    rt.movePointer({300, 250}, *window, &window->txtMessage);
    rt.advance(5000);
    EXPECT_EQ(tips.frmTip(), nullptr);
}

TEST_F(MainWindowServices, TheOpeningEffectGrowsToTheCentredWindowAndTheClosingOneShrinksBeforeTheEnd) {
    startWith("ENGLISH");
    ASSERT_EQ(rt.screenDrawings().size(), 1u);
    const auto& open = rt.screenDrawings()[0].first;
    ASSERT_EQ(open.size(), 500u);
    EXPECT_EQ(open.back(), pixelPlace());

    bool endedBeforeTheEffect = true;
    // Answering No to the quit question must leave both the drawings and the program untouched.
    rt.setResponder([&](const forms::MessageBoxSpec&) { return forms::Answer::No; });
    window->requestClose();
    EXPECT_EQ(rt.screenDrawings().size(), 1u);  // No: nothing drawn, still running
    EXPECT_FALSE(rt.quitCalled());

    // Records whether quitting had already happened at the moment the question was answered; the
    // closing effect must be drawn after that answer but before quit.
    rt.setResponder([&](const forms::MessageBoxSpec&) {
        endedBeforeTheEffect = rt.quitCalled();
        return forms::Answer::Yes;
    });
    window->requestClose();
    EXPECT_FALSE(endedBeforeTheEffect);
    ASSERT_EQ(rt.screenDrawings().size(), 2u);
    const auto& close = rt.screenDrawings()[1].first;
    ASSERT_EQ(close.size(), 500u);
    EXPECT_EQ(close.front(), pixelPlace());
    EXPECT_TRUE(rt.quitCalled());
}

}  // namespace
}  // namespace tv::test
