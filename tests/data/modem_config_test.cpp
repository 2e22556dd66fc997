#include "data/modem_config.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>

#include "data/file_io.h"
#include "platform/failure.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

ModemConfig designValues() {
    ModemConfig c;
    c.CommPort = "2";
    c.BaudRate = "19200";
    c.InitString = "ATZ";
    c.DialMode = "TONE";
    c.Handshaking = "2";
    c.SendCR = "True";
    c.TimeOut = "45";
    return c;
}

const std::string kDesignLine = R"("2","19200","ATZ","TONE","2","True","45","")" "\r\n";

TEST(NumericValue, LeadingDecimalNumberAfterBlanks) {
    const struct {
        OptionalText in;
        int out;
    } cases[] = {
        {"45", 45},          {"4a", 4},           {"", 0},
        {"  ", 0},           {std::nullopt, 0},   {"  30", 30},
        {"ab", 0},           {"-5", 0},           {"+7", 0},
        {"-", 0},            {"- 5", 0},          {"0x1F", 0},
        {"\t5", 0},          {"007", 7},          {"2147483647", INT_MAX},
        {"2147483648", INT_MAX}, {"-2147483648", 0}, {"-99999999999999999999", 0},
        {"999999999999999999999999999999", INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(numericValue(c.in), c.out) << c.in.value_or("<unset>");
}

TEST(DerivedValues, FollowTheItemsOrKeepThePreviousValue) {
    EXPECT_EQ(dialCommand("TONE", ""), "ATDT");
    EXPECT_EQ(dialCommand("PULSE", "ATDT"), "ATDP");
    // A dial mode in other letters still dials.
    EXPECT_EQ(dialCommand("tone", "ATDP"), "ATDT");
    EXPECT_EQ(dialCommand("Pulse", "ATDT"), "ATDP");
    EXPECT_EQ(dialCommand("TOUCH", "ATDP"), "ATDP");
    EXPECT_EQ(dialCommand(std::nullopt, ""), "");

    EXPECT_EQ(initString("ATZ"), "ATZ");
    EXPECT_EQ(initString(std::nullopt), "");

    EXPECT_EQ(sendCRFlag("True", 0), -1);
    EXPECT_EQ(sendCRFlag("False", -1), 0);
    EXPECT_EQ(sendCRFlag("true", -1), -1);
    EXPECT_EQ(sendCRFlag(std::nullopt, 0), 0);

    EXPECT_EQ(serialSettings("19200"), "19200,e,7,1");
    EXPECT_EQ(serialSettings(" 9600 "), "9600,e,7,1");
    EXPECT_EQ(serialSettings(std::nullopt), ",e,7,1");

    ModemConfig c = designValues();
    EXPECT_EQ(portNumber(c), 2);
    EXPECT_EQ(handshakingCode(c), 2);
    c.CommPort.reset();
    EXPECT_EQ(portNumber(c), 0);
}

TEST(ModemConfigFile, DesignValuesWriteTheExactLineAndReadBack) {
    test::TempDir dir;
    writeModemConfig(designValues(), dir.path());
    EXPECT_EQ(dir.read("modem.cfg"), kDesignLine);

    ModemConfig back;
    ASSERT_TRUE(readModemConfig(back, dir.path()));
    EXPECT_EQ(back, designValues());
}

TEST(ModemConfigFile, UnsetItemsAndAwkwardTextsRoundTrip) {
    test::TempDir dir;
    ModemConfig c = designValues();
    c.CommPort.reset();     // never chosen: the line begins with a comma
    c.Handshaking.reset();
    c.DialPrefix = "9,";    // a comma inside quotes belongs to the text
    c.TimeOut = "  ";       // two blanks are kept and give 0 seconds
    c.InitString = "";      // empty text is two quotes, not unset
    writeModemConfig(c, dir.path());
    EXPECT_EQ(dir.read("modem.cfg"), R"(,"19200","","TONE",,"True","  ","9,")" "\r\n");

    ModemConfig back = designValues();
    ASSERT_TRUE(readModemConfig(back, dir.path()));
    EXPECT_EQ(back, c);
    EXPECT_FALSE(back.CommPort.has_value());
    EXPECT_EQ(portNumber(back), 0);
    EXPECT_EQ(numericValue(back.TimeOut), 0);
}

TEST(ModemConfigFile, CountsAsPresentOnlyUnderItsLowerCaseName) {
    test::TempDir dir;
    dir.write("MODEM.CFG", kDesignLine);
    EXPECT_FALSE(modemConfigPresent(dir.path()));

    ModemConfig c;
    EXPECT_FALSE(readModemConfig(c, dir.path()));
    EXPECT_EQ(c, ModemConfig{});

    dir.write("modem.cfg", kDesignLine);
    EXPECT_TRUE(modemConfigPresent(dir.path()));
}

TEST(ModemConfigFile, FewerThanEightFieldsFailButKeepTheItemsRead) {
    const std::string sevenItems = R"("3","9600","ATZ","PULSE","1","False","20")" "\r\n";
    ModemConfig c = designValues();
    c.DialPrefix = "old";
    try {
        parseModemConfig(sevenItems, c);
        FAIL() << "seven items must not read as eight";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), 62);
        // The description first, then where modem.cfg ends.
        EXPECT_EQ(f.description(),
                  "Input past end of file\n\nmodem.cfg holds 7 of its 8 items; it ends before the dial prefix item.");
    }
    EXPECT_EQ(c.CommPort, "3");
    EXPECT_EQ(c.DialMode, "PULSE");
    EXPECT_EQ(c.TimeOut, "20");
    EXPECT_EQ(c.DialPrefix, "old");

    // Through the file as well; an empty file fails on the first item.
    test::TempDir dir;
    dir.write("modem.cfg", "");
    ModemConfig untouched = designValues();
    EXPECT_THROW(readModemConfig(untouched, dir.path()), Failure);
    EXPECT_EQ(untouched, designValues());
}

// Each line is read whole; the expected items are listed in order, "~" for
// an unset item (the eighth then reads as the empty text).
TEST(ModemConfigFile, FieldRules) {
    const struct {
        const char* why;
        std::string bytes;
        std::vector<std::string> items;
    } cases[] = {
        {"unquoted fields are trimmed", " 1 , 300,ATZ ,TONE,0,True,30, 9\r\n",
         {"1", "300", "ATZ", "TONE", "0", "True", "30", "9"}},
        {"empty unquoted fields are unset", ",,,,,,,\r\n", {"~", "~", "~", "~", "~", "~", "~", ""}},
        {"blanks before a quote are skipped, inside kept", R"(  " a ","b","c","d","e","f","g","h")",
         {" a ", "b", "c", "d", "e", "f", "g", "h"}},
        {"junk after a closing quote is dropped", R"("1"xy,"2" ,"3","4","5","6","7","8"zz)",
         {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"line ends inside quotes belong to the text", "\"a\r\nb\",2,3,4,5,6,7,8",
         {"a\r\nb", "2", "3", "4", "5", "6", "7", "8"}},
        {"line ends end fields like commas", "1\r\n2\n3\r4,5,6,7,8",
         {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"anything after the eighth is ignored", "1,2,3,4,5,6,7,8,9,10\r\nmore\r\n",
         {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"an open quote takes the rest of the file", "1,2,3,4,5,6,7,\"8,9\r\n",
         {"1", "2", "3", "4", "5", "6", "7", "8,9\r\n"}},
        {"quotes inside an unquoted field are text", "a\"b,2,3,4,5,6,7,8",
         {"a\"b", "2", "3", "4", "5", "6", "7", "8"}},
        {"NUL bytes are text", std::string("\"\0\",2,3,4,5,6,7,\0", 17),
         {std::string(1, '\0'), "2", "3", "4", "5", "6", "7", std::string(1, '\0')}},
    };
    for (const auto& c : cases) {
        ModemConfig got;
        ASSERT_NO_THROW(parseModemConfig(c.bytes, got)) << c.why;
        const OptionalText* items[] = {&got.CommPort,    &got.BaudRate, &got.InitString,
                                       &got.DialMode,    &got.Handshaking, &got.SendCR,
                                       &got.TimeOut};
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(items[i]->value_or("~"), c.items[i]) << c.why << ", item " << i + 1;
        }
        EXPECT_EQ(got.DialPrefix, c.items[7]) << c.why;
    }
}

TEST(ModemConfigFile, SevenItemsWithTrailingCommaAtEndOfFileFail) {
    ModemConfig c;
    EXPECT_THROW(parseModemConfig("1,2,3,4,5,6,7,", c), Failure);
    EXPECT_EQ(c.TimeOut, "7");
}

TEST(ModemConfigFile, AFileBeyondTheReadLimitFailsOnlyWhenTheItemsRunIntoTheCut) {
    test::TempDir dir;
    // Eight items up front, then a mass of junk: read as usual.
    dir.write("modem.cfg", kDesignLine + std::string(kSettingsReadLimit + 10, 'x'));
    ModemConfig c;
    ASSERT_TRUE(readModemConfig(c, dir.path()));
    EXPECT_EQ(c, designValues());

    // An item that runs past the limit: a clear failure, not a cut text.
    dir.write("modem.cfg", "1,2,3,4,5,6,7,\"" + std::string(kSettingsReadLimit + 10, 'x'));
    try {
        readModemConfig(c, dir.path());
        FAIL() << "expected a failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), kFailureFileTooLarge);
        EXPECT_NE(f.description().find("modem.cfg"), std::string::npos);
    }
}

TEST(ModemConfigFile, AnUnreadableFileFailsWithItsName) {
    test::TempDir dir;
    ASSERT_EQ(::symlink("no-such-target", (dir / "modem.cfg").c_str()), 0);
    ModemConfig c;
    try {
        readModemConfig(c, dir.path());
        FAIL() << "expected a failure";
    } catch (const Failure& f) {
        EXPECT_NE(f.description().find("modem.cfg"), std::string::npos) << f.description();
    }
}

}  // namespace
}  // namespace tv::data
