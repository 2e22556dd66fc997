// The tessivar executable, where the layers meet: the Qt runtime, the
// display check, and the main window with the services and windows it opens.
#include <QApplication>
#include <exception>
#include <memory>

#include "app/display_check.h"
#include "app/main_window.h"
#include "app/setup_link.h"
#include "data/failure_text.h"
#include "data/instance_lock.h"
#include "data/language_file.h"
#include "data/program_folder.h"
#include "data/shared_state.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/help/help_window_loader.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/termination_signals.h"
#include "platform/sound/fluidsynth_player.h"
#include "platform/sys/linux_platform.h"
#include "resources/pictures/pictures.h"
#include "setup/setup_window.h"
#include "sysinfo/system_info_window.h"
#include "tools/about_window.h"
#include "tools/help_access.h"
#include "tools/log_viewer.h"
#include "tools/predefined_window.h"
#include "tools/tooltips.h"
#include "tools/window_effects.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tessivar");

    // The runtime outlives every form: a form tells it when it goes.
    tv::qt::QtRuntime runtime;
    runtime.setPictureProvider(tv::res::paintPicture);

    // A second copy in this folder would empty the running copy's queue, so
    // a copy that cannot lock the folder does not run either. Its box speaks
    // the language lang.dat names, as the main window would.
    std::unique_ptr<tv::data::InstanceLock> instance;
    try {
        instance = tv::data::InstanceLock::acquire(tv::data::programFolder());
    } catch (const std::exception& e) {
        runtime.messageBox({tv::data::failureText(e, tv::data::interfaceLanguage(tv::data::programFolder())),
                            "Tessivar v1.1", tv::forms::BoxIcon::Critical, tv::forms::BoxButtons::Ok, 0});
        return 1;
    }
    if (!instance) {
        runtime.messageBox({tv::res::pick(tv::res::program::AlreadyRunning,
                                          tv::data::interfaceLanguage(tv::data::programFolder())),
                            "Tessivar v1.1", tv::forms::BoxIcon::Exclamation, tv::forms::BoxButtons::Ok, 0});
        return 1;
    }

    tv::data::SharedState shared;
    tv::setup::SetupState setupState;
    tv::sound::FluidSynthPlayer music;
    // Help, tooltips and window effects, each set by its own code; they
    // outlive the main window, which calls them.
    tv::tools::Tooltips tooltips(runtime);
    tooltips.setNameBoxes([&runtime] {
        for (tv::forms::Form* form : runtime.forms())
            if (auto* setup = dynamic_cast<tv::setup::SetupWindow*>(form))
                return tv::tools::Tooltips::NameBoxes{&setup->txtName, &setup->txtPaging};
        return tv::tools::Tooltips::NameBoxes{};
    });
    tv::tools::WindowEffects effects;
    // The help window, loaded at the first help asked for.
    tv::help::HelpWindowLoader helpSystem(runtime);
    tv::tools::HelpAccess helpAccess(shared, helpSystem);
    std::unique_ptr<tv::tools::AboutWindow> about;
    tv::app::MainWindow mainWindow(runtime, shared);
    tv::tools::LogViewer logViewer(runtime, shared);
    // What the setup window reaches of the main window.
    const tv::setup::MainWindowLink setupLink = tv::app::setupLinkOf(mainWindow);
    mainWindow.setSetupOpener([&](int tab) { tv::setup::openSetup(runtime, shared, setupState, setupLink, &music, tab); });
    // The windows the menus open, each set by the window's own code.
    tv::app::MainWindow::WindowOpeners openers;
    openers.predefined = [&] { tv::tools::openPredefinedMessages(runtime, shared, mainWindow.txtMessage); };
    openers.log = [&] { logViewer.open(); };
    openers.systemInfo = [&runtime, machine = std::make_shared<const tv::sys::LinuxPlatform>()] {
        tv::sysinfo::openSystemInfo(runtime, machine);
    };
    openers.about = [&] { tv::tools::openAbout(runtime, shared, about); };
    openers.credits = [&] { tv::tools::openCredits(runtime); };
    mainWindow.setWindowOpeners(openers);
    mainWindow.setInterfaceServices({&helpAccess, &tooltips, &effects});

    // A logout or kill ends the program through the clean-up below, so the
    // line is hung up and the port's lock file removed.
    tv::qt::TerminationSignals terminationSignals([&](int) { mainWindow.EndOnSignal(); });

    tv::app::DisplayCheck displayCheck(runtime, [&] { mainWindow.show(); });
    displayCheck.show();
    return runtime.exec();
}
