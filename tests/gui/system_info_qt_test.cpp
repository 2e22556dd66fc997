// The system-information window in the Qt backend, offscreen: opened modally
// the program's way, it is a fixed window titled "System Information" whose
// text box shows the whole report in a fixed-pitch font with a vertical
// scroll bar, and its close box ends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>

#include "platform/qt/qt_runtime.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"
#include "sysinfo/fake_platform.h"
#include "sysinfo/system_info_window.h"

namespace tv::test {
namespace {

TEST(SystemInfoQt, ShowsTheReportInARealWindow) {
    static int argc = 1;
    static char name[] = "system_info_qt_test";
    static char* argv[] = {name, nullptr};
    OwnRuntimeFolder runtimeFolder;
    QApplication app(argc, argv);
    {
        qt::QtRuntime runtime;
        // Another window stays loaded, as the main window does in the program,
        // so closing this one does not end the run.
        forms::Form owner(runtime, "frmOwner");
        owner.load();

        auto platform = std::make_shared<FakePlatform>();
        platform->versionAnswer = sys::VersionInfo{6, 1, sys::kPlatformLinux, "Debian GNU/Linux 12 (bookworm)"};
        platform->drives = {{"C:\\", sys::kDriveFixed, space(1281261568, 402653184), "DATA", 0x1A2B3C4D}};

        bool inspected = false;
        checkModal(50, [&] {
            sysinfo::SystemInfoWindow* w = nullptr;
            for (forms::Form* f : runtime.forms())
                if (auto* s = dynamic_cast<sysinfo::SystemInfoWindow*>(f)) w = s;
            ASSERT_NE(w, nullptr);
            QWidget* window = runtime.windowFor(*w);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(window->isModal());
            EXPECT_EQ(window->windowTitle().toStdString(), "System Information");
            EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

            auto* edit = qobject_cast<QPlainTextEdit*>(runtime.widgetFor(w->Text1));
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->isVisible());
            EXPECT_FALSE(edit->isReadOnly());
            EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            EXPECT_TRUE(QFontInfo(edit->font()).fixedPitch()) << QFontInfo(edit->font()).family().toStdString();
            const std::string shown = edit->toPlainText().toStdString();
            EXPECT_EQ(shown.rfind("Operating System     = Debian GNU/Linux 12 (bookworm)\n", 0), 0u) << shown;
            EXPECT_NE(shown.find("Disk C:\\ :\nDrive Type        = Fixed drive\n"
                                 "Total disk space  = 1.281.261.568 Bytes\n"),
                      std::string::npos)
                << shown;
            EXPECT_NE(shown.find("Serial Number     = 1A2B-3C4D\n"), std::string::npos);
            // The box lies whole inside the window's client area.
            EXPECT_TRUE(edit->parentWidget()->rect().contains(edit->geometry())) << edit->geometry().width();

            inspected = true;
            window->close();  // the close box
        });
        sysinfo::openSystemInfo(runtime, platform, kDriveAnswerBound);
        EXPECT_TRUE(inspected);
        for (forms::Form* f : runtime.forms()) EXPECT_EQ(dynamic_cast<sysinfo::SystemInfoWindow*>(f), nullptr);
        platform->gate->open();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tv::test
