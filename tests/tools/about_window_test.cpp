// The About window in both languages, opened once and brought forward, and
// the credits window's scroll, wrap and restart click.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/forms/headless_runtime.h"
#include "tools/about_window.h"

namespace tv::test {
namespace {

class AboutTest : public ::testing::Test {
protected:
    forms::HeadlessRuntime rt;
    data::SharedState shared;
    std::unique_ptr<tools::AboutWindow> about;
};

TEST_F(AboutTest, CaptionFollowsTheLanguageOtherTextsDoNot) {
    for (const auto& [word, caption] : {std::pair{"ENGLISH", "About"}, std::pair{"SPANISH", "Acerca"}}) {
        shared.gstrLanguage = word;
        about.reset();
        tools::openAbout(rt, shared, about);
        ASSERT_TRUE(about && about->isShown()) << word;
        EXPECT_EQ(about->caption(), caption);
        EXPECT_EQ(about->SSCommand1.caption(), "&Ok");
        EXPECT_EQ(about->Label1.caption(), "Tessivar");
        EXPECT_EQ(about->SSPanel1.caption(), "Copyright (c) 1997 Orvik Software");
        EXPECT_NE(about->SSPanel2.caption().find("www."), std::string::npos);
        EXPECT_FALSE(about->isModal());
        // No close box, no minimise or maximise, fixed border; centred.
        EXPECT_FALSE(about->controlBox());
        EXPECT_FALSE(about->minButton());
        EXPECT_FALSE(about->maxButton());
        EXPECT_EQ(about->borderStyle(), forms::BorderStyle::FixedSingle);
        EXPECT_EQ(about->clientSize(), (forms::Size{4800, 2670}));
        const forms::Rect place = about->place();
        // Centred, halves to the even twip.
        EXPECT_EQ(place.left, std::nearbyint((12000 - place.width) / 2.0));
        EXPECT_EQ(place.top, std::nearbyint((9000 - place.height) / 2.0));
    }
}

TEST_F(AboutTest, OpenedAgainItComesForwardWithoutLoadingAgain) {
    tools::openAbout(rt, shared, about);
    tools::AboutWindow* first = about.get();
    shared.gstrLanguage = "SPANISH";
    tools::openAbout(rt, shared, about);
    EXPECT_EQ(about.get(), first);
    EXPECT_EQ(about->caption(), "About");  // the language of its loading
    EXPECT_EQ(rt.activeForm(), first);

    // A click on the product name does nothing.
    about->Label1.click();
    EXPECT_TRUE(about->isShown());
    EXPECT_EQ(about->Label1.caption(), "Tessivar");
    EXPECT_TRUE(rt.boxes().empty());

    // "&Ok" closes it; the next opening loads a new one in today's language.
    about->SSCommand1.click();
    EXPECT_FALSE(about->isLoaded());
    tools::openAbout(rt, shared, about);
    EXPECT_TRUE(about->isShown());
    EXPECT_EQ(about->caption(), "Acerca");
}

class CreditsTest : public ::testing::Test {
protected:
    // Opens the credits the program's way; `inside` runs while it is shown.
    void open(const std::function<void(tools::CreditsWindow&)>& inside) {
        bool shown = false;
        rt.setModalHandler([&](forms::Form& form) {
            auto* w = dynamic_cast<tools::CreditsWindow*>(&form);
            ASSERT_NE(w, nullptr);
            shown = true;
            inside(*w);
        });
        tools::openCredits(rt);
        EXPECT_TRUE(shown);
    }
    void ticks(int n) { rt.advance(5LL * n); }

    forms::HeadlessRuntime rt;
};

TEST_F(CreditsTest, PanelRisesOnePixelATickAndWrapsAtMinus150To93) {
    open([&](tools::CreditsWindow& w) {
        EXPECT_EQ(w.caption(), "Credits");
        EXPECT_TRUE(w.isModal());
        EXPECT_EQ(w.borderStyle(), forms::BorderStyle::FixedDialog);
        EXPECT_TRUE(w.controlBox());
        EXPECT_FALSE(w.minButton());
        // (12000 - 4965) / 2 = 3517.5: to the even twip.
        EXPECT_EQ(w.place(), (forms::Rect{3518, 4500 - 615, 4965, 1230}));
        EXPECT_EQ(w.Timer1.interval(), 5);
        EXPECT_DOUBLE_EQ(w.panelTop(), 103);

        ticks(1);
        EXPECT_DOUBLE_EQ(w.panelTop(), 102);
        EXPECT_EQ(w.p1.place().top, 102 * 15);
        ticks(251);
        EXPECT_DOUBLE_EQ(w.panelTop(), -149);
        ticks(1);  // the 253rd tick
        EXPECT_DOUBLE_EQ(w.panelTop(), 93);
        EXPECT_EQ(w.p1.place().top, 93 * 15);
        // Every later cycle ends at its 243rd tick.
        for (int cycle = 0; cycle < 2; ++cycle) {
            ticks(242);
            EXPECT_DOUBLE_EQ(w.panelTop(), -149);
            ticks(1);
            EXPECT_DOUBLE_EQ(w.panelTop(), 93);
        }
    });
}

TEST_F(CreditsTest, AClickPutsThePanelBackAt93AndKeepsTheWindowOpen) {
    open([&](tools::CreditsWindow& w) {
        for (int at : {10, 140, 200}) {
            ticks(at);
            w.Picture1.click();
            EXPECT_DOUBLE_EQ(w.panelTop(), 93) << at;
            EXPECT_TRUE(w.isShown());
            EXPECT_TRUE(w.Timer1.isRunning());
            ticks(1);
            EXPECT_DOUBLE_EQ(w.panelTop(), 92);
        }
    });
    // Each opening starts again from the laid-out place.
    open([&](tools::CreditsWindow& w) { EXPECT_DOUBLE_EQ(w.panelTop(), 103); });
}

}  // namespace
}  // namespace tv::test
