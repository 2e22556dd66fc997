// The setup window in the Qt backend, offscreen: opened the program's way on
// each of its five tabs, it shows that tab's page, its controls as widgets,
// the group view as a tree with its folder pictures, and closes again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTreeView>

#include "app/main_window.h"
#include "data/schema.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/widgets.h"
#include "setup/setup_window.h"
#include "app/setup_link.h"
#include "support/qt_app.h"
#include "support/qt_program_folder.h"
#include "support/records.h"

namespace tv::test {
namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

class SetupWindowQt : public ::testing::TestWithParam<int>, public QtProgramFolder {
protected:
    void SetUp() override {
        addRow(*shared.gdbMain, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "SECRET"}});
        addRow(*shared.gdbMain, "Persons", {{"Name", "Ana"}, {"Pin", "1234"}, {"Company", "Skytel"}});
        data::createGroupTable(*shared.gdbMain, "GROUPSales");
        addRow(*shared.gdbMain, "GROUPSales",
               {{"GroupPerson", "Ana"}, {"GroupPersonPin", "1234"}, {"GroupModemNumber", "5551234"}});
        main = std::make_unique<app::MainWindow>(runtime, shared);
        // Loaded (without its start-up), as in the program: the setup window
        // is then not the last window, whose closing would end the program.
        main->onLoad = nullptr;
        main->load();
    }
    void TearDown() override {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    setup::SetupWindow* openWindow() const {
        for (forms::Form* f : runtime.forms())
            if (auto* w = dynamic_cast<setup::SetupWindow*>(f)) return w;
        return nullptr;
    }

    setup::SetupState state;
    std::unique_ptr<app::MainWindow> main;
};

TEST_P(SetupWindowQt, OpensOnItsTabAsARealWindow) {
    const int tab = GetParam();
    bool inspected = false;
    // Runs inside the modal loop, once the window is up.
    checkModal(50, [&] {
        setup::SetupWindow* w = openWindow();
        ASSERT_NE(w, nullptr);
        QWidget* window = runtime.windowFor(*w);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle().toStdString(), "Tessivar v1.1 - Setup Mode");

        auto* tabs = qobject_cast<QWidget*>(runtime.widgetFor(w->SSTab1));
        ASSERT_NE(tabs, nullptr);
        auto* bar = tabs->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->count(), 5);
        EXPECT_EQ(bar->currentIndex(), tab);
        EXPECT_EQ(bar->tabText(2).toStdString(), "Paging Companies");

        // A control of the chosen tab is showing; one of another tab is not.
        const std::vector<forms::Control*> onTab = {&w->Combo1, &w->txtName, &w->txtPaging, &w->txtGroupName,
                                                    &w->Outline1};
        for (int i = 0; i < 5; ++i) {
            QWidget* widget = runtime.widgetFor(*onTab[i]);
            ASSERT_NE(widget, nullptr) << i;
            EXPECT_EQ(widget->isVisibleTo(window), i == tab) << "tab " << i;
        }

        auto* name = qobject_cast<QLineEdit*>(runtime.widgetFor(w->txtName));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text().toStdString(), "Ana");
        auto* password = qobject_cast<QLineEdit*>(runtime.widgetFor(w->txtPassword));
        ASSERT_NE(password, nullptr);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);

        auto* tree = qobject_cast<QTreeView*>(runtime.widgetFor(w->Outline1));
        ASSERT_NE(tree, nullptr);
        const QAbstractItemModel* shown = tree->model();
        ASSERT_EQ(shown->rowCount(), 1);
        const QModelIndex group = shown->index(0, 0);
        EXPECT_EQ(group.data().toString().toStdString(), "GROUPSales");
        // The tree first shows the group names only, with closed folders.
        EXPECT_FALSE(tree->isExpanded(group));
        EXPECT_EQ(w->Outline1.pictureType(0), forms::Outline::ClosedFolder);
        EXPECT_FALSE(group.data(Qt::DecorationRole).value<QIcon>().isNull());
        ASSERT_EQ(shown->rowCount(group), 1);
        const QModelIndex member = shown->index(0, 0, group);
        EXPECT_EQ(shown->index(0, 0, member).data().toString().toStdString(), "PIN #:1234");

        inspected = true;
        w->CloseSetup();
    });
    setup::openSetup(runtime, shared, state, app::setupLinkOf(*main), nullptr, tab);
    EXPECT_TRUE(inspected);
    EXPECT_EQ(openWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tabs, SetupWindowQt, ::testing::Range(0, 5));

}  // namespace
}  // namespace tv::test
