/*
 * Checks SharedState's starting values, and that its g-prefixed accessors read and write the
 * fields of its modem member, so reading modem.cfg into state.modem shows through them.
 */
#include "data/shared_state.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace tv::data {
namespace {

TEST(SharedState, StartsAsTheProgramDoesAndNamesAliasTheSettings) {
    SharedState state;
    EXPECT_EQ(state.gstrLanguage, "ENGLISH");
    EXPECT_EQ(state.gstrDialCommand, "");
    EXPECT_EQ(state.gintSendCR, 0);
    EXPECT_EQ(state.modem, ModemConfig{});
    EXPECT_FALSE(state.gdbMain);
    EXPECT_FALSE(state.grsWork);

    // Reading modem.cfg into the state shows under the shared names.
    test::TempDir dir;
    dir.write("modem.cfg", "\"3\",\"9600\",\"ATZ\",\"PULSE\",\"1\",\"False\",\"20\",\"9,\"\r\n");
    ASSERT_TRUE(readModemConfig(state.modem, dir.path()));
    EXPECT_EQ(state.gvarCommPort(), "3");
    EXPECT_EQ(state.gvarTimeOut(), "20");
    EXPECT_EQ(state.gstrDialPrefix(), "9,");
    state.gintSendCR = sendCRFlag(state.gvarSendCR(), -1);
    // With the "PULSE" dial mode from the file and an empty command, dialCommand gives "ATDP".
    state.gstrDialCommand = dialCommand(state.gvarDialMode(), state.gstrDialCommand);
    EXPECT_EQ(state.gintSendCR, 0);
    EXPECT_EQ(state.gstrDialCommand, "ATDP");

    // The accessor returns a writable reference: the assignment lands in state.modem.BaudRate, as
    // both the const read and serialSettings show.
    state.gvarBaudRate() = "300";
    EXPECT_EQ(std::as_const(state).gvarBaudRate(), "300");
    EXPECT_EQ(serialSettings(state.modem.BaudRate), "300,e,7,1");
}

}  // namespace
}  // namespace tv::data
