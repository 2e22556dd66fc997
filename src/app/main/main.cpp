// The tessivar executable: the Qt runtime, the display check, and the main
// window with the services and windows it opens.
#include <QApplication>
#include <memory>

#include "app/display_check.h"
#include "app/main_window.h"
#include "data/shared_state.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/help/qt_help_system.h"
#include "platform/qt/qt_runtime.h"
#include "platform/sound/fluidsynth_player.h"
#include "resources/pictures/pictures.h"
#include "setup/setup_window.h"
#include "tools/about_window.h"
#include "tools/help_access.h"
#include "tools/tool_services.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tessivar");

    // The runtime outlives every form: a form tells it when it goes.
    tv::qt::QtRuntime runtime;
    runtime.setPictureProvider(tv::res::paintPicture);

    tv::data::SharedState shared;
    tv::setup::SetupState setupState;
    tv::sound::FluidSynthPlayer music;
    // Help, tooltips and window effects, each set by its own code; they
    // outlive the main window, which calls them.
    tv::tools::ToolServices services;
    tv::help::QtHelpSystem helpSystem(runtime);
    tv::tools::HelpAccess helpAccess(shared, helpSystem);
    services.help = &helpAccess;
    std::unique_ptr<tv::tools::AboutWindow> about;
    tv::app::MainWindow mainWindow(runtime, shared);
    mainWindow.setSetupOpener([&](int tab) {
        tv::setup::openSetup(runtime, shared, setupState, mainWindow, &music, tab);
    });
    // The windows the menus open, each set by the window's own code.
    tv::app::MainWindow::WindowOpeners openers;
    openers.about = [&] { tv::tools::openAbout(runtime, shared, about); };
    openers.credits = [&] { tv::tools::openCredits(runtime); };
    mainWindow.setWindowOpeners(openers);
    mainWindow.setInterfaceServices(&services);

    tv::app::DisplayCheck displayCheck(runtime, [&] { mainWindow.show(); });
    displayCheck.show();
    return runtime.exec();
}
