// fake_modem --seed adds what a first page through it needs, and keeps what
// the program folder already holds: settings and records are the user's.
#include "support/fake_modem_seed.h"

#include <gtest/gtest.h>

#include "data/modem_config.h"
#include "data/schema.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace tv::test {
namespace {

TEST(FakeModemSeed, AnEmptyFolderGetsWhatAFirstPageNeeds) {
    TempDir dir;
    EXPECT_EQ(seedForFakeModem(dir.path()),
              (std::vector<std::string>{"seeded modem.cfg: port 2 (the fake modem's com2), 19200 baud, tone dialling",
                                        "seeded the paging company Skytel (modem number 5551234, password SECRET)",
                                        "seeded the person Ana (unit 1234, Skytel)"}));
    data::ModemConfig written;
    ASSERT_TRUE(data::readModemConfig(written, dir.path()));
    EXPECT_EQ(written.CommPort, "2");
    // Seeding again adds nothing and says so.
    EXPECT_EQ(seedForFakeModem(dir.path()),
              (std::vector<std::string>{"kept modem.cfg: it uses port 2, the fake modem's",
                                        "kept the paging company Skytel", "kept the person Ana"}));
    auto d = db::Database::open(dir / "quenlo1.mdb");
    EXPECT_EQ(d->readRows("Persons", {"Name"}).size(), 1u);
    EXPECT_EQ(d->readRows("Paging", {"Paging_Co"}).size(), 1u);
}

// The user's own modem.cfg (port 3) and records stay as they are; what
// would keep the fake terminal from answering is said, with what to change.
TEST(FakeModemSeed, WhatIsThereIsKeptAndWhatWillNotWorkIsSaid) {
    TempDir dir;
    const std::string mine = "\"3\",\"9600\",\"AT&F\",\"PULSE\",\"2\",\"True\",\"30\",\"9,\"\r\n";
    dir.write("modem.cfg", mine);
    {
        auto d = db::Database::open(dir / "quenlo1.mdb");
        data::ensureSchema(*d);
        addCompany(*d, "Skytel", "5550000", "OURS");
        addPerson(*d, "Bea", "777", "Skytel");
    }
    EXPECT_EQ(seedForFakeModem(dir.path()),
              (std::vector<std::string>{
                  "kept modem.cfg: it uses port \"3\", not the fake modem's port 2; set Com 2 on the Modem tab of the "
                  "setup window and press Apply",
                  "kept the paging company Skytel: its password is not SECRET, so the fake terminal will refuse its "
                  "login",
                  "seeded the person Ana (unit 1234, Skytel)"}));
    EXPECT_EQ(dir.read("modem.cfg"), mine);
    auto d = db::Database::open(dir / "quenlo1.mdb");
    const auto companies = d->readRows("Paging", {"Modem_Num", "Password"});
    ASSERT_EQ(companies.size(), 1u);
    EXPECT_EQ(companies[0][0], "5550000");
    EXPECT_EQ(companies[0][1], "OURS");
    EXPECT_EQ(d->readRows("Persons", {"Name"}).size(), 2u);
}

}  // namespace
}  // namespace tv::test
